# Sourced by the bench scripts: whole processes compared by their CPU time.

# The CPU milliseconds of one run of the command and its children.
measure() {
  perf stat -x, -e task-clock -- "$@" 2>&1 >/dev/null | awk -F, '/task-clock/ { print $1 }'
}

# The median of the numbers in a file, one a line.
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The counts of the numbers 1..49 in the last 208 draws of a draws file, as awk gives them:
# the line a script runs as the awk side of a comparison.
awk_counts_line() {
  printf '%s\n' "tail -n 208 \"$1\" | awk -F, '{ for (i = 2; i <= 8; i++) c[\$i]++ } END { for (n = 1; n <= 49; n++) print n, c[n] }'"
}
