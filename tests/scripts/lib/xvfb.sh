# Shared by the tests of the real window: a private home, a virtual X server of our own,
# and a wait for what the window does. Source it after setting `work` (a fresh folder)
# and before starting the program; the caller's cleanup kills "$xvfb_pid".

# A fault ends the test with what the program said, before its folder goes.
die() {
  echo "FAULT: $*"
  if [ -s "$work/korvalen.log" ]; then
    echo "the program's log:"
    cat "$work/korvalen.log"
  fi
  exit 1
}

# No file of the user is read or written, and the lock and the font cache are our own.
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run \
  XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Xvfb picks a free display itself and tells us which; the display counts as up once a
# client has been answered on it, so the program's first connection cannot come too early.
# -noreset: by default the server resets itself whenever its last client leaves, and a
# client connecting during a reset is refused (and keys held down are let go).
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || die "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool getdisplaygeometry >/dev/null 2>&1 ||
    die "Xvfb on $DISPLAY answers no client: $(cat "$work/xvfb.log")"
  export SDL_VIDEODRIVER=x11
  # Under the leak checker: the X, GL and D-Bus libraries keep allocations to the end on
  # purpose; our own code is leak-checked by the in-process tests and the headless scripts.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

wait_for() {  # wait_for DESCRIPTION COMMAND...: retries for about ten seconds
  local what=$1
  shift
  for _ in $(seq 50); do "$@" >/dev/null 2>&1 && return 0; sleep 0.2; done
  die "$what"
}

# same_as PNG: the program's X window (`window`) shows what the headless program shot (needs
# xwd, python3 and `source_dir`).
same_as() {
  xwd -root -silent >"$work/screen.xwd" || return 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  python3 - "$work/screen.xwd" "$1" "$X" "$Y" "$source_dir" <<'PY'
import sys
sys.path.insert(0, sys.argv[5] + "/tests/scripts")
from pixels import read_png, read_xwd
expected = read_png(sys.argv[2])
shown = read_xwd(sys.argv[1]).crop(int(sys.argv[3]), int(sys.argv[4]), expected.width, expected.height)
sys.exit(0 if shown.differences(expected) == 0 else 1)
PY
}
