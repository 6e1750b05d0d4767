#!/usr/bin/env bash
# The cost of reading one line of a draws file, in instructions: callgrind counts the reader
# (parseDrawsFile and all it calls) in `korvalen report frequency` on draws files of 1,345
# and 12,000 draws, and the difference divided by the lines between them is a line's cost,
# whatever the run spends besides. Then the whole report beside `tail | awk` counting the
# same 208 draws, as whole processes: medians of their CPU time over alternating runs.
# Usage: bench/reader_instructions.sh BUILD_DIR [RUNS]   (valgrind, perf, python3)
set -euo pipefail
korvalen="$(realpath "${1:?usage: reader_instructions.sh BUILD_DIR [RUNS]}")/app/korvalen"
runs="${2:-30}"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/cpu_time.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

declare -A total
for draws in 1345 12000; do
  python3 "$here/make_draws_file.py" "$draws" >"$work/draws-$draws.csv"
  valgrind --tool=callgrind --toggle-collect='kv::core::parseDrawsFile*' \
    --callgrind-out-file="$work/callgrind-$draws" \
    "$korvalen" report frequency --data "$work/draws-$draws.csv" >/dev/null 2>"$work/valgrind.log"
  total[$draws]="$(sed -n 's/^totals: //p' "$work/callgrind-$draws")"
  echo "reading $draws draws: ${total[$draws]} instructions"
done
echo "per line: $(((total[12000] - total[1345]) / (12000 - 1345))) instructions"

# The same counts with awk: the last 208 draws (two years), bonus included.
file="$work/draws-12000.csv"
awk_counts_line "$file" >"$work/awk.sh"
: >"$work/a"
: >"$work/b"
for ((i = 0; i < runs; i++)); do
  measure "$korvalen" report frequency --data "$file" >>"$work/a"
  measure sh "$work/awk.sh" >>"$work/b"
done
echo "report frequency, 12,000 draws: median CPU $(median "$work/a") ms over $runs runs"
echo "tail -n 208 | awk:              median CPU $(median "$work/b") ms"
