#!/usr/bin/env bash
# The system face's file remembered between runs: the first run writes the cache, the next
# maps no fontconfig, reads no configuration and opens the face's file once, a file changed since it
# was remembered is checked again, and a cache naming any other face (or a missing file) is
# passed over and written anew; the pictures are the same whichever way the face came.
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
grep -q 'libfontconfig\.so' "$work/first.trace" || fail "the first run did not map fontconfig"

shot "$work/cached.png" "$work/cached.trace"
grep -q 'fonts\.conf' "$work/cached.trace" && fail "a run with a valid cache read fontconfig's configuration"
grep -Eq 'lib(fontconfig|expat)\.so' "$work/cached.trace" && fail "a run with a valid cache mapped fontconfig"
cmp -s "$work/first.png" "$work/cached.png" || fail "the cached face draws other pixels"
opens() { grep -F "\"$2\"" "$1" | grep -vc ENOENT; }
[ "$(opens "$work/cached.trace" "$face")" = 1 ] ||
  fail "a run with a valid cache opened the face's file $(opens "$work/cached.trace" "$face") times"

# A copy of the face remembered with its identity; the same name then holding another face,
# or the same face touched, is checked again before it is used.
copy=$work/fonts/face.ttf
mkdir -p "$work/fonts"
cp "$face" "$copy"
sed -i "2s|.*|$copy|;3d" "$cache"
shot "$work/copy.png"
[ "$(sed -n 2p "$cache")" = "$copy" ] || fail "the same face under another name was not kept"
[ -n "$(sed -n 3p "$cache")" ] || fail "the cache holds no identity of the file"
touch -d '2001-01-01' "$copy"
shot "$work/touched.png" "$work/touched.trace"
[ "$(sed -n 2p "$cache")" = "$copy" ] || fail "a touched copy of the face was not kept"
[ "$(opens "$work/touched.trace" "$copy")" -ge 2 ] || fail "a touched file was not read again"
cmp -s "$work/first.png" "$work/touched.png" || fail "the copied face draws other pixels"
other=$(dirname "$face")/DejaVuSans.ttf
if [ -r "$other" ]; then
  cp "$other" "$copy"
  shot "$work/replaced.png"
  [ "$(sed -n 2p "$cache")" = "$face" ] || fail "a file replaced by another face was kept"
  cmp -s "$work/first.png" "$work/replaced.png" || fail "a replaced file changed the pixels"
fi

for stale in "$other" "$work/no-such-face.ttf"; do
  [ "$stale" = "$other" ] && [ ! -r "$other" ] && continue
  sed -i "2s|.*|$stale|" "$cache"
  shot "$work/stale.png"
  [ "$(sed -n 2p "$cache")" = "$face" ] || fail "a cache naming $stale was kept: $(cat "$cache")"
  cmp -s "$work/first.png" "$work/stale.png" || fail "a cache naming $stale changed the pixels"
done

# A face that must be looked up while fontconfig cannot be loaded: a refusal that says why.
mkdir -p "$work/lib"
: >"$work/lib/libfontconfig.so.1"
rm -f "$cache"
printf 'shot %s\n' "$work/unloaded.png" >"$work/script"
LD_LIBRARY_PATH=$work/lib "$korvalen" --headless "$work/script" --data "$work/draws.csv" 2>"$work/unloaded.err" &&
  fail "a run without fontconfig succeeded"
grep -q 'install libfontconfig1' "$work/unloaded.err" || fail "no clear error without fontconfig: $(cat "$work/unloaded.err")"
[ -e "$work/unloaded.png" ] && fail "a run without fontconfig wrote a shot"

[ "$failures" -eq 0 ] && echo "font cache: ok"
exit $((failures > 0))
