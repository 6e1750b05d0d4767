#!/usr/bin/env bash
# A second desktop start on the draws file of an open window brings that window to the
# front and ends with code 0: a window taken off the screen (as a window manager does
# when it minimizes one) is shown again, and one covered by another program's window is
# raised above it. Xvfb runs no window manager, so minimizing is what a window manager
# does to the window itself, an unmap; the checks are the X server's map state and
# stacking order.
# Skips (exit 77) when Xvfb, xdotool, xwininfo or xlogo is missing.
# Usage: xvfb_second_start.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
for tool in Xvfb xdotool xwininfo xlogo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid="" korvalen_pid="" xlogo_pid=""
cleanup() {
  for pid in "$xlogo_pid" "$korvalen_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/lib/xvfb.sh"
data=$work/draws.csv

start_xvfb

"$korvalen" --scale 1 --data "$data" >"$work/korvalen.log" 2>&1 &
korvalen_pid=$!
wait_for "no window named Korvalen appeared" xdotool search --name '^Korvalen$'
window=$(xdotool search --name '^Korvalen$' | head -n1)
mapped() { xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }
unmapped() { ! mapped; }
# xwininfo lists the screen's windows from the top one down.
on_top() { [ "$(xwininfo -root -children | grep -m1 -oE '^ +0x[0-9a-f]+' | tr -d ' ')" = \
             "$(printf '0x%x' "$window")" ]; }
second_start() {  # second_start [ENV...]: a second start beside the window, code and stderr
  env "$@" timeout 20 "$korvalen" --data "$data" >/dev/null 2>"$work/second.err"
  local rc=$?
  [ "$rc" -eq 0 ] || die "the second start exited with $rc: $(cat "$work/second.err")"
  [ -s "$work/second.err" ] && die "the second start says: $(cat "$work/second.err")"
  [ "$(xdotool search --name '^Korvalen$' | wc -l)" -eq 1 ] || die "the second start opened a window"
}
wait_for "the window is not shown" mapped

# Minimized: the window is off the screen until the second start.
xdotool windowunmap "$window"
wait_for "the window could not be taken off the screen" unmapped
second_start
wait_for "the second start did not show the minimized window again" mapped
wait_for "the window shown again is not on top" on_top

# Covered by another program's window, then a second start without the runtime folder
# the first one had: the socket does not live there.
xlogo -geometry 700x500+0+0 >/dev/null 2>&1 &
xlogo_pid=$!
wait_for "xlogo did not appear" xdotool search --class xlogo
covered() { ! on_top; }
wait_for "xlogo is not above the window" covered
second_start -u XDG_RUNTIME_DIR
wait_for "the second start did not raise the covered window" on_top
kill -0 "$korvalen_pid" 2>/dev/null || die "the first copy ended"
echo "second start under Xvfb: ok"
