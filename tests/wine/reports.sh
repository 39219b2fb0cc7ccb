source "$(dirname "$0")/harness.sh"

# expect_load_report TEXT...: a report that holds each text, no window, and status 1.
expect_load_report() {
  wait_until has_report
  for text; do expect_within "$windows" "$text"; done
  [[ $windows != *'window "'* ]] || fail "the window was shown"
  expect_memory_within_mb 250
  dismiss_report
}

# expect_refusal KEY VALUE REASON
expect_refusal() {
  configure "$1=$2;"
  start
  expect_load_report "\"${2/\\0/<NUL>}\" ($1, en config.ini)" "$3"
}

# overwrite FILE OFFSET BYTES
overwrite() { printf '%b' "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

test_config_is_sought_in_the_current_folder_only() {
  mkdir installed
  mv launcher.exe config.ini installed
  start installed/launcher.exe
  expect_load_report 'No se pudo leer "config.ini".' 'Archivo no encontrado'
}

test_empty_config_fails_at_the_first_number() {
  : >config.ini
  start
  expect_load_report '"" (jugar_height, en config.ini)' 'El ajuste falta'
}

test_values_that_all_run_on_through_20_mb_share_their_memory() {
  { tr -d ';' <"$skin/config.ini" && head -c 20M /dev/zero | tr '\0' x && echo ';'; } >config.ini
  start
  expect_load_report '..." (cursor_fondo, en config.ini)'
}

test_bad_values_are_named() {
  expect_refusal poner_musica sí 'No es un número'
  expect_refusal imagen_fondo ' fondo.bmp' 'Archivo no encontrado'
  expect_refusal imagen_fondo 'fondo.bmp\0.png' 'carácter nulo'
  expect_refusal cursor_fondo 'yellow.cur\0.ico' 'carácter nulo'
  expect_refusal jugar_imagen config.ini 'No es una imagen'
  expect_refusal cursor_boton salir.bmp 'No es un cursor'
}

test_damaged_files_are_named() {
  truncate --size=-10 quarters.jpg
  expect_refusal salir_imagen quarters.jpg 'incompleto o dañado'
  overwrite quarters.gif 6 '\xFF\xFF\xFF\xFF'
  expect_refusal salir_imagen quarters.gif 'Dice medir 65535 por 65535'
  expect_refusal jugar_imagen no_table.gif 'incompleto o dañado'
  expect_refusal imagen_fondo no_columns.gif 'incompleto o dañado'

  # These two are whole, so that it is the system that refuses them.
  overwrite quarters.png 24 '\x07' # Bits per sample.
  expect_refusal salir_imagen quarters.png 'incompleto o dañado'
  overwrite yellow.cur 22 '\x05' # The length of the bitmap's header.
  expect_refusal cursor_fondo yellow.cur 'incompleto o dañado'
}

run_tests
