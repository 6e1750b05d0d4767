#!/usr/bin/env python3
"""Proves the smallest size of a wheel on a small pool, for the README's table of wheel sizes:
an integer program with one 0/1 variable for each of the pool's lines and one constraint for
each m-subset (some line holding t of its numbers), solved to optimality by CBC (Debian
package coinor-cbc, which only this script needs). Prints the size CBC proves smallest, or
the best size and bound it reached within the time, and checks the lines it gives.
Usage: smallest_wheel.py POOL_SIZE TifM [SECONDS]   (for example: 9 4if4 600)"""
import itertools
import os
import re
import subprocess
import sys
import tempfile

LINE = 6


def covered(line, subset, t):
    return len(line & subset) >= t


def main():
    pool = int(sys.argv[1])
    t, m = (int(x) for x in re.fullmatch(r"(\d)if(\d)", sys.argv[2]).groups())
    seconds = sys.argv[3] if len(sys.argv) > 3 else "600"
    lines = [frozenset(c) for c in itertools.combinations(range(1, pool + 1), LINE)]
    subsets = [frozenset(c) for c in itertools.combinations(range(1, pool + 1), m)]
    with tempfile.TemporaryDirectory() as work:
        program, solution = os.path.join(work, "wheel.lp"), os.path.join(work, "wheel.sol")
        with open(program, "w") as out:
            out.write("Minimize\n lines: " + " + ".join(f"x{i}" for i in range(len(lines))) + "\nSubject To\n")
            for j, subset in enumerate(subsets):
                terms = " + ".join(f"x{i}" for i, line in enumerate(lines) if covered(line, subset, t))
                out.write(f" s{j}: {terms} >= 1\n")
            out.write("Binary\n " + " ".join(f"x{i}" for i in range(len(lines))) + "\nEnd\n")
        run = subprocess.run(["cbc", program, "sec", seconds, "solve", "solu", solution],
                             capture_output=True, text=True, check=True)
        result = next((l for l in run.stdout.splitlines() if l.startswith("Result - ")), "Result - none")
        bound = next((l for l in run.stdout.splitlines() if l.startswith("Lower bound:")), "")
        chosen = []
        with open(solution) as answer:
            for row in answer:
                fields = row.split()
                if len(fields) >= 3 and fields[1].startswith("x") and float(fields[2]) > 0.5:
                    chosen.append(lines[int(fields[1][1:])])
    proven = all(any(covered(line, subset, t) for line in chosen) for subset in subsets)
    print(f"{pool} numbers, {t} if {m}: {len(chosen)} lines ({'checked' if proven else 'NOT A WHEEL'}); "
          f"{result[len('Result - '):]}" + (f"; {bound}" if bound else ""))
    for line in chosen:
        print(",".join(map(str, sorted(line))))
    return 0 if proven else 1


if __name__ == "__main__":
    sys.exit(main())
