#!/usr/bin/env bash
# The pictures in resources/ are the ones tools/make_pictures.py draws: the logo, the
# 32 x 32 icon and the icon theme at every size, byte for byte, so none of them drifts from
# the tool that makes them. The theme's 32 px icon is the program's icon with a
# see-through ground.
# Usage: pictures.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
source_dir=$2
command -v python3 >/dev/null || { echo "skipped: python3 is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAULT: $*"; failures=$((failures + 1)); }

mkdir "$work/out"
python3 "$source_dir/tools/make_pictures.py" "$work/out" || fail "make_pictures.py fails"
(cd "$work/out" && find . -type f | sort) >"$work/made"
(cd "$source_dir/resources" && find . -type f \( -name '*.png' -o -name '*.svg' \) | sort) >"$work/kept"
diff "$work/made" "$work/kept" >"$work/diff" || fail "other pictures than the tool makes: $(cat "$work/diff")"
while read -r file; do
  cmp -s "$work/out/$file" "$source_dir/resources/$file" || fail "$file is not what the tool draws now"
done <"$work/made"
python3 - "$source_dir" <<'PY' || fail "the theme's 32 px icon"
import sys
sys.path.insert(0, sys.argv[1] + "/tests/scripts")
from pixels import read_png
program, theme = (read_png(sys.argv[1] + "/resources/" + f) for f in ("icon.png", "icons/korvalen-32.png"))
if program.differences(theme):
    sys.exit("the theme's 32 px icon is not the program's icon")
PY

[ "$failures" -eq 0 ] && echo "pictures: ok"
exit $((failures > 0))
