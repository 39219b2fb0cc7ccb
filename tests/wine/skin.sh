source "$(dirname "$0")/harness.sh"

test_background_is_unscaled_and_images_are_stretched_in_their_places() {
  open_window
  local face
  face=$(pixel 639 479)
  expect_pixels 0 0 $background 598 399 $background 599 399 ffa500 600 399 "$face" 599 400 "$face"
  expect_pixels 90 199 $background 91 198 $background 91 199 $red 163 222 $red 168 227 $white
  expect_pixels 240 199 $green 241 199 $background 91 249 $blue 91 250 $background
  expect_pixels 240 249 $white 241 249 $magenta 299 330 $magenta 300 331 $background
  close_window
}

test_each_format_is_told_by_content_and_shows_what_is_behind_it() {
  while read -r -u 3 picture top_left last_quarter; do
    say "$picture"
    cp "$picture" picture.dat
    configure 'jugar_imagen=picture.dat;'
    open_window
    expect_pixels 100 210 "$top_left" 220 210 $green 220 240 "$last_quarter"
    close_window
  done 3<<END
packed.bmp   $red        $white
quarters.jpg $red        $white
quarters.png $red        $magenta
quarters.gif $red        $magenta
quarters.ico $red        $magenta
inset.gif    $background $magenta
bad_tail.gif $green      $green
END
}

test_half_transparent_pixels_blend() {
  configure 'salir_imagen=veil.png;'
  open_window
  expect_pixels "${salir[@]}" 90a0b0
  close_window
}

test_cursor_follows_the_mouse_on_and_off_the_images() {
  local yellow=ffff00 cyan=00ffff
  open_window
  for place in "${jugar[*]}" "${salir[*]}"; do
    mouse $place
    wait_until has_pixel $place $cyan
    mouse 50 50
    wait_until has_pixel 50 50 $yellow
  done
  # Its hot spot is 12, 3.
  expect_pixels 38 47 $yellow 37 47 $background 38 46 $background
  close_window
}

test_empty_paths_load_nothing_and_the_images_still_take_clicks() {
  configure 'imagen_fondo=; cursor_fondo=; cursor_boton=; jugar_imagen=; salir_imagen=;'
  open_window
  local face
  face=$(pixel 639 479)
  expect_pixels 0 0 "$face" "${jugar[@]}" "$face" "${salir[@]}" "$face"
  mouse "${salir[@]}" click 1
  expect_exit 0
}

test_enormous_far_and_empty_images_are_drawn() {
  # The middle of the picture falls inside the window.
  configure 'jugar_left=-17330; jugar_top=-16100; jugar_width=32000; jugar_height=32000;' \
    'salir_left=1e30;'
  open_window
  expect_pixels 0 0 $red 639 0 $green 0 479 $blue 639 479 $white
  expect_memory_within_mb 100
  close_window

  configure 'jugar_width=0;'
  open_window
  expect_pixels "${jugar[@]}" $background
  close_window
}

test_config_is_read_whole_as_utf8_or_ansi() {
  mkdir arte
  mv salir.bmp arte/canción.bmp
  for text in '\xEF\xBB\xBFsalir_imagen=arte/canción.bmp;' '\0\x1A salir_imagen=arte\\canci\xF3n.bmp;'; do
    configure "$text"
    open_window
    expect_pixels "${salir[@]}" $magenta
    close_window
  done
}

test_config_of_20_mb_loads_even_as_one_number() {
  configure "jugar_left=0.$(head -c 20M /dev/zero | tr '\0' 3);"
  open_window
  expect_memory_within_mb 250
  close_window
}

run_tests
