source "$(dirname "$0")/harness.sh"

test_window_is_a_centred_panel_that_the_system_can_close() {
  open_window launcher.exe --ignored /argument
  expect_equal "$(probe windows)" 'window "Dravel Korvu": 640x480+192+144 borderless off-taskbar'
  close_window
  expect_no_engine
}

test_window_grows_with_the_dpi_but_its_background_does_not() {
  # A failure must not leave the shared prefix changed.
  trap 'set_dpi 96; end_session' EXIT
  set_dpi 120
  open_window
  expect_within "$(probe windows)" 800x600+112+84
  expect_pixels $((599 - 80)) $((399 - 60)) ffa500
  close_window
  set_dpi 96
  trap end_session EXIT
}

set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
  stop_wine
  start_wine
}

run_tests
