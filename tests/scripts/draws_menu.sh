#!/usr/bin/env bash
# The Draws menu with the built program: bringing the built-in history up to date gives the
# three published files' draws and a second time nothing; a stored draw that differs
# stops it and leaves the draws file alone; a results file typed into the Open dialog is
# imported exactly as --import imports it, and a damaged one is refused with its line.
# Usage: draws_menu.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
data=$source_dir/data
source "$(dirname "$0")/lib/sandbox.sh"
# The centre of number n's cell in the data entry grid.
cell() { echo "$((41 * (($1 - 1) / 7) + 59)) $((39 * (($1 - 1) % 7) + 158))"; }
run() { "$korvalen" --headless - --data "$1" 2>"$work/err" || fail "the run on $1 exits with $?: $(cat "$work/err")"; }

# Up to date from the built-in history, then once more.
draws=$work/draws.csv
printf 'menu 201\nbutton 1\nmenu 201\nbutton 1\n' | run "$draws"
grep -qF "Added 3120 published draws, Saturday December 14, 1996 to Wednesday November 4, 2026. The history now holds 4465 draws." \
  "$work/err" || fail "the first time says '$(head -c 300 "$work/err")'"
grep -qF "The history already reaches Wednesday November 4, 2026" "$work/err" ||
  fail "the second time says '$(tail -c 300 "$work/err")'"
"$korvalen" --export - --data "$draws" >"$work/export.csv" || fail "--export exits with $?"
{ cat "$data/lotto649-1982-1996.csv"; tail -n +2 "$data/lotto649-1996-later.csv"; tail -n +2 "$data/lotto649-2025-2026.csv"; } |
  sed '1294s/.*/1996-06-12,1,14,20,25,31,27,21/' >"$work/expected.csv"
cmp -s "$work/export.csv" "$work/expected.csv" ||
  fail "the export is not the three files: $(diff "$work/expected.csv" "$work/export.csv" | head -5)"
[ "$(($(wc -l <"$work/export.csv") - 1))" -eq 4465 ] || fail "the export holds $(wc -l <"$work/export.csv") lines"

# Saturday December 14, 1996 entered as 5 12 19 26 33 40, bonus 44, then the menu command.
conflict=$work/conflict.csv
{
  echo "button 1006"; echo "button 1022"; echo "button 1020"
  for n in 5 12 19 26 33 40; do echo "click $(cell $n)"; done
  echo "rclick $(cell 44)"
  echo "button 1000"; echo "key Escape"; echo "key Escape"
} | run "$conflict"
[ "$(tail -n 1 "$conflict")" = "1996-12-14,5,12,19,26,33,40,44" ] || fail "the entered draw reads '$(tail -n 1 "$conflict")'"
cp "$conflict" "$work/conflict-before.csv"
printf 'menu 201\nbutton 1\n' | run "$conflict"
grep -qF "Saturday December 14, 1996 is stored as 5 12 19 26 33 40, bonus 44, but the published draw of that day is 14 15 32 38 40 46, bonus 3." \
  "$work/err" || fail "the differing draw is reported as '$(cat "$work/err")'"
cmp -s "$conflict" "$work/conflict-before.csv" || fail "the draws file changed"

# A results file typed into the Open dialog, against the same file on the command line.
cp "$data/lotto649-1996-later.csv" "$work/later.csv"
printf 'menu 202\ntype %s\nkey Return\nbutton 1\n' "$work/later.csv" | run "$work/window.csv"
"$korvalen" --import "$work/later.csv" --data "$work/command.csv" >"$work/out" 2>/dev/null || fail "--import exits with $?"
cmp -s "$work/window.csv" "$work/command.csv" || fail "the window's import differs from --import's"
grep -qF "Import Results File: $(cat "$work/out")" "$work/err" ||
  fail "the window said '$(cat "$work/err")', --import '$(cat "$work/out")'"

# A damaged results file: its line and reason, and no draws file.
sed '5s/,[0-9]*$/,99/' "$data/lotto649-1996-later.csv" >"$work/damaged.csv"
printf 'menu 202\ntype %s\nkey Return\nbutton 1\n' "$work/damaged.csv" | run "$work/untouched.csv"
grep -qF "$work/damaged.csv, line 5:" "$work/err" || fail "the damaged file is reported as '$(cat "$work/err")'"
[ ! -e "$work/untouched.csv" ] || fail "a refused import wrote the draws file"

[ "$failures" -eq 0 ] && echo "draws menu: ok"
exit $((failures > 0))
