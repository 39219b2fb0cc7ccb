# Sourced by each suite, which defines test_* functions and then calls run_tests.
# Each test begins with a fresh copy of the folder that make_skin draws, as its current directory.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
source "$root/scripts/lib/wine.sh"

skin=$build/host/tests/skin

# The skin's colours, and a place on each of its images.
background=204060 red=ff0000 green=00ff00 blue=0000ff white=ffffff magenta=ff00ff
jugar=(100 210)
salir=(280 300)

run_tests() {
  local test
  start_virtual_display
  start_wine
  for test in $(compgen -A function test_); do
    say "--- $test"
    new_game "$skin"
    cd "$game"
    mouse -50 -50
    "$test"
  done
}

expect_equal() { [[ $1 == "$2" ]] || fail "expected \"$2\", got \"$1\""; }
expect_within() { [[ $1 == *"$2"* ]] || fail "expected \"$2\" within \"$1\""; }

# configure TEXT...: config.ini becomes these lines, with their backslash escapes, and then the
# skin's own, over which they win.
configure() { { printf '%b\n' "$@" && cat "$skin/config.ini"; } >config.ini; }

windows_path() { echo "Z:${1//\//\\}"; }

checksums() { find "$game" -type f ! -name 'engine.*' -exec cksum {} + | sort; }

start() {
  files_before=$(checksums)
  launch "$@"
}

open_window() {
  start "$@"
  wait_until is_painted
}

# expect_exit STATUS: and no run may change a file.
expect_exit() {
  local status=0
  wait_until has_ended "$launched"
  wait "$launched" || status=$?
  expect_equal "$status" "$1"
  expect_equal "$(checksums)" "$files_before"
  wait_until is_blank
}

close_window() {
  probe close
  expect_exit 0
}

# Leaves the description of every window in $windows.
has_report() {
  windows=$(probe windows)
  [[ $windows == *'report "Dravel Korvu": '* ]]
}

dismiss_report() {
  probe close
  expect_exit 1
}

# has_pixel X Y COLOUR: allows for a lossy format's last bits.
has_pixel() {
  local seen at
  seen=$(pixel "$1" "$2")
  for at in 0 2 4; do
    (((16#${seen:at:2} - 16#${3:at:2}) ** 2 <= 9)) || return 1
  done
}

# expect_pixels X Y COLOUR...
expect_pixels() {
  while (($#)); do
    has_pixel "$1" "$2" "$3" || fail "expected $3 at $1,$2, got $(pixel "$1" "$2")"
    shift 3
  done
}

expect_memory_within_mb() { (($(peak_memory_kib) <= $1 * 1024)) || fail "took $(peak_memory_kib) KiB"; }

# expect_engine EXECUTABLE: it was started once, and as it must be.
expect_engine() {
  wait_until no_engine_runs
  expect_equal "$(<engine.log)" "command line: Malvoro.exe -name Tobrik -map inicio
window style: 0
executable: $(windows_path "$1")"
}

expect_no_engine() {
  wait_until no_engine_runs
  [[ ! -e engine.log ]] || fail "an engine was started"
}
