source "$(dirname "$0")/harness.sh"

test_double_click_on_jugar_starts_one_engine_that_outlives_the_launcher() {
  touch engine.hold
  open_window
  mouse 220 240 click --repeat 2 --delay 0 1 # Where it overlaps salir.
  expect_exit 0
  ! no_engine_runs || fail "the engine is gone"
  rm engine.hold
  expect_engine "$game/Malvoro.exe"
}

test_only_a_whole_left_click_counts_and_salir_starts_nothing() {
  open_window
  mouse "${jugar[@]}" click 2 click 3 click 4 click 5 key Return space Escape alt
  mouse 10 10 click 1
  mouse "${jugar[@]}" mousedown 1
  mouse -50 -50 mouseup 1 mousedown 1
  mouse "${jugar[@]}" mouseup 1
  mouse "${salir[@]}" click 1
  expect_exit 0
  expect_no_engine
}

test_engine_is_taken_from_the_launchers_folder_then_from_the_current_one() {
  mkdir 'other folder'
  cp launcher.exe Malvoro.exe 'other folder'
  for engine in 'other folder/Malvoro.exe' Malvoro.exe; do
    open_window 'other folder/launcher.exe'
    mouse "${jugar[@]}" click 1
    expect_exit 0
    expect_engine "$game/$engine"
    rm "$engine" engine.log
  done
}

test_missing_engine_is_reported_though_the_path_has_one() {
  mkdir elsewhere
  mv Malvoro.exe elsewhere
  WINEPATH=$(windows_path "$game/elsewhere") expect_engine_report 'Archivo no encontrado'
}

test_broken_engine_is_reported() {
  truncate --size=500 Malvoro.exe
  expect_engine_report '(Error 193)'
}

expect_engine_report() {
  open_window
  mouse "${jugar[@]}" click --repeat 2 --delay 0 1
  wait_until has_report
  expect_within "$windows" 'No se pudo iniciar "Malvoro.exe".'
  expect_within "$windows" "$1"
  expect_within "$windows" 'off-taskbar disabled'
  mouse "${salir[@]}" click 1 # It must not get past the report.
  dismiss_report
  expect_no_engine
}

run_tests
