#!/usr/bin/env bash
# A draws file of the most draws the program holds (32,767: Saturdays from 1982-06-12,
# Wednesdays too from 1985-09-11, up to 2298), dated by the common calendar (dates made
# here by python's own calendar, where 2100 is no leap year), is read, reported and
# written back as it was; a file that dates the draw after 2100-02-27 as 2100-03-02 (the
# every-fourth-year rule) is refused at that line.
# Usage: long_calendar.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source "$(dirname "$0")/lib/sandbox.sh"
command -v python3 >/dev/null || { echo "skipped: python3 is not installed"; exit 77; }

python3 - "$work" <<'PY'
import datetime, random, sys
work = sys.argv[1]
first = datetime.date(1982, 6, 12)
def date(index):
    if index < 170:
        return first + datetime.timedelta(weeks=index)
    half = index + 169
    return first + datetime.timedelta(days=7 * (half // 2) + (4 if half % 2 else 0))
rng = random.Random(32767)
lines = ["date,n1,n2,n3,n4,n5,n6,bonus"]
for i in range(32767):
    numbers = rng.sample(range(1, 50), 7)
    lines.append(date(i).isoformat() + "," + ",".join(map(str, sorted(numbers[:6]) + numbers[6:])))
open(work + "/long.csv", "w").write("\n".join(lines) + "\n")
# The every-fourth-year rule's date for the draw after 2100-02-27.
wrong = [l.replace("2100-03-03,", "2100-03-02,") for l in lines]
open(work + "/wrong.csv", "w").write("\n".join(wrong) + "\n")
PY

"$korvalen" --export - --data "$work/long.csv" >"$work/export" 2>"$work/err" ||
  fail "--export of the long file exits with $?: $(cat "$work/err")"
cmp -s "$work/export" "$work/long.csv" || fail "--export does not give the long file back as it was"

"$korvalen" report draws --data "$work/long.csv" --from 2100-02-24 --to 2100-03-06 --format csv \
  >"$work/draws" 2>"$work/err" || fail "report draws exits with $?: $(cat "$work/err")"
grep -E '^2100-(02-2[4-9]|03-0[1-6]),' "$work/long.csv" >"$work/expected"
[ "$(cut -d, -f1 "$work/expected" | tr '\n' ' ')" = "2100-02-24 2100-02-27 2100-03-03 2100-03-06 " ] ||
  fail "the test's own dates around March 2100: $(cut -d, -f1 "$work/expected" | tr '\n' ' ')"
tail -n +2 "$work/draws" | diff - "$work/expected" >"$work/diff" ||
  fail "report draws around March 2100 is not the file's draws: $(cat "$work/diff")"

"$korvalen" report chart --data "$work/long.csv" --format json >"$work/chart" 2>"$work/err" ||
  fail "report chart exits with $?: $(cat "$work/err")"
python3 - "$work" <<'PY' || fail "the chart of the long file"
import json, sys
work = sys.argv[1]
chart = json.load(open(work + "/chart"))
lines = open(work + "/long.csv").read().split("\n")[1:-1]
counts = [0] * 50
for line in lines:
    for n in line.split(",")[1:]:
        counts[int(n)] += 1
assert chart["draws"] == 32767, chart["draws"]
assert chart["last"] == "2298-01-19", chart["last"]
assert chart["counts"] == counts[1:], "counts differ"
PY

"$korvalen" report draws --data "$work/wrong.csv" >/dev/null 2>"$work/err"
code=$?
[ "$code" -eq 1 ] || fail "a file with 2100-03-02 exits with $code"
grep -q "2100-03-03 but found 2100-03-02" "$work/err" ||
  fail "the refusal of 2100-03-02 does not say what was expected: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "long calendar: ok"
exit $((failures > 0))
