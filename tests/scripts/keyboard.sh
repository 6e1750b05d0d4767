#!/usr/bin/env bash
# Quick to use: a click on a day of the frequency chart's calendar and View Chart give the
# chart up to that day, as the step buttons do; so does a date typed into the Go to Date
# dialog (Ctrl+G) once the history is brought up to date; a draw typed on the keyboard in
# the data entry window is saved and is there again after a restart.
# Usage: keyboard.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
source "$(dirname "$0")/lib/sandbox.sh"
draws=$work/draws.csv
# same A B [TOP HEIGHT]: two screenshots agree in the rows from TOP, HEIGHT rows (all of them).
same() { python3 - "$1" "$2" "${3:-0}" "${4:-440}" "$source_dir" <<'PY'
import sys
sys.path.insert(0, sys.argv[5] + "/tests/scripts")
import pixels
top, height = int(sys.argv[3]), int(sys.argv[4])
a, b = (pixels.read_png(p).crop(0, top, 640, height) for p in sys.argv[1:3])
sys.exit(0 if a.differences(b) == 0 else 1)
PY
}
run() { "$korvalen" --headless - --data "$draws" 2>>"$work/err" || fail "run '$1' exits with $?"; }
pageups() { for _ in $(seq "$1"); do echo "key PageUp"; done; }

# The frequency chart's date window: 86 months back from December 1996 is October 1989,
# whose last draw PageUp selects (Saturday October 28). October 1, 1989 was a Sunday, so
# Saturday October 21 is the last cell of the third week row.
{
  echo "button 1004"; pageups 86
  echo "click 280 176"; echo "shot $work/clicked-date.png"
  echo "button 1020"; echo "shot $work/clicked-chart.png"
} | run "click on October 21, 1989"
{
  echo "button 1004"; pageups 86
  echo "button 1021"; echo "button 1021"; echo "shot $work/stepped-date.png"
  echo "button 1020"; echo "shot $work/stepped-chart.png"
  echo "key Escape"; echo "key End"; echo "button 1020"; echo "shot $work/latest-chart.png"
} | run "two draws back from October 28, 1989"
same "$work/clicked-date.png" "$work/stepped-date.png" 0 305 ||
  fail "the click did not select Saturday October 21, 1989"
same "$work/clicked-chart.png" "$work/stepped-chart.png" ||
  fail "the chart after the click is not the chart up to October 21, 1989"
same "$work/clicked-chart.png" "$work/latest-chart.png" &&
  fail "the chart after the click is the chart of every draw"

# A new draw typed on the keyboard: Right steps onto the draw to come, Tab and Return
# press "Save New Data and Exit".
{
  echo "button 1006"; echo "key Right"; echo "button 1020"
  echo "type 46 14 38 15"; echo "key Space"
  echo "type 40 32 3"; echo "key Return"
  echo "shot $work/typed.png"
  echo "key Tab"; echo "key Return"
  echo "shot $work/saved.png"
} | run "type a new draw"
[ "$(tail -n 1 "$draws" 2>/dev/null)" = "1996-12-14,14,15,32,38,40,46,3" ] ||
  fail "the last line of the draws file is '$(tail -n 1 "$draws" 2>/dev/null)'"
printf 'button 1006\nshot %s\n' "$work/restarted.png" | run "restart"
same "$work/saved.png" "$work/restarted.png" 0 305 ||
  fail "after a restart the entry date window does not show the typed draw"

# Ctrl+G on the history brought up to date (the last draw is in November 2025): 1999-01-02
# gives the same chart as a click on Saturday January 2, 1999 (January 1 was a Friday),
# 322 months back; a date without a draw picks the draw before it, with a note.
later=$work/later.csv
"$korvalen" --import "$source_dir/data/lotto649-1996-later.csv" --data "$later" \
  >/dev/null 2>>"$work/err" || fail "the import fails"
{
  echo "button 1004"; echo "key Ctrl+G"; echo "type 1999-01-02"; echo "key Return"
  echo "shot $work/typed-date.png"; echo "button 1020"; echo "shot $work/typed-chart.png"
  echo "key Escape"; echo "key Ctrl+G"; echo "type Sunday January 3, 1999"; echo "key Return"
  echo "button 1"; echo "shot $work/noted-date.png"
} | "$korvalen" --headless - --data "$later" 2>"$work/goto.err" || fail "the Go to Date run fails"
grep -qx "korvalen: Go to Date: There was no draw on Sunday January 3, 1999; the draw before it, Saturday January 2, 1999, is selected." \
  "$work/goto.err" || fail "the note of a day without a draw is: $(cat "$work/goto.err")"
{
  echo "button 1004"; pageups 322; echo "click 280 104"
  echo "shot $work/clicked-1999.png"; echo "button 1020"; echo "shot $work/clicked-1999-chart.png"
} | "$korvalen" --headless - --data "$later" 2>>"$work/err" || fail "the click run fails"
same "$work/typed-date.png" "$work/clicked-1999.png" 0 305 ||
  fail "Go to Date 1999-01-02 did not select Saturday January 2, 1999"
same "$work/typed-chart.png" "$work/clicked-1999-chart.png" ||
  fail "the chart after Go to Date is not the chart up to January 2, 1999"
same "$work/noted-date.png" "$work/typed-date.png" 0 305 ||
  fail "January 3, 1999 did not select the draw before it"

[ -s "$work/err" ] && { echo "stderr of the runs:"; cat "$work/err"; }
[ "$failures" -eq 0 ] && echo "keyboard: all checks passed"
[ "$failures" -eq 0 ]
