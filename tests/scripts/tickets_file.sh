#!/usr/bin/env bash
# The tickets file beside the draws file: a damaged one is reported at start-up (on stderr
# for a headless run, which then ends with code 1) and left exactly as it was.
# Usage: tickets_file.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" "$work/d"
draws=$work/d/draws.csv
tickets=$work/d/tickets.csv
failures=0
fail() { echo "FAULT: $*"; failures=$((failures + 1)); }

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

[ "$failures" -eq 0 ] && echo "tickets file: ok"
exit $((failures > 0))
