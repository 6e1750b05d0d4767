#!/usr/bin/env bash
# A one-shot head-less run against its floor: the instructions (callgrind) of `korvalen
# --headless` opening the frequency analyzer and writing one shot, beside those of
# korvalen_floor (bench/floor/), which loads the same face and writes that frame as PNG with
# libpng at zlib level 2 and no row filter. Then the same run as a whole process beside
# `tail | awk | gnuplot` drawing a chart of the same counts to a PNG of the same size
# (when gnuplot is installed): medians of their CPU time over alternating runs.
# Usage: bench/startup_instructions.sh BUILD_DIR [RUNS]   (valgrind, perf, python3, fc-match)
set -euo pipefail
build="$(realpath "${1:?usage: startup_instructions.sh BUILD_DIR [RUNS]}")"
runs="${2:-30}"
korvalen="$build/app/korvalen"
floor="$build/bench/korvalen_floor"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/cpu_time.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache" HOME="$work"

python3 "$here/make_draws_file.py" 1345 >"$work/draws.csv"
printf 'button 1000\nshot %s\n' "$work/shot.png" >"$work/script"
run=("$korvalen" --headless "$work/script" --data "$work/draws.csv")
"${run[@]}"  # the first run remembers the face's file, as a user's second run finds it
face="$(fc-match -f '%{file}' 'DejaVu Sans Condensed:style=Bold')"
"$floor" --to-rgb "$work/shot.png" "$work/frame.rgb"
floorRun=("$floor" "$face" "$work/frame.rgb" "$work/floor.png")

instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" "$@" >/dev/null 2>"$work/valgrind.log"
  sed -n 's/^totals: //p' "$work/callgrind"
}
program="$(instructions "${run[@]}")"
least="$(instructions "${floorRun[@]}")"
echo "one-shot head-less run: $program instructions"
echo "floor program:          $least instructions"
awk -v a="$program" -v b="$least" 'BEGIN { printf "ratio: %.2f\n", a / b }'

command -v gnuplot >/dev/null || { echo "gnuplot is not installed: no whole-process comparison"; exit 0; }
{
  printf '%s |\n' "$(awk_counts_line "$work/draws.csv")"
  cat <<GNUPLOT
  gnuplot -e "set terminal png size 640,440; set output '$work/gnuplot.png'; set style fill solid; plot '-' using 1:2 with boxes notitle"
GNUPLOT
} >"$work/gnuplot.sh"
: >"$work/a"
: >"$work/b"
for ((i = 0; i < runs; i++)); do
  measure "${run[@]}" >>"$work/a"
  measure sh "$work/gnuplot.sh" >>"$work/b"
done
a="$(median "$work/a")"
b="$(median "$work/b")"
echo "one-shot head-less run: median CPU $a ms over $runs runs"
echo "tail | awk | gnuplot:   median CPU $b ms"
awk -v a="$a" -v b="$b" 'BEGIN { printf "gnuplot / korvalen: %.1f\n", b / a }'
