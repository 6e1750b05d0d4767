#!/usr/bin/env python3
"""Proves the smallest size of a wheel on a small pool, for the README's table of wheel sizes:
an integer program with one 0/1 variable for each of the pool's lines and one constraint for
each m-subset (some line holding t of its numbers), solved to optimality by CBC (Debian
package coinor-cbc, which only this script needs). Prints the size CBC proves smallest, or
the best size and bound it reached within the time, and checks the lines it gives.
With --line-size K the lines hold K numbers: the lines of a wheel "t if t" that hold one
number x, x taken away, are a wheel "t-1 if t-1" of lines of 5 on the other numbers, so the
smallest of those, times the pool size over 6, bounds the wheel from below.
Usage: smallest_wheel.py POOL_SIZE TifM [SECONDS] [--line-size K]   (for example: 9 4if4 600)"""
import itertools
import os
import re
import subprocess
import sys
import tempfile


def covered(line, subset, t):
    return len(line & subset) >= t


def main():
    args = sys.argv[1:]
    size = 6
    if "--line-size" in args:
        at = args.index("--line-size")
        size = int(args[at + 1])
        del args[at:at + 2]
    pool = int(args[0])
    t, m = (int(x) for x in re.fullmatch(r"(\d)if(\d)", args[1]).groups())
    seconds = args[2] if len(args) > 2 else "600"
    lines = [frozenset(c) for c in itertools.combinations(range(1, pool + 1), size)]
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
    print(f"{pool} numbers, {t} if {m}, lines of {size}: {len(chosen)} lines ({'checked' if proven else 'NOT A WHEEL'}); "
          f"{result[len('Result - '):]}" + (f"; {bound}" if bound else ""))
    for line in chosen:
        print(",".join(map(str, sorted(line))))
    return 0 if proven else 1


if __name__ == "__main__":
    sys.exit(main())
