# The newcomer's command, as it runs without a display.

source "$(dirname "$0")/harness.sh"

rm -f "$build/screenshot.png"
output=$(env -u DISPLAY "$root/scripts/run")
expect_within "$output" 'The engine received: Malvoro.exe -name Tobrik -map inicio'

# The gold of Jugar.
expect_within "$(convert "$build/screenshot.png" -format '%[hex:p{250,372}]' info:)" E9B45C
