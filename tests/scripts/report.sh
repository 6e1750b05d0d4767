#!/usr/bin/env bash
# korvalen report with the built program: every kind in every format on the built-in
# history and on the history brought up to date (the default draws file after --import,
# and --data), JSON that parses, the chart against a count of the draws by awk, mistakes
# with one line and exit code 2, and not one byte written to the draws file's folder.
# Usage: report.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
data=$source_dir/data
source "$(dirname "$0")/lib/sandbox.sh"
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }

kinds="frequency regression conjunction overdue chart patterns skips trend draws check statistics expected pairs"
# The options a kind cannot go without.
needs() { [ "$1" = check ] && echo "--ticket 1,3,6,11,27,47"; }

# Every kind and format; the JSON's "draws" and "last" are printed for the caller.
every_kind() {
  local label=$1 last=$2
  shift 2
  for kind in $kinds; do
    for format in text csv json; do
      # shellcheck disable=SC2046
      "$korvalen" report "$kind" $(needs "$kind") --format "$format" "$@" >"$work/out" 2>"$work/err" ||
        fail "$label: report $kind --format $format exits with $?: $(cat "$work/err")"
      [ -s "$work/err" ] && fail "$label: report $kind --format $format says $(cat "$work/err")"
      [ -s "$work/out" ] || fail "$label: report $kind --format $format prints nothing"
    done
    python3 -c '
import json, sys
report = json.load(open(sys.argv[1]))
assert report["kind"] == sys.argv[2], report["kind"]
assert report["draws"] > 0 and report["first"] <= report["last"] <= sys.argv[3], report
' "$work/out" "$kind" "$last" || fail "$label: the JSON of $kind: $(head -c 300 "$work/out")"
  done
}

every_kind "built-in history" 1996-12-11
[ -e "$XDG_DATA_HOME" ] && fail "a report on the built-in history made $XDG_DATA_HOME"

"$korvalen" --import "$data/lotto649-1996-later.csv" >/dev/null 2>"$work/err" ||
  fail "the import exits with $?: $(cat "$work/err")"
draws=$XDG_DATA_HOME/korvalen/draws.csv
cp "$draws" "$work/later.csv"
before=$(ls -la --time-style=full-iso "$XDG_DATA_HOME/korvalen"; sha256sum "$draws")
every_kind "history brought up to date" 2025-11-19
every_kind "--data" 2025-11-19 --data "$work/later.csv"
after=$(ls -la --time-style=full-iso "$XDG_DATA_HOME/korvalen"; sha256sum "$draws")
[ "$before" = "$after" ] || fail "the reports changed the draws file's folder"

"$korvalen" report chart --format json >"$work/out"
python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))
assert (r["draws"], r["first"], r["last"]) == (4365, "1982-06-12", "2025-11-19"), r
assert len(r["counts"]) == 49 and sum(r["counts"]) == 4365 * 7, r["counts"]
' "$work/out" || fail "the chart over the history brought up to date: $(cat "$work/out")"

# The chart up to October 21, 1989 against the data file counted by awk.
"$korvalen" report chart --at 1989-10-21 --format csv >"$work/chart.csv" ||
  fail "report chart --at 1989-10-21 exits with $?"
awk -F, 'NR > 1 && $1 <= "1989-10-21" { for (k = 2; k <= 8; ++k) ++count[$k] }
  END { print "number,count"; for (n = 1; n <= 49; ++n) print n "," count[n] + 0 }' \
  "$data/lotto649-1982-1996.csv" >"$work/expected.csv"
cmp -s "$work/chart.csv" "$work/expected.csv" ||
  fail "the chart is not the count of the draws: $(diff "$work/expected.csv" "$work/chart.csv" | head -5)"

"$korvalen" report frequency --period 2y --bonus excluded --format json --data "$work/none.csv" \
  >"$work/out" || fail "the frequency report exits with $?"
python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))
assert (r["period"], r["bonus"], r["draws"]) == ("2y", "excluded", 208), r
assert len(r["counts"]) == 49 and sum(r["counts"]) == 208 * 6, r["counts"]
' "$work/out" || fail "the frequency report: $(cat "$work/out")"
[ -e "$work/none.csv" ] && fail "a report made the draws file it was given"

for args in "report" "report nonsense" "report chart --at 1989-10-22" "report frequency --period all" \
  "report trend --number 0" "report draws --format xml" "report overdue stray"; do
  # shellcheck disable=SC2086
  "$korvalen" $args >"$work/out" 2>"$work/err"
  rc=$?
  [ "$rc" -eq 2 ] || fail "'$args' exits with $rc, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$args' does not give one line: $(cat "$work/err")"
  [ -s "$work/out" ] && fail "'$args' writes to standard output"
done
"$korvalen" report chart --at 1989-10-22 2>"$work/err"
grep -q "the nearest draws are 1989-10-21 and 1989-10-25" "$work/err" ||
  fail "a date between draws does not name the nearest ones: $(cat "$work/err")"

printf 'date,n1,n2,n3,n4,n5,n6,bonus\n1982-06-12,1,2,3,4,5,50,7\n' >"$work/damaged.csv"
"$korvalen" report frequency --data "$work/damaged.csv" >"$work/out" 2>"$work/err"
[ $? -eq 1 ] || fail "a damaged draws file does not give exit code 1"
grep -q "line 2" "$work/err" || fail "the damaged file's message: $(cat "$work/err")"
ls "$work" | grep -q damaged- && fail "a report moved the damaged file aside"

"$korvalen" report --help >"$work/out" || fail "report --help exits with $?"
for kind in $kinds; do grep -q "^  $kind " "$work/out" || fail "report --help does not list $kind"; done

[ "$failures" -eq 0 ] && echo "report: ok"
exit $((failures > 0))
