#!/usr/bin/env python3
"""Writes a draws file of COUNT valid draws to standard output, for the benchmarks of
reading a long history: the game's schedule (Saturdays from June 12, 1982, Wednesdays too
from September 1985) and seven distinct numbers a draw from a fixed seed.
Usage: make_draws_file.py COUNT"""
import datetime
import random
import sys

WEEKLY_DRAWS = 170  # the first draws were held on Saturdays only


def draw_dates(count):
    day = datetime.date(1982, 6, 12)
    for index in range(count):
        yield day
        saturday = day.weekday() == 5
        day += datetime.timedelta(days=7 if index + 1 < WEEKLY_DRAWS else (4 if saturday else 3))


def main():
    count = int(sys.argv[1])
    rng = random.Random(649)
    out = ["date,n1,n2,n3,n4,n5,n6,bonus"]
    for day in draw_dates(count):
        numbers = rng.sample(range(1, 50), 7)
        out.append(day.isoformat() + "," + ",".join(map(str, sorted(numbers[:6]) + numbers[6:])))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
