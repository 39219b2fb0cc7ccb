source "$(dirname "$0")/harness.sh"

is_audible() { [[ -e $scratch/sound.raw ]] && (($(tr -d '\0' <"$scratch/sound.raw" | wc -c) > 1000)); }

open_with_music() {
  rm -f "$scratch/sound.raw"
  cp "$root/example/sonido/tema.wav" canción.wav
  configure "$1"
  open_window
}

test_one_plays_the_wave_file() {
  open_with_music 'poner_musica=1; musica_fondo=canción.wav;'
  wait_until is_audible
  mouse "${salir[@]}" click 1
  expect_exit 0
}

test_zero_does_not_even_load_the_sound_library() {
  open_with_music 'poner_musica=0; musica_fondo=canción.wav;'
  ! grep -q winmm "/proc/$launched/maps" || fail "winmm.dll is loaded"
  close_window
  ! is_audible || fail "a sound was played"
}

test_missing_wave_file_is_no_error() {
  open_with_music 'poner_musica=1; musica_fondo=missing.wav;'
  close_window
}

test_sound_library_in_the_game_folder_is_ignored() {
  cp Malvoro.exe winmm.dll
  WINEDLLOVERRIDES+=';winmm=n,b' open_with_music 'poner_musica=1; musica_fondo=canción.wav;'
  wait_until is_audible
  close_window
}

run_tests
