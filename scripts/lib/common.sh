# Sourced by every script.

set -euo pipefail
export LC_ALL=C.UTF-8

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build

say() { printf '%s\n' "$*" >&2; }

fail() {
  say "error: $*"
  exit 1
}

# wait_until COMMAND...: repeats the command until it succeeds, or fails at a deadline.
wait_until() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting for: $*"
    sleep 0.02
  done
}

has_ended() { ! kill -0 "$1" 2>/dev/null; }

# build_preset NAME: builds one of CMakePresets.json.
build_preset() {
  say "Building for $1..."
  cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "$build/$1"
}
