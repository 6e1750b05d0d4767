#!/usr/bin/env python3
"""Writes the draw tables built into the program from CSVs of published results.

Run once when a table changes; the build itself never reads the CSVs:

    tools/make_builtin_table.py data/lotto649-1982-1996.csv > core/BuiltInArchive.cpp
    tools/make_builtin_table.py --carried data/lotto649-1996-later.csv \\
        data/lotto649-2025-2026.csv > core/CarriedDrawsTable.cpp

Each CSV has the header date,n1,n2,n3,n4,n5,n6,bonus and one draw per line, oldest first.
The built-in history is the 1345 draws from the game's first one. The carried draws are
the published results after it, which the program adds only when the user asks; the
files given are read one after the other and must continue the schedule without a gap.
Published results list the six numbers sorted; the program's built-in table keeps one
record in the order it was entered (record 1293, June 12, 1996), so that record is
rewritten here.
"""
import csv
import datetime
import sys

BUILT_IN_COUNT = 1345
CARRIED_COUNT = 3120
# Record number (1-based) -> the numbers as the table stores them.
STORED_ORDER = {1293: ("1996-06-12", [1, 14, 20, 25, 31, 27, 21])}


def draw_dates(count):
    """The game's schedule: Saturdays to 1985-09-07, then Wednesday and Saturday."""
    day = datetime.date(1982, 6, 12)
    last_weekly = datetime.date(1985, 9, 7)
    for _ in range(count):
        yield day
        if day < last_weekly:
            day += datetime.timedelta(days=7)
        elif day.weekday() == 5:  # Saturday -> Wednesday
            day += datetime.timedelta(days=4)
        else:  # Wednesday -> Saturday
            day += datetime.timedelta(days=3)


def read_csv(path):
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    if rows[0] != ["date", "n1", "n2", "n3", "n4", "n5", "n6", "bonus"]:
        sys.exit(f"{path}: unexpected header {rows[0]}")
    return [(path, row[0], [int(n) for n in row[1:]]) for row in rows[1:]]


def check_draws(draws, first_record):
    """Each draw on the schedule from record first_record (1-based), seven distinct 1..49."""
    dates = list(draw_dates(first_record - 1 + len(draws)))[first_record - 1:]
    for number, ((path, date, numbers), expected) in enumerate(zip(draws, dates), first_record):
        if date != expected.isoformat():
            sys.exit(f"{path}: record {number} is dated {date}, expected {expected}")
        if len(numbers) != 7 or len(set(numbers)) != 7 or not all(1 <= n <= 49 for n in numbers):
            sys.exit(f"{path}: record {number} does not hold seven distinct numbers 1..49")


def built_in_draws(path):
    draws = read_csv(path)
    if len(draws) != BUILT_IN_COUNT:
        sys.exit(f"{path}: {len(draws)} draws, expected {BUILT_IN_COUNT}")
    check_draws(draws, 1)
    for number, (date, numbers) in STORED_ORDER.items():
        if draws[number - 1][1] != date or sorted(draws[number - 1][2]) != sorted(numbers):
            sys.exit(f"{path}: record {number} is not the draw of {date}")
        draws[number - 1] = (path, date, numbers)
    return [(date, numbers) for _, date, numbers in draws]


def carried_draws(paths):
    draws = [draw for path in paths for draw in read_csv(path)]
    if len(draws) != CARRIED_COUNT:
        sys.exit(f"{' + '.join(paths)}: {len(draws)} draws, expected {CARRIED_COUNT}")
    check_draws(draws, BUILT_IN_COUNT + 1)
    return [(date, numbers) for _, date, numbers in draws]


def write_rows(out, array, draws):
    out.write(f"constexpr std::uint8_t {array}[{len(draws)}][kNumbersPerDraw] = {{\n")
    for date, numbers in draws:
        cells = ", ".join(f"{n:2d}" for n in numbers)
        out.write(f"    {{{cells}}},  // {date}\n")
    out.write("};\n\n")


def write_accessor(out, function, array):
    out.write(f"const std::vector<DrawRecord>& {function}() {{\n")
    out.write("  static const std::vector<DrawRecord> archive = [] {\n")
    out.write("    std::vector<DrawRecord> records;\n")
    out.write(f"    records.reserve(std::size({array}));\n")
    out.write(f"    for (const auto& row : {array}) {{\n")
    out.write("      DrawRecord record;\n")
    out.write("      for (int j = 1; j <= kNumbersPerDraw; ++j) record.at(j) = row[j - 1];\n")
    out.write("      records.push_back(record);\n")
    out.write("    }\n")
    out.write("    return records;\n")
    out.write("  }();\n")
    out.write("  return archive;\n")
    out.write("}\n\n")


def write_table(out, comment, header, array, function, draws):
    for line in comment:
        out.write(f"// {line}\n")
    out.write('#include <iterator>\n\n')
    out.write(f'#include "{header}"\n\n')
    out.write("namespace kv::core {\n\n")
    out.write("namespace {\n\n")
    write_rows(out, array, draws)
    out.write("}  // namespace\n\n")
    write_accessor(out, function, array)
    out.write("}  // namespace kv::core\n")


def main():
    args = sys.argv[1:]
    if len(args) == 1 and not args[0].startswith("-"):
        write_table(sys.stdout, [
            "The built-in draw history: every published result from June 12, 1982 to",
            "December 11, 1996, oldest first, in stored order (generated by",
            "tools/make_builtin_table.py; regenerate rather than edit by hand).",
        ], "core/DrawHistory.h", "kBuiltInDraws", "builtInArchive", built_in_draws(args[0]))
    elif len(args) >= 2 and args[0] == "--carried":
        write_table(sys.stdout, [
            "The published results carried beyond the built-in history: every draw from",
            "December 14, 1996 to November 4, 2026, oldest first, numbers as published",
            "(generated by tools/make_builtin_table.py --carried; regenerate rather than",
            "edit by hand; the sources of the numbers are in data/SOURCES.md).",
        ], "core/CarriedDraws.h", "kCarriedDraws", "carriedDraws", carried_draws(args[1:]))
    else:
        sys.exit("usage: make_builtin_table.py RESULTS.csv > core/BuiltInArchive.cpp\n"
                 "       make_builtin_table.py --carried LATER.csv [MORE.csv...]"
                 " > core/CarriedDrawsTable.cpp")


if __name__ == "__main__":
    main()
