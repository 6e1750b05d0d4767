#!/usr/bin/env bash
# The main window as the headless program shows it: grey background, the logo at
# (255, 60), the eleven buttons, the menu bar above the client area in shot-window, and
# the same picture again after a function window has been opened and left.
# Usage: headless_main.sh KORVALEN_BINARY SOURCE_DIR
set -euo pipefail
korvalen=$1
source_dir=$2
command -v python3 >/dev/null || { echo "python3 is needed to read the screenshots"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No draws file of the user is read or written.
export HOME=$work/home XDG_DATA_HOME=$work/data

cat >"$work/script" <<SCRIPT
shot $work/main.png
shot-window $work/window.png
button 1000
shot $work/frequency.png
button 1013
shot $work/back.png
SCRIPT
"$korvalen" --headless "$work/script" --data "$work/draws.csv"

python3 - "$work" "$source_dir" <<'PY'
import sys
sys.path.insert(0, sys.argv[2] + "/tests/scripts")
from pixels import read_png

work, source = sys.argv[1], sys.argv[2]
grey, black, white = (192, 192, 192), (0, 0, 0), (255, 255, 255)
faults = []

def check(ok, what):
    if not ok:
        faults.append(what)

main = read_png(work + "/main.png")
check((main.width, main.height) == (640, 440), "the client area is 640 x 440")
for x, y in [(0, 0), (639, 0), (5, 250), (634, 250), (320, 30), (200, 120), (639, 439)]:
    check(main.at(x, y) == grey, "grey background at (%d, %d)" % (x, y))

logo = read_png(source + "/resources/logo.png")
check(main.crop(255, 60, logo.width, logo.height).differences(logo) == 0,
      "the logo unchanged at (255, 60)")

buttons = [(10, 260, 229, 35), (30, 295, 229, 35), (50, 330, 229, 35), (70, 365, 229, 35),
           (90, 400, 229, 35), (399, 260, 229, 35), (379, 295, 229, 35), (359, 330, 229, 35),
           (339, 365, 229, 35), (319, 400, 229, 35), (259, 260, 120, 70)]
for x, y, w, h in buttons:
    name = "button at (%d, %d)" % (x, y)
    for px, py in [(x + w // 2, y), (x, y + h // 2), (x + w - 1, y + h // 2), (x + w // 2, y + h - 1)]:
        check(main.at(px, py) == black, name + ": black frame at (%d, %d)" % (px, py))
    caption = [main.at(px, py) for py in range(y + 5, y + h - 5) for px in range(x + 5, x + w - 5)]
    check(any(c[0] < 100 for c in caption), name + ": a caption is written on it")

window = read_png(work + "/window.png")
bar = window.height - 440
check(16 <= bar <= 24, "shot-window adds a menu bar of 16..24 rows, not %d" % bar)
if bar > 0:
    check(window.crop(0, bar, 640, 440).differences(main) == 0,
          "the client area lies unchanged under the menu bar")
    check(window.at(320, bar // 2) == white, "the menu bar is white")
    band = lambda x0, x1: [window.at(x, y) for y in range(bar) for x in range(x0, x1)]
    check(black in band(0, 60), "'About' at the left end of the menu bar")
    check(black in band(580, 640), "'Help' at the right end of the menu bar")

check(read_png(work + "/frequency.png").differences(main) > 1000,
      "the frequency analyzer covers the main window")
check(read_png(work + "/back.png").differences(main) == 0,
      "after Exit the main window looks as it did")

for f in faults:
    print("FAULT:", f)
sys.exit(1 if faults else 0)
PY
echo "main window: ok"
