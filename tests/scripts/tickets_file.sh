#!/usr/bin/env bash
# The tickets file beside the draws file: a line entered in the Ticket Checker is in the
# file and on screen again after a restart; a damaged file is reported at start-up (on
# stderr for a headless run, which then ends with code 1), left exactly as it was, and moved
# aside whole when a line is next saved; runs on two draws files of one folder never lose
# each other's lines.
# Usage: tickets_file.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
source "$(dirname "$0")/lib/sandbox.sh"
mkdir -p "$work/d"
draws=$work/d/draws.csv
tickets=$work/d/tickets.csv
# The centre of number n in the Ticket Checker's grid.
cell() { echo "$((30 * (($1 - 1) / 7) + 23)) $((23 * (($1 - 1) % 7) + 244))"; }
# Two screenshots show the same window above its buttons (a pressed button keeps the focus).
same() { python3 - "$1" "$2" "$source_dir" <<'PY'
import sys
sys.path.insert(0, sys.argv[3] + "/tests/scripts")
import pixels
a, b = (pixels.read_png(p).crop(0, 0, 640, 395) for p in sys.argv[1:3])
sys.exit(0 if a.differences(b) == 0 else 1)
PY
}

# Run 1: the line 1 3 6 11 27 47 is chosen on the grid and added; run 2 shows it again.
{
  echo "menu 211"
  for n in 47 1 27 3 11 6; do echo "click $(cell $n)"; done
  echo "button 1041"
  echo "shot $work/added.png"
} | "$korvalen" --headless - --data "$draws" 2>>"$work/err" || fail "the run adding a line exits with $?"
[ "$(cat "$tickets" 2>/dev/null)" = "$(printf 'n1,n2,n3,n4,n5,n6\n1,3,6,11,27,47')" ] ||
  fail "the tickets file holds '$(cat "$tickets" 2>/dev/null)'"
printf 'menu 211\nshot %s\n' "$work/restarted.png" |
  "$korvalen" --headless - --data "$draws" 2>>"$work/err" || fail "the restart exits with $?"
same "$work/added.png" "$work/restarted.png" || fail "the line is not shown after a restart"
printf 'menu 211\nshot %s\n' "$work/none.png" |
  "$korvalen" --headless - --data "$work/elsewhere/draws.csv" 2>>"$work/err" || fail "a run without lines fails"
same "$work/added.png" "$work/none.png" && fail "the added line is not shown"
rm -f "$tickets"

# A damaged tickets file: named with its line, kept byte for byte, nothing else written.
printf 'n1,n2,n3,n4,n5,n6\n1,3,6,11,27,47\n1,2,3,4,5,50\n' >"$tickets"
cp "$tickets" "$work/tickets.orig"
printf 'shot %s\nbutton 1\n' "$work/message.png" |
  "$korvalen" --headless - --data "$draws" 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] || fail "a run with a damaged tickets file exits with $rc, not 1"
grep -q "Tickets File: The tickets file $tickets is damaged at line 3: 50 is not a number from 1 to 49" \
  "$work/err" || fail "the damage is not reported: $(cat "$work/err")"
cmp -s "$tickets" "$work/tickets.orig" || fail "the damaged tickets file was changed"
[ "$(ls -A "$work/d" | grep -v '^\.draws\.csv\.lock$')" = "tickets.csv" ] ||
  fail "the folder holds $(ls -A "$work/d")"

# Adding a line then moves the damaged file aside, whole, and writes the new one.
{
  echo "button 1"
  echo "menu 211"
  for n in 2 4 8 16 32 49; do echo "click $(cell $n)"; done
  echo "button 1041"
} | "$korvalen" --headless - --data "$draws" 2>/dev/null
[ "$(cat "$tickets")" = "$(printf 'n1,n2,n3,n4,n5,n6\n2,4,8,16,32,49')" ] ||
  fail "after the damaged file the tickets file holds '$(cat "$tickets")'"
aside=$(ls "$work/d" | grep '^tickets\.csv\.damaged-' | head -n 1)
[ -n "$aside" ] && cmp -s "$work/d/$aside" "$work/tickets.orig" ||
  fail "the damaged file was not moved aside whole: $(ls -A "$work/d")"

# Two runs on two draws files of one folder share its tickets file. Each adds a line at
# the same moment, held inside its save by a slow file system (opens of the tickets file
# 300 ms, its rename 500 ms in one run and 100 ms in the other): a run that ends with 0
# has its line in the file; the other is refused with one line saying why. The rounds run
# side by side in folders of their own.
add_line() {
  echo "menu 211"
  local n
  for n in "$@"; do echo "click $(cell "$n")"; done
  echo "button 1041"
}
slow_run() {
  KV_SLOW_MATCH=tickets.csv KV_SLOW_OPEN_MS=300 KV_SLOW_RENAME_MS=$1 LD_PRELOAD=$KV_SLOW_FILES \
    ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0 "$korvalen" --headless - --data "$2"
}
race_round() {
  local folder=$work/race/$1
  mkdir -p "$folder"
  add_line 1 2 3 4 5 6 | slow_run 500 "$folder/a.csv" 2>"$folder/a.err" &
  add_line 7 8 9 10 11 12 | slow_run 100 "$folder/b.csv" 2>"$folder/b.err"
  echo $? >"$folder/b.rc"
  wait $!
  echo $? >"$folder/a.rc"
}
if [ -f "${KV_SLOW_FILES:-}" ]; then
  for round in $(seq 200); do
    race_round "$round" &
    [ $((round % 50)) -eq 0 ] && wait
  done
  wait
  for round in $(seq 200); do
    folder=$work/race/$round
    saved=0
    for run in a b; do
      line=$([ "$run" = a ] && echo '1,2,3,4,5,6' || echo '7,8,9,10,11,12')
      if [ "$(cat "$folder/$run.rc")" -eq 0 ]; then
        saved=$((saved + 1))
        grep -qx "$line" "$folder/tickets.csv" ||
          fail "round $round: run $run ended with 0 but its line is not in the tickets file"
      elif [ "$(grep -c "Could not save the lines to $folder/tickets.csv" "$folder/$run.err")" -ne 1 ]; then
        fail "round $round: run $run ended with $(cat "$folder/$run.rc"): $(cat "$folder/$run.err")"
      fi
    done
    [ "$saved" -gt 0 ] || fail "round $round: neither line was saved"
    [ "$(ls -A "$folder" | grep -c tmp)" -eq 0 ] || fail "round $round left $(ls -A "$folder")"
  done
else
  echo "skipped the two-run race: no slow file system to preload (KV_SLOW_FILES)"
fi

[ "$failures" -eq 0 ] && echo "tickets file: ok"
exit $((failures > 0))
