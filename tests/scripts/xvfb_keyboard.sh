#!/usr/bin/env bash
# The keyboard of the real window: keys pressed and text typed on a virtual X server (through
# the X test extension, as a keyboard sends them) leave the window as the same keys and
# text leave the headless program. Ctrl+G with a typed date in the frequency chart's date
# window, then a draw typed into Enter New Data, where Space comes both as a key and as
# typed text and must add each number once.
# Skips (exit 77) when Xvfb, xdotool, xwd or python3 is missing.
# Usage: xvfb_keyboard.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
for tool in Xvfb xdotool xwd python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid="" korvalen_pid=""
cleanup() {
  for pid in "$korvalen_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/lib/xvfb.sh"

start_xvfb

# The same keys in the headless program.
printf '%s\n' "button 1004" "key Ctrl+G" "type 1989-10-21" "key Return" \
  "shot-window $work/date.png" "key Escape" "button 1006" "key Right" "button 1020" \
  "type 5 12 23 34 41 49 7" "key Return" "shot-window $work/entry.png" |
  "$korvalen" --headless - --data "$work/headless.csv" || die "the headless run failed"

"$korvalen" --scale 1 --data "$work/draws.csv" >"$work/korvalen.log" 2>&1 &
korvalen_pid=$!
wait_for "no window named Korvalen appeared" xdotool search --name '^Korvalen$'
window=$(xdotool search --name '^Korvalen$' | head -n1)
title_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }
# Without a window manager the keyboard goes to the window under the pointer; the pointer
# rests on the menu bar, away from every button.
xdotool mousemove --window "$window" 630 5
# Tab then Return presses "Frequency Chart", the fifth button of the main window.
xdotool key Tab Tab Tab Tab Tab Return
wait_for "the keys did not open the frequency chart's date window" \
  title_is "Frequency Chart - Select Date"
xdotool key ctrl+g
xdotool type --delay 20 1989-10-21
xdotool key Return
wait_for "Ctrl+G and the typed date differ from the headless program" same_as "$work/date.png"

xdotool key Escape
wait_for "Esc did not bring back the main window" title_is "Korvalen"
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Return  # "Enter New or Change Old Data"
wait_for "the keys did not open the entry date window" \
  title_is "Enter New or Change Old Data - Select Date"
xdotool key Right Tab Return  # the next draw, then "Enter/Change Data"
wait_for "the keys did not open Enter New Data" title_is "Enter New Data"
xdotool type --delay 20 "5 12 23 34 41 49 7"
xdotool key Return
wait_for "the draw typed in differs from the headless program" same_as "$work/entry.png"
echo "keyboard of the desktop window under Xvfb: ok"
