#!/usr/bin/env bash
# Keys already down when the window opens are not the user's: started while Ctrl+S is held
# (a key left down by a tool that died), the window opens no Save As dialog however long the
# keys repeat, and once they are released the keyboard works as ever.
# Skips (exit 77) when Xvfb, xdotool, xwd or python3 is missing.
# Usage: xvfb_held_keys.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
for tool in Xvfb xdotool xwd python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid="" korvalen_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null && xdotool keyup ctrl+s 2>/dev/null
  for pid in "$korvalen_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/lib/xvfb.sh"

start_xvfb

printf '%s\n' "shot-window $work/main.png" "key F1" "shot-window $work/help.png" |
  "$korvalen" --headless - --data "$work/headless.csv" || die "the headless run failed"

# The window opens at the screen's top left corner; the keyboard goes to the window under
# the pointer (Xvfb runs no window manager).
xdotool mousemove 630 5
xdotool keydown ctrl+s
"$korvalen" --scale 1 --data "$work/draws.csv" >"$work/korvalen.log" 2>&1 &
korvalen_pid=$!
wait_for "no window named Korvalen appeared" xdotool search --name '^Korvalen$'
window=$(xdotool search --name '^Korvalen$' | head -n1)
# Long enough for the X server to repeat the held S many times.
sleep 1.5
wait_for "keys held before the window opened reached it" same_as "$work/main.png"
xdotool keyup ctrl+s
sleep 0.3
same_as "$work/main.png" || die "the release of keys held before the window opened reached it"
kill -0 "$korvalen_pid" 2>/dev/null || die "the program ended"
xdotool key F1
wait_for "after the held keys were released, F1 did not open the help" same_as "$work/help.png"
echo "keys held at the start of the desktop window: ok"
