#!/usr/bin/env python3
"""Writes the results files the download tests serve, into the folder OUT, from the draws
files of tests/data: the lottery's zip of the official export (with rows of another product
and extra draws of SEQUENCE NUMBER 1 among the main ones), and zips that must be refused.

Usage: results_zips.py LATER_DRAWS_CSV OUT"""
import csv
import io
import sys
import zipfile

later, out = sys.argv[1:3]
HEADER = ("PRODUCT,DRAW NUMBER,SEQUENCE NUMBER,DRAW DATE,NUMBER DRAWN 1,NUMBER DRAWN 2,"
          "NUMBER DRAWN 3,NUMBER DRAWN 4,NUMBER DRAWN 5,NUMBER DRAWN 6,BONUS NUMBER\r\n")


def official(rows):
    text = io.StringIO()
    text.write(HEADER)
    for i, r in enumerate(rows):
        draw = 1346 + i
        text.write('"649","%d","0","%s",%s\r\n' % (draw, r[0], ",".join('"%s"' % n for n in r[1:])))
        if i % 50 == 0:  # an extra draw of the day and a row of another game
            text.write('"649","%d","1","%s","1","2","3","4","5","6","7"\r\n' % (draw, r[0]))
            text.write('"BC49","%d","0","%s","8","9","10","11","12","13","14"\r\n' % (draw, r[0]))
    return text.getvalue()


def write_zip(name, members, compression=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile("%s/%s" % (out, name), "w", compression) as z:
        for member, data in members:
            z.writestr(member, data)


with open(later) as f:
    rows = list(csv.reader(f))[1:]
good = official(rows)
write_zip("649.zip", [("649.csv", good)])
with open("%s/649.csv" % out, "w", newline="") as f:
    f.write(good)
write_zip("two.zip", [("649.csv", good), ("old/649.csv", good)])
write_zip("none.zip", [("readme.txt", "no results here\n")])
# 100 MiB that deflate into about 100 KiB.
write_zip("bomb.zip", [("649.csv", HEADER + "0" * (100 * 1024 * 1024))])
whole = open("%s/649.zip" % out, "rb").read()
with open("%s/truncated.zip" % out, "wb") as f:
    f.write(whole[: len(whole) // 2])
damaged = bytearray(whole)
for i in range(200, 400):
    damaged[i] ^= 0x5A
with open("%s/damaged.zip" % out, "wb") as f:
    f.write(damaged)
# 2022-05-25 with bonus 10 where the draws hold 19.
conflict = good.replace('"2022-05-25","14","15","22","35","36","47","19"', '"2022-05-25","14","15","22","35","36","47","10"')
assert conflict != good
write_zip("conflict.zip", [("649.csv", conflict)])
