#!/usr/bin/env bash
# The fair-draw reports of the built program against the draws counted here, in python
# from the data files the history is made from, on the built-in history and on the history
# brought up to date: the 49 counts, the chi-square and its p to 1e-9 (`report expected
# --period all --bonus excluded`), the make-up classes with their exact combination
# counts, and the pairs and triples drawn most often.
# Usage: report_fair_draw.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
source "$(dirname "$0")/lib/sandbox.sh"
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }

data=$source_dir/data
"$korvalen" --import "$data/lotto649-1996-later.csv" --data "$work/later.csv" \
  >/dev/null 2>"$work/err" ||
  { echo "FAULT: the import exits with $?: $(cat "$work/err")"; exit 1; }

# Each report over the whole history into DIR. The make-up is of the six regular numbers:
# that report takes no --bonus.
reports() {
  local dir=$1
  shift
  mkdir -p "$dir"
  for args in "expected --bonus excluded" "statistics" "pairs --bonus excluded"; do
    # shellcheck disable=SC2086
    "$korvalen" report $args --period all --format json "$@" \
      >"$dir/${args%% *}.json" 2>"$work/err" ||
      { echo "FAULT: report $args $* exits with $?: $(cat "$work/err")"; exit 1; }
  done
}
reports "$work/built-in"
reports "$work/later" --data "$work/later.csv"

python3 - "$data" "$work" <<'PY'
import csv, itertools, json, math, sys

data, work = sys.argv[1], sys.argv[2]
def read(name):
    rows = csv.reader(open(data + "/" + name))
    return [[int(v) for v in row[1:7]] for row in rows if row[0] != "date"]
built_in = read("lotto649-1982-1996.csv")
faults = []

def check(ok, what):
    if not ok:
        faults.append(what)

def close(a, b):
    return abs(a - b) <= 1e-9 * max(1.0, abs(b))

def check_reports(label, draws, directory, last):
    at = label + ": "
    # Observed and expected: the counts, and X^2 = 49 48 sum (O - E)^2 / (n k (49 - k))
    # with its upper tail for 48 degrees of freedom, a finite Poisson sum for an even
    # number of them.
    r = json.load(open(directory + "/expected.json"))
    n, k = len(draws), 6
    counts = [sum(d.count(number) for d in draws) for number in range(1, 50)]
    e = n * k / 49
    chi2 = 49 * 48 * sum((o - e) ** 2 for o in counts) / (n * k * (49 - k))
    p = math.exp(-chi2 / 2) * sum((chi2 / 2) ** i / math.factorial(i) for i in range(24))
    check((r["kind"], r["draws"], r["first"], r["last"]) == ("expected", n, "1982-06-12", last),
          at + "the period %s" % r)
    check(r["counts"] == counts,
          at + "expected: counts %s, counted %s" % (r["counts"], counts))
    check(close(r["expected"], e), at + "expected: E %r, worked out %r" % (r["expected"], e))
    check(close(r["chi2"], chi2), at + "expected: chi2 %r, worked out %r" % (r["chi2"], chi2))
    check(close(r["p"], p), at + "expected: p %r, worked out %r" % (r["p"], p))
    low, high = r["band"]
    check(r["outside"] == [c < low or c > high for c in counts],
          at + "expected: the outside marks")

    # Draw statistics: every set of six classified by the same rules gives the combination
    # counts (checked by the core tests); here each set of classes covers C(49, 6) and the
    # draws counted by their class.
    r = json.load(open(directory + "/statistics.json"))
    def sum_band(s):
        return 0 if s < 100 else 6 if s >= 200 else (s - 100) // 20 + 1
    def neighbours(d):
        d = sorted(d)
        return min(3, sum(b == a + 1 for a, b in zip(d, d[1:])))
    rules = {
        "Odd Numbers": lambda d: str(sum(x % 2 for x in d)),
        "Low Numbers (1-24)": lambda d: str(sum(x <= 24 for x in d)),
        "Sum of the Six": lambda d: ["21-99", "100-119", "120-139", "140-159", "160-179",
                                     "180-199", "200-279"][sum_band(sum(d))],
        "Consecutive Pairs": lambda d: ["0", "1", "2", "3+"][neighbours(d)],
        "Tens Spanned": lambda d: str(len({x // 10 for x in d})),
    }
    for makeup, rule in rules.items():
        classes = [c for c in r["classes"] if c["makeup"] == makeup]
        check(sum(c["combinations"] for c in classes) == math.comb(49, 6),
              at + makeup + ": combinations")
        drawn = {c["class"]: 0 for c in classes}
        for d in draws:
            drawn[rule(d)] += 1
        check([c["drawn"] for c in classes] == list(drawn.values()),
              at + makeup + ": drawn %s" % drawn)
        for c in classes:
            check(close(c["fair"], c["combinations"] * n / math.comb(49, 6)),
                  at + makeup + ": fair " + c["class"])

    # Pairs and triples: counted over every pair and triple, most often first, ties in the
    # order of their numbers.
    r = json.load(open(directory + "/pairs.json"))
    for size, key, keep in ((2, "pairs", 20), (3, "triples", 10)):
        together = {}
        for d in draws:
            for c in itertools.combinations(sorted(d), size):
                together[c] = together.get(c, 0) + 1
        ranked = sorted(itertools.combinations(range(1, 50), size),
                        key=lambda c: -together.get(c, 0))
        want = [{"numbers": list(c), "count": together.get(c, 0)} for c in ranked[:keep]]
        check(r[key] == want, at + key + ": %s, counted %s" % (r[key][:3], want[:3]))
    check(close(r["pairExpected"], n * 30 / 2352), at + "pairs: the expectation of a pair")
    check(close(r["tripleExpected"], n * 120 / 110544), at + "pairs: the expectation of a triple")


check_reports("built-in history", built_in, work + "/built-in", "1996-12-11")
check_reports("history brought up to date", built_in + read("lotto649-1996-later.csv"),
              work + "/later", "2025-11-19")

for f in faults:
    print("FAULT: " + f)
sys.exit(1 if faults else 0)
PY
status=$?
[ "$status" -eq 0 ] && echo "report_fair_draw: ok"
exit "$status"
