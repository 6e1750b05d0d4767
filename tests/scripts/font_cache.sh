#!/usr/bin/env bash
# The system face's file remembered between runs: the first run writes the cache, the next
# reads no fontconfig configuration, and a cache naming any other face (or a missing file)
# is passed over and written anew; the pictures are the same whichever way the face came.
# Usage: font_cache.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
command -v strace >/dev/null || { echo "skipped: strace is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_RUNTIME_DIR"
cache=$XDG_CACHE_HOME/korvalen/font-file
# The leak checker cannot run under strace; the runs are leak-checked by the other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
failures=0
fail() { echo "FAULT: $*"; failures=$((failures + 1)); }
shot() {  # shot PNG [strace log]: one headless shot of the main window
  printf 'shot %s\n' "$1" >"$work/script"
  strace -f -e trace=openat -o "${2:-/dev/null}" "$korvalen" --headless "$work/script" --data "$work/draws.csv" ||
    fail "the run for $1 failed"
}

shot "$work/first.png" "$work/first.trace"
[ -s "$cache" ] || fail "no cache written"
face=$(sed -n 2p "$cache")
case $face in *DejaVuSansCondensed-Bold.ttf) ;; *) fail "the cache names '$face'" ;; esac
grep -q 'fonts\.conf' "$work/first.trace" || fail "the first run did not read fontconfig's configuration"

shot "$work/cached.png" "$work/cached.trace"
grep -q 'fonts\.conf' "$work/cached.trace" && fail "a run with a valid cache read fontconfig's configuration"
cmp -s "$work/first.png" "$work/cached.png" || fail "the cached face draws other pixels"

other=$(dirname "$face")/DejaVuSans.ttf
for stale in "$other" "$work/no-such-face.ttf"; do
  [ "$stale" = "$other" ] && [ ! -r "$other" ] && continue
  sed -i "2s|.*|$stale|" "$cache"
  shot "$work/stale.png"
  [ "$(sed -n 2p "$cache")" = "$face" ] || fail "a cache naming $stale was kept: $(cat "$cache")"
  cmp -s "$work/first.png" "$work/stale.png" || fail "a cache naming $stale changed the pixels"
done

[ "$failures" -eq 0 ] && echo "font cache: ok"
exit $((failures > 0))
