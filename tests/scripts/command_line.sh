#!/usr/bin/env bash
# The program's command line end to end: --help, --version, mistakes (exit 2 with one
# line), and a damaged draws file at start-up (a message over the main window and on
# stderr, the file left as it was, the program running on).
# Usage: command_line.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
source "$(dirname "$0")/lib/sandbox.sh"

"$korvalen" --help >"$work/out" 2>&1 || fail "--help exits with $?"
grep -q -- "--headless SCRIPT" "$work/out" || fail "--help does not list --headless"
"$korvalen" --version >"$work/out" 2>&1 || fail "--version exits with $?"
grep -Eq '^korvalen [0-9]+\.[0-9]+' "$work/out" || fail "--version prints '$(cat "$work/out")'"

# Help and version on a standard output that takes nothing: a failure, as for a report.
for args in "--help" "-V" "report --help" "check --help"; do
  # shellcheck disable=SC2086
  "$korvalen" $args >/dev/full 2>"$work/err"
  rc=$?
  [ "$rc" -eq 1 ] || fail "'$args' into a full disk exits with $rc, not 1"
  grep -qx "korvalen: could not write to standard output" "$work/err" ||
    fail "'$args' into a full disk says '$(cat "$work/err")'"
done

# With no display to be found, the desktop start says so in one line and nothing before it
# (the Wayland library would complain of XDG_RUNTIME_DIR first).
for runtime in "" "$XDG_RUNTIME_DIR"; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$runtime" \
    "$korvalen" --data "$work/no-display.csv" >/dev/null 2>"$work/err" </dev/null
  rc=$?
  [ "$rc" -eq 1 ] || fail "without a display (XDG_RUNTIME_DIR='$runtime') the start exits with $rc"
  [ "$(cat "$work/err")" = "korvalen: no display found (try --headless SCRIPT)" ] ||
    fail "without a display (XDG_RUNTIME_DIR='$runtime') the start says '$(cat "$work/err")'"
done

# SDL and the libraries it brings are mapped only when the desktop window opens; libcurl
# and libarchive only when a download starts.
printf 'shot %s\n' "$work/sdl-shot.png" >"$work/sdl-script"
for args in "--version" "--help" "--headless $work/sdl-script --data $work/sdl.csv" \
  "--export $work/sdl-export.csv --data $work/sdl.csv"; do
  # shellcheck disable=SC2086
  LD_DEBUG=files "$korvalen" $args >/dev/null 2>"$work/loaded" </dev/null
  grep -qi "file=.*libSDL" "$work/loaded" && fail "'$args' loads SDL"
  grep -qiE "file=.*lib(curl|archive)" "$work/loaded" && fail "'$args' loads libcurl or libarchive"
  grep -q "file=" "$work/loaded" || fail "'$args': LD_DEBUG listed nothing to check"
done

# A headless run at --scale N shoots frames N times as large.
printf 'shot %s\nshot-window %s\n' "$work/s3.png" "$work/s3w.png" >"$work/s3-script"
"$korvalen" --headless "$work/s3-script" --scale 3 --data "$work/s3.csv" || fail "--scale 3 headless exits with $?"
python3 - "$work" "$source_dir" <<'PY' || fail "the shots at --scale 3"
import sys
sys.path.insert(0, sys.argv[2] + "/tests/scripts")
from pixels import read_png
w = sys.argv[1]
sizes = [(p.width, p.height) for p in (read_png(w + "/s3.png"), read_png(w + "/s3w.png"))]
if sizes != [(1920, 1320), (1920, 1380)]:
    sys.exit(f"sizes {sizes}")
PY

for args in "--frobnicate" "--scale 0" "--data" "stray"; do
  # shellcheck disable=SC2086
  "$korvalen" $args >"$work/out" 2>"$work/err" </dev/null
  rc=$?
  [ "$rc" -eq 2 ] || fail "'$args' exits with $rc, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$args' does not give one line: $(cat "$work/err")"
  [ -s "$work/out" ] && fail "'$args' writes to standard output"
done

# The check of a ticket: the latest draw's own numbers hit it once, a bad ticket is one line.
"$korvalen" check 1 3 6 11 27 47 --format json --data "$work/none.csv" >"$work/out" 2>"$work/err" ||
  fail "check exits with $?: $(cat "$work/err")"
grep -q '"classes":{"6":1,' "$work/out" || fail "check prints '$(cat "$work/out")'"
"$korvalen" check 1 3 6 11 27 >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" -eq 2 ] || fail "a ticket of five numbers exits with $rc, not 2"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "a bad ticket does not give one line: $(cat "$work/err")"
[ -s "$work/out" ] && fail "a bad ticket writes to standard output"

"$korvalen" --headless "$work/no-such-script" 2>"$work/err"
[ $? -eq 1 ] || fail "a missing script does not exit with 1"

# A damaged draws file: the message is shown (and written to stderr), OK takes it away,
# the run goes on and the file stays whole; the run ends with 1, as one that could not
# read its draws.
printf 'date,n1,n2,n3,n4,n5,n6,bonus\n1982-06-12,1,2,3,4,5,50,7\n' >"$work/draws.csv"
cp "$work/draws.csv" "$work/draws.orig"
printf 'shot %s\nbutton 1\nshot %s\n' "$work/message.png" "$work/main.png" |
  "$korvalen" --headless - --data "$work/draws.csv" 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] || fail "the run with a damaged file exits with $rc, not 1: $(cat "$work/err")"
grep -qx "korvalen: Draws File: The draws file $work/draws.csv is damaged at line 2: 50 is not a number from 1 to 49. Korvalen starts from its built-in draws; the file is kept and will be moved aside before the first save." "$work/err" ||
  fail "the damaged-file message is not on stderr: $(cat "$work/err")"
[ -s "$work/main.png" ] || fail "the run did not go on after the message"
printf 'shot %s\n' "$work/plain.png" | "$korvalen" --headless - --data "$work/none.csv" ||
  fail "the run without a draws file fails"
cmp -s "$work/draws.csv" "$work/draws.orig" || fail "the damaged draws file was changed"
[ -e "$work/none.csv" ] && fail "a run that saved nothing wrote a draws file"
if command -v python3 >/dev/null; then
  python3 - "$work" "$source_dir" <<'PY' || fail "the damaged-file message"
import sys
sys.path.insert(0, sys.argv[2] + "/tests/scripts")
from pixels import read_png
w = sys.argv[1]
plain, message, main = (read_png(w + f) for f in ("/plain.png", "/message.png", "/main.png"))
if message.differences(plain) < 500:
    sys.exit("no message box over the main window")
if main.differences(plain) != 0:
    sys.exit("OK does not close the message box")
PY
fi

[ "$failures" -eq 0 ] && echo "command line: ok"
exit $((failures > 0))
