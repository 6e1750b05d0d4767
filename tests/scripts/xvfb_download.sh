#!/usr/bin/env bash
# The real desktop window's download from a slow HTTPS server of its own on 127.0.0.1: the
# Draws menu's "Download Latest Results..." shows the progress box while the window goes on
# repainting it, Cancel stops the transfer and brings back the main window exactly as the
# headless program draws it, "Exit Program" then ends it with code 0, and the draws file is
# byte for byte as it was, with nothing written beside it. Skips (exit 77) when Xvfb, xdotool, xwd, python3 or openssl is missing.
# Usage: xvfb_download.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
for tool in Xvfb xdotool xwd python3 openssl; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid="" korvalen_pid=""
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/https_fixtures.sh"
cleanup() {
  [ -n "$korvalen_pid" ] && kill "$korvalen_pid" 2>/dev/null && wait "$korvalen_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  for p in "${server_pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

make_ca ca
make_cert good ca IP:127.0.0.1 2
mkdir -p "$work/www" "$work/d"
python3 "$(dirname "$0")/lib/results_zips.py" "$source_dir/data/lotto649-1996-later.csv" "$work/www" ||
  die "the zips could not be made"
start_server good good "$work/www"
data=$work/d/draws.csv
"$korvalen" --import "$source_dir/data/lotto649-1996-later.csv" --data "$data" >/dev/null ||
  die "the draws file could not be made"
cp -a "$work/d" "$work/before"
printf 'shot-window %s\n' "$work/main.png" | "$korvalen" --headless - --data "$data" ||
  die "the headless run failed"

start_xvfb
# The zip at 1 KiB a second: some forty seconds, far longer than the test waits.
"$korvalen" --scale 1 --data "$data" --source "https://127.0.0.1:$port_good/slow/649.zip" \
  --ca-file "$certs/ca.pem" >"$work/korvalen.log" 2>&1 &
korvalen_pid=$!
wait_for "no window named Korvalen appeared" xdotool search --name '^Korvalen$'
window=$(xdotool search --name '^Korvalen$' | head -n1)
xdotool mousemove --window "$window" 630 5

xdotool key F10 Right Return Up Return  # Draws, "Download Latest Results..."
wait_for "the server saw no request" grep -q "^GET /slow/649.zip" "$work/good.log"
# Bytes arrive and the box shows them: the frame changes while the transfer runs.
xwd -root -silent >"$work/first.xwd"
sleep 2.5
not_main() { ! same_as "$work/main.png"; }
wait_for "the progress box is not shown" not_main
xwd -root -silent >"$work/second.xwd"
cmp -s "$work/first.xwd" "$work/second.xwd" && die "the progress box did not change as bytes arrived"

xdotool key Return  # the box's Cancel button, which has the focus
wait_for "Cancel did not bring back the main window" same_as "$work/main.png"
sleep 1
same_as "$work/main.png" || die "a message box followed Cancel"
kill -0 "$korvalen_pid" 2>/dev/null || die "the program ended"
bar=$(python3 -c "import sys; sys.path.insert(0, '$source_dir/tests/scripts')
from pixels import read_png; print(read_png('$work/main.png').height - 440)")
xdotool mousemove --window "$window" 319 $((295 + bar)) click 1  # "Exit Program"
for _ in $(seq 100); do kill -0 "$korvalen_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$korvalen_pid" 2>/dev/null && die "'Exit Program' did not end the program"
wait "$korvalen_pid"
rc=$?
korvalen_pid=""
[ "$rc" -eq 0 ] || die "the program ended with $rc: $(cat "$work/korvalen.log")"
diff -r "$work/before" "$work/d" >/dev/null || die "the cancelled download changed the draws folder"
echo "xvfb_download: all checks passed"
