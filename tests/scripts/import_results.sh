#!/usr/bin/env bash
# --import with the built program: the later published draws follow the built-in ones in
# the draws file, a second import adds nothing, the official export gives the same draws,
# a refused import leaves the draws file as it was, and the windows run on the longer
# history (the frequency chart's bars at the last draw checked pixel by pixel).
# Usage: import_results.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
data=$source_dir/data
source "$(dirname "$0")/lib/sandbox.sh"

# Into the default draws file, which does not exist yet.
draws=$XDG_DATA_HOME/korvalen/draws.csv
"$korvalen" --import "$data/lotto649-1996-later.csv" >"$work/out" 2>"$work/err" ||
  fail "the import exits with $?: $(cat "$work/err")"
[ "$(cat "$work/out")" = "imported 3020 draws, 1996-12-14 to 2025-11-19; the history now holds 4365 draws" ] ||
  fail "the summary reads '$(cat "$work/out")'"

"$korvalen" --export "$work/export.csv" || fail "--export exits with $?"
{ cat "$data/lotto649-1982-1996.csv"; tail -n +2 "$data/lotto649-1996-later.csv"; } |
  sed '1294s/.*/1996-06-12,1,14,20,25,31,27,21/' >"$work/expected.csv"
cmp -s "$work/export.csv" "$work/expected.csv" ||
  fail "the export is not the two data files: $(diff "$work/expected.csv" "$work/export.csv" | head -5)"
cmp -s "$draws" "$work/expected.csv" || fail "the draws file is not the two data files"

"$korvalen" --import "$data/lotto649-1996-later.csv" >"$work/out" 2>"$work/err" ||
  fail "the second import exits with $?"
grep -q "^nothing to import: " "$work/out" || fail "the second import says '$(cat "$work/out")'"
cmp -s "$draws" "$work/expected.csv" || fail "the second import changed the draws file"

# The official export and the same draws in the draws-file format.
"$korvalen" --import "$source_dir/tests/data/official-export-sample.csv" --data "$work/official.csv" >/dev/null ||
  fail "the official export is refused"
head -n 31 "$data/lotto649-1996-later.csv" >"$work/first-30.csv"
"$korvalen" --import "$work/first-30.csv" --data "$work/own.csv" >/dev/null ||
  fail "the first 30 later draws are refused"
cmp -s "$work/official.csv" "$work/own.csv" || fail "the official export imports other draws"

# A conflicting draw: exit 1, file and line named, nothing written.
sed '2657s/,19$/,10/' "$data/lotto649-1996-later.csv" >"$work/conflict.csv"
cp "$draws" "$work/before.csv"
"$korvalen" --import "$work/conflict.csv" >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] || fail "the conflicting file exits with $rc"
grep -qF "$work/conflict.csv, line 2657: 2022-05-25 is stored with bonus 19 but the file says 10" \
  "$work/err" || fail "the conflict is reported as '$(cat "$work/err")'"
cmp -s "$draws" "$work/before.csv" || fail "a refused import changed the draws file"
[ "$(ls -A "$(dirname "$draws")")" = "draws.csv" ] || fail "a refused import left files behind"

# The windows on the 4365 draws: frequency chart at the last draw, trend graph from
# January 1, 2020 (index 3750), the skip table since day one, the entry date window.
cat >"$work/script" <<SCRIPT
button 1004
button 1020
shot $work/chart.png
button 1017
button 1013
button 1007
menu 404
menu 404
menu 404
menu 403
menu 402
button 1024
button 1024
button 1024
button 1024
button 1024
button 1024
button 1022
button 1022
button 1020
shot $work/trend.png
button 1017
button 1013
button 1008
menu 106
shot $work/skips.png
button 1013
button 1006
shot $work/entry.png
button 1013
SCRIPT
"$korvalen" --headless "$work/script" 2>"$work/err" || fail "the headless run exits with $?: $(cat "$work/err")"
cmp -s "$draws" "$work/before.csv" || fail "the headless run changed the draws file"
for shot in chart trend skips entry; do
  [ -s "$work/$shot.png" ] || fail "no screenshot of the $shot window"
done
if command -v python3 >/dev/null && [ -s "$work/chart.png" ]; then
  python3 - "$work" "$source_dir" <<'PY' || fail "the frequency chart of 4365 draws"
import sys
sys.path.insert(0, sys.argv[2] + "/tests/scripts")
from pixels import read_png
work, source = sys.argv[1], sys.argv[2]
counts = [0] * 50
for name in ("lotto649-1982-1996.csv", "lotto649-1996-later.csv"):
    for line in open(source + "/data/" + name).read().split("\n")[1:]:
        for n in line.split(",")[1:8] if line else []:
            counts[int(n)] += 1
smallest, largest = min(counts[1:]), max(counts[1:])
scale = 331 / (largest - smallest)
chart = read_png(work + "/chart.png")
purple = (127, 0, 127)
wrong = []
for n in range(1, 50):
    if counts[n] == smallest:
        continue
    x, top = 12 * n + 39, 355 - int((counts[n] - smallest) * scale)
    if chart.at(x, top) != purple or chart.at(x, top - 1) == purple:
        wrong.append(n)
if wrong:
    sys.exit("bars of the wrong height: %s" % wrong)
PY
fi

[ "$failures" -eq 0 ] && echo "import: ok"
exit $((failures > 0))
