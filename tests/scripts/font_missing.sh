#!/usr/bin/env bash
# The program on a machine that has only the basic DejaVu faces (fonts-dejavu-core):
# every mode that draws refuses to start with another face, exits with 1 and names the
# face and the package to install, in one line; with the condensed bold face present
# the same fontconfig setup draws, and once it is removed again the program refuses again.
# Usage: font_missing.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
dejavu=/usr/share/fonts/truetype/dejavu
# The files of fonts-dejavu-core whose family is DejaVu Sans (or DejaVu Sans Mono).
core_faces=(DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf)
for face in "${core_faces[@]}" DejaVuSansCondensed-Bold.ttf; do
  [ -r "$dejavu/$face" ] || { echo "$dejavu/$face is missing"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_RUNTIME_DIR" "$work/fonts"
unset DISPLAY WAYLAND_DISPLAY
failures=0
fail() { echo "FAULT: $*"; failures=$((failures + 1)); }

for face in "${core_faces[@]}"; do cp "$dejavu/$face" "$work/fonts/"; done
# Only this folder of fonts: no system configuration, no user fonts.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/fontconfig-cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf
printf 'shot %s\n' "$work/main.png" >"$work/script"

expect_refusal() {  # what: a description; the rest: the arguments of the run
  local what=$1
  shift
  "$korvalen" "$@" >"$work/out" 2>"$work/err" </dev/null
  local rc=$?
  [ "$rc" -eq 1 ] || fail "$what exits with $rc, not 1: $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what does not say it in one line: $(cat "$work/err")"
  grep -q "DejaVu Sans Condensed Bold" "$work/err" || fail "$what does not name the face: $(cat "$work/err")"
  grep -q "fonts-dejavu-extra" "$work/err" || fail "$what does not name the package: $(cat "$work/err")"
}
expect_refusal "the headless program" --headless "$work/script" --data "$work/draws.csv"
[ -e "$work/main.png" ] && fail "the headless program drew with another face"
expect_refusal "the desktop program" --data "$work/draws.csv"
[ -e "$work/draws.csv" ] && fail "a refused start wrote a draws file"

# Commands that draw nothing need no font.
"$korvalen" --export - >/dev/null 2>"$work/err" || fail "--export needs the font: $(cat "$work/err")"

# The same setup with the condensed bold face added draws the main window.
cp "$dejavu/DejaVuSansCondensed-Bold.ttf" "$work/fonts/"
"$korvalen" --headless "$work/script" --data "$work/draws.csv" 2>"$work/err" ||
  fail "the program does not run with the face present: $(cat "$work/err")"
[ -s "$work/main.png" ] || fail "no screenshot with the face present"

# The face removed again after a run that found it: the remembered face file does not
# stand in for the face.
rm "$work/fonts/DejaVuSansCondensed-Bold.ttf" "$work/main.png"
expect_refusal "the headless program after the face was removed" \
  --headless "$work/script" --data "$work/draws.csv"
[ -e "$work/main.png" ] && fail "the headless program drew after the face was removed"

[ "$failures" -eq 0 ] && echo "font missing: ok"
exit $((failures > 0))
