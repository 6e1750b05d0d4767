#!/usr/bin/env bash
# One writer per draws file: two headless runs started together on one draws file, each
# entering a new draw of its own. A run that ends with code 0 has its draw in the file at
# the end; a run refused because the other holds the file says so and ends with 1. Twenty
# rounds, so that the runs meet in every order.
# Usage: one_writer.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
work=$(mktemp -d)
# The user's cache (the remembered font file) lies apart from the folder checked below.
cache=$(mktemp -d)
trap 'rm -rf "$work" "$cache"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$cache
unset XDG_RUNTIME_DIR
failures=0
fail() { echo "FAULT: $*"; failures=$((failures + 1)); }

# The centre of number n's cell in the data entry grid.
cell() { echo "$((41 * (($1 - 1) / 7) + 59)) $((39 * (($1 - 1) % 7) + 158))"; }
# enter NUMBERS... BONUS: a script that enters the next draw, waits a moment with the
# file held, and saves it.
enter() {
  echo "button 1006"
  echo "button 1022"
  echo "button 1020"
  local n
  for n in "${@:1:6}"; do echo "click $(cell "$n")"; done
  echo "rclick $(cell "${7}")"
  sleep 0.05
  echo "button 1000"
}
draws=$work/draws.csv
for round in $(seq 20); do
  rm -f "$draws"
  # Two different draws (sorted as the grid stores them), one per run.
  enter 1 2 3 4 5 6 7 | "$korvalen" --headless - --data "$draws" 2>"$work/a.err" &
  a=$!
  [ $((round % 2)) -eq 0 ] && sleep 0.02
  enter 11 12 13 14 15 16 17 | "$korvalen" --headless - --data "$draws" 2>"$work/b.err" &
  b=$!
  wait "$a"
  rc_a=$?
  wait "$b"
  rc_b=$?
  for run in a b; do
    rc=rc_$run
    line=$([ "$run" = a ] && echo ',1,2,3,4,5,6,7' || echo ',11,12,13,14,15,16,17')
    if [ "${!rc}" -eq 0 ]; then
      grep -q -- "$line\$" "$draws" 2>/dev/null ||
        fail "round $round: run $run ended with 0 but its draw is not in the file"
    else
      grep -q "another Korvalen run is writing the draws file $draws" "$work/$run.err" ||
        fail "round $round: run $run ended with ${!rc} and says: $(cat "$work/$run.err")"
    fi
  done
  [ "$rc_a" -eq 0 ] || [ "$rc_b" -eq 0 ] || fail "round $round: both runs were refused"
  # Nothing but the draws file is left beside it.
  [ "$(ls -A "$work" | grep -v -e '^[ab]\.err$' -e '^draws\.csv$')" = "" ] ||
    fail "round $round: left behind: $(ls -A "$work")"
done

[ "$failures" -eq 0 ] && echo "one writer per draws file: ok"
exit $((failures > 0))
