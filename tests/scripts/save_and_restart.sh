#!/usr/bin/env bash
# Saved draws last: a new draw for Saturday December 14, 1996 entered with the mouse and
# saved in one run is in the archive windows of the next run and in --export, and a
# changed old draw survives a restart the same way.
# Usage: save_and_restart.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
source "$(dirname "$0")/lib/sandbox.sh"
draws=$work/draws.csv
# Two screenshots show the same date panel: the calendar and the draw above the buttons
# (the buttons differ where one holds the keyboard focus).
same() { python3 - "$1" "$2" "$source_dir" <<'PY'
import sys
sys.path.insert(0, sys.argv[3] + "/tests/scripts")
import pixels
a, b = (pixels.read_png(p).crop(0, 0, 640, 305) for p in sys.argv[1:3])
sys.exit(0 if a.differences(b) == 0 else 1)
PY
}
# The centre of number n's cell in the data entry grid.
cell() { echo "$((41 * (($1 - 1) / 7) + 59)) $((39 * (($1 - 1) % 7) + 158))"; }
run() { "$korvalen" --headless - --data "$draws" 2>>"$work/err" || fail "run '$1' exits with $?"; }

# Run 1: the entry date window steps from the latest draw onto the next one, and the
# draw 14 15 32 38 40 46, bonus 3 is entered and saved.
{
  echo "button 1006"
  echo "button 1022"
  echo "button 1020"
  for n in 46 14 38 15 40 32; do echo "click $(cell $n)"; done
  echo "rclick $(cell 3)"
  echo "shot $work/entered.png"
  echo "button 1000"
  echo "shot $work/after-save.png"
} | run "enter the new draw"
[ -f "$draws" ] || fail "no draws file was written"
[ "$(tail -n 1 "$draws")" = "1996-12-14,14,15,32,38,40,46,3" ] ||
  fail "the last line is '$(tail -n 1 "$draws")'"

# Run 2, a fresh start on the same file: the frequency chart's date window opens on the
# new latest draw, and one draw back is December 11, 1996 as in the built-in history.
printf 'button 1004\nshot %s\nbutton 1021\nshot %s\n' "$work/new-last.png" "$work/one-back.png" |
  run "restart"
printf 'button 1004\nshot %s\n' "$work/builtin-last.png" |
  "$korvalen" --headless - --data "$work/none.csv" 2>>"$work/err" || fail "built-in run fails"
same "$work/one-back.png" "$work/builtin-last.png" ||
  fail "one draw back from the new latest draw is not December 11, 1996"
same "$work/new-last.png" "$work/builtin-last.png" &&
  fail "the date window does not reach the new draw"

"$korvalen" --export - --data "$draws" >"$work/export.csv" || fail "--export fails"
[ "$(wc -l <"$work/export.csv")" -eq 1347 ] ||
  fail "--export has $(wc -l <"$work/export.csv") lines, not the header and 1346 draws"

# Run 3: change the old draw of December 11, 1996 (47 becomes 48), then restart.
{
  echo "button 1006"
  echo "button 1021"
  echo "button 1020"
  echo "click $(cell 47)"
  echo "click $(cell 48)"
  echo "button 1000"
} | run "change an old draw"
"$korvalen" --export - --data "$draws" >"$work/export.csv" || fail "--export fails"
grep -qx "1996-12-11,1,3,6,11,27,48,18" "$work/export.csv" ||
  fail "the changed draw reads '$(grep 1996-12-11 "$work/export.csv")'"
[ "$(wc -l <"$work/export.csv")" -eq 1347 ] || fail "changing a draw changed the count"
printf 'button 1006\nbutton 1021\nshot %s\n' "$work/changed.png" | run "restart after change"
printf 'button 1006\nbutton 1021\nshot %s\n' "$work/unchanged.png" |
  "$korvalen" --headless - --data "$work/none.csv" 2>>"$work/err" || fail "built-in run fails"
same "$work/changed.png" "$work/unchanged.png" &&
  fail "the entry date window does not show the changed draw after a restart"

[ "$failures" -eq 0 ] || { cat "$work/err"; exit 1; }
echo "saved draws survive restarts"
