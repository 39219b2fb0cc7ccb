# A Wine of the project's own, on the user's display or a virtual one. Whatever is started here
# ends with the script that sources this file, after common.sh.

export WINEPREFIX=$build/wine
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'

scratch=$(mktemp -d)
game=$scratch/game

end_session() {
  [[ ! -v wine_lock ]] || stop_wine
  [[ ! -v xvfb ]] || kill "$xvfb" || true
  wait
  rm -rf "$scratch"
}
trap end_session EXIT

# --- Wine

probe() { wine "$build/windows/tests/tools/probe.exe" "$@"; }

start_wine() {
  if [[ ! -v wine_lock ]]; then
    local lock
    exec {lock}>"$WINEPREFIX.lock"
    flock -w 30 "$lock" || fail "another script is using $WINEPREFIX"
    wine_lock=$lock
  fi
  if [[ ! -e $WINEPREFIX/complete ]]; then
    say "Setting up Wine in $WINEPREFIX; this happens once..."
    rm -rf "$WINEPREFIX"
    wine wineboot --init &>"$WINEPREFIX.log" || fail "Wine did not start; see $WINEPREFIX.log"
    stop_wine
    touch "$WINEPREFIX/complete"
  fi
  # One idle program keeps Wine up, so that each further start is short.
  rm -f "$scratch/idle"
  probe idle >"$scratch/idle" &
  wait_until test -s "$scratch/idle"

  # The virtual display has no window manager, and Wine would wait for one at every close.
  local managed=Y
  [[ ! -v xvfb ]] || managed=N
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $managed /f >/dev/null
}

stop_wine() {
  wineserver --kill 2>/dev/null || true # It may have ended by itself.
  wineserver --wait
}

# --- The virtual display

screen_width=1024
screen_height=768
framebuffer=$scratch/Xvfb_screen0

# With it comes a sound card that writes what it plays to $scratch/sound.raw.
start_virtual_display() {
  export HOME=$scratch XAUTHORITY=$scratch/xauthority
  local cookie
  cookie=$(mcookie)
  touch "$XAUTHORITY"
  xauth add :0 . "$cookie" # The server takes it whatever its number turns out to be.
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset -fbdir "$scratch" \
    -screen 0 "${screen_width}x${screen_height}x24" 3>"$scratch/display" 2>/dev/null &
  xvfb=$!
  wait_until test -s "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  export DISPLAY
  xauth add "$DISPLAY" . "$cookie"
  first_pixel=$(($(stat -c %s "$framebuffer") - 4 * screen_width * screen_height))
  xdotool mousemove 0 0

  WINEDLLOVERRIDES+=';winepulse.drv=d'
  echo "pcm.!default { type file; slave.pcm null; file \"$scratch/sound.raw\"; format raw }" \
    >"$HOME/.asoundrc"
}

# From here on, X and Y count from the corner of a centred 640 by 480 window.
window_left=$(((screen_width - 640) / 2))
window_top=$(((screen_height - 480) / 2))

# pixel X Y: its colour on the screen, the cursor included, as rrggbb.
pixel() {
  local at=$((first_pixel + 4 * ((window_top + $2) * screen_width + window_left + $1))) word
  word=$(od -An -tx4 -N4 -j"$at" "$framebuffer")
  echo "${word: -6}"
}

is_painted() { [[ $(pixel 639 479) != 000000 ]]; }
is_blank() { ! is_painted; }

screenshot() {
  convert "xwd:$framebuffer" -crop "640x480+$window_left+$window_top" +repage -strip "$1"
}

# mouse X Y [ACTION...]: moves there, then does what xdotool is told, such as "click 1".
mouse() { xdotool mousemove $((window_left + $1)) $((window_top + $2)) "${@:3}"; }

# --- The launcher

# new_game FOLDER: makes $game a copy of the folder, with the launcher and the stand-in engine.
new_game() {
  rm -rf "$game"
  cp -r "$1" "$game"
  cp "$build/windows/launcher.exe" "$build/windows/example/Malvoro.exe" "$game"
}

# launch [PROGRAM [ARGUMENT...]]: starts it in $game, as process $launched.
launch() {
  (cd "$game" && exec wine "${@:-launcher.exe}") &
  launched=$!
}

peak_memory_kib() { sed -n 's/^VmHWM:\s*\([0-9]*\).*/\1/p' "/proc/$launched/status"; }

no_engine_runs() { [[ $(probe programs) != *Malvoro.exe* ]]; }
