#!/usr/bin/env bash
# The real desktop program on a virtual X server: the window appears titled "Korvalen",
# a click on "Frequency Analyses" opens the frequency analyzer (its title and its pixels
# match the headless program in the same state), Ctrl+S with a name typed into the Save As
# dialog writes the picture of the window, the window's class is the one the desktop
# entry names and its icon the largest one, a second start ends at once with code 0 while
# the first runs, "Exit" and "Exit Program" end the program with code 0.
# Skips (exit 77) when Xvfb, xdotool, xwd, xprop or python3 is missing.
# Usage: xvfb_e2e.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
for tool in Xvfb xdotool xwd xprop python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid="" korvalen_pid="" other_pid=""
cleanup() {
  [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null && wait "$other_pid" 2>/dev/null
  [ -n "$korvalen_pid" ] && kill "$korvalen_pid" 2>/dev/null && wait "$korvalen_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/lib/xvfb.sh"

data=$work/draws.csv
start_xvfb

# The same states from the headless program, for the pixel comparison.
printf 'shot-window %s\nclick 120 277\nshot-window %s\n' "$work/main.png" "$work/frequency.png" |
  "$korvalen" --headless - --data "$data" || die "the headless run failed"
bar=$(python3 -c "import sys; sys.path.insert(0, '$source_dir/tests/scripts')
from pixels import read_png; print(read_png('$work/main.png').height - 440)")

"$korvalen" --scale 1 --data "$data" >"$work/korvalen.log" 2>&1 &
korvalen_pid=$!

wait_for "no window named Korvalen appeared" xdotool search --name '^Korvalen$'
window=$(xdotool search --name '^Korvalen$' | head -n1)
title_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }

# The desktop matches the window to its entry by the class, and shows the icon it sets.
desktop_id=$(sed -n 's/^set(KV_DESKTOP_ID \(.*\))$/\1/p' "$source_dir/CMakeLists.txt")
xprop -id "$window" WM_CLASS | grep -q "= \"$desktop_id\", \"$desktop_id\"$" ||
  die "the window's class is $(xprop -id "$window" WM_CLASS)"
xprop -id "$window" -len 8 _NET_WM_ICON | grep -q "Icon (256 x 256)" ||
  die "the window's icon is not the 256 x 256 one: $(xprop -id "$window" -len 8 _NET_WM_ICON)"

# A second desktop start while this one runs: ends at once, code 0, no second window.
timeout 10 "$korvalen" --data "$data" >/dev/null 2>&1
rc=$?
[ "$rc" -eq 0 ] || die "the second start exited with $rc"
[ "$(xdotool search --name '^Korvalen$' | wc -l)" -eq 1 ] || die "the second start opened a window"
kill -0 "$korvalen_pid" 2>/dev/null || die "the first copy ended"

# Writers beside the open window on its draws file are refused, whatever their runtime
# folder; the file is not touched.
for runtime in "$work/run" "$work/other-run" ""; do
  XDG_RUNTIME_DIR=$runtime "$korvalen" --import "$source_dir/data/lotto649-1996-later.csv" \
    --data "$data" >/dev/null 2>"$work/import.err"
  rc=$?
  [ "$rc" -eq 1 ] || die "an import beside the window (XDG_RUNTIME_DIR='$runtime') exited with $rc"
  grep -q "^korvalen: Korvalen is open on the draws file $data; close it before importing" \
    "$work/import.err" || die "the refused import says: $(cat "$work/import.err")"
done
env -u XDG_RUNTIME_DIR "$korvalen" --headless /dev/null --data "$data" 2>"$work/headless.err"
[ $? -eq 1 ] || die "a headless run beside the window was not refused"
[ -e "$data" ] && die "a refused writer wrote the draws file"

click() { xdotool mousemove --window "$window" "$1" $(($2 + bar)) click 1; }

# The main window on screen is the headless main window, pixel for pixel.
wait_for "the main window on screen differs from the headless one" same_as "$work/main.png"

click 120 277
wait_for "the title did not become 'Frequency Analyzer'" title_is "Frequency Analyzer"
wait_for "the frequency analyzer on screen differs from the headless one" same_as "$work/frequency.png"

click 569 415
wait_for "Exit did not bring back the main window" title_is "Korvalen"
wait_for "the main window after Exit differs from the headless one" same_as "$work/main.png"

# Ctrl+S and a name typed into the Save As dialog (the offered name taken back with
# Backspace): the picture written is the main window as the headless program shows it.
xdotool mousemove --window "$window" 320 $((200 + bar))
xdotool key ctrl+s
sleep 0.5
for _ in $(seq 12); do xdotool key BackSpace; done
xdotool type --delay 20 "$work/typed.png"
xdotool key Return
picture_is_main() {
  [ -s "$work/typed.png" ] && python3 - "$work/typed.png" "$work/main.png" "$source_dir" <<'PY'
import sys
sys.path.insert(0, sys.argv[3] + "/tests/scripts")
from pixels import read_png
sys.exit(0 if read_png(sys.argv[1]).differences(read_png(sys.argv[2])) == 0 else 1)
PY
}
wait_for "Ctrl+S and a typed name wrote no picture of the main window" picture_is_main
wait_for "the main window after the Save As dialog differs from the headless one" same_as "$work/main.png"

# Unmapped and mapped again (its pixels lost on the screen), the window shows its frame again.
xdotool windowunmap --sync "$window" && xdotool windowmap --sync "$window" ||
  die "the window could not be unmapped and mapped"
wait_for "the main window mapped again differs from the headless one" same_as "$work/main.png"

# A desktop start on another draws file is no second copy on this one: it opens (last, so that
# its window over this one does not disturb the pixel comparisons). It asks for a scale the
# 1024 x 768 screen has no room for: it says so in one line and opens at the scale that
# fits (1), at the top left corner of the screen.
"$korvalen" --scale 3 --data "$work/other.csv" >/dev/null 2>"$work/other.log" &
other_pid=$!
two_windows() { [ "$(xdotool search --name '^Korvalen$' | wc -l)" -eq 2 ]; }
wait_for "a desktop start on another draws file opened no window" two_windows
other_window=$(xdotool search --name '^Korvalen$' | grep -vx "$window" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$other_window")"
[ "$WIDTH x $HEIGHT at $X,$Y" = "640 x $((440 + bar)) at 0,0" ] ||
  die "--scale 3 on a 1024 x 768 screen opened $WIDTH x $HEIGHT at $X,$Y"
[ "$(wc -l <"$work/other.log")" -eq 1 ] && grep -q -- "--scale 3 does not fit" "$work/other.log" ||
  die "the reduced scale was not said in one line: $(cat "$work/other.log")"
kill "$other_pid"
wait "$other_pid" 2>/dev/null
other_pid=""

click 319 295
for _ in $(seq 100); do kill -0 "$korvalen_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$korvalen_pid" 2>/dev/null && die "'Exit Program' did not end the program"
wait "$korvalen_pid"
rc=$?
korvalen_pid=""
[ "$rc" -eq 0 ] || die "the program ended with $rc"
[ -e "$data" ] && die "the program wrote a draws file though nothing was saved"
echo "desktop window under Xvfb: ok"
