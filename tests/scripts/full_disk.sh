#!/usr/bin/env bash
# A save over a damaged draws file that fails for want of room (a small tmpfs filled up)
# leaves the damaged file at its path, byte for byte, and says why; once there is room the
# save keeps it aside whole. A later run that finds no draws file where a damaged one was
# kept aside says so first. The tmpfs takes root and a machine that lets the test mount
# one; skipped otherwise.
# Usage: full_disk.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source "$(dirname "$0")/lib/sandbox.sh"
disk=$work/disk
mkdir "$disk"
if [ "$(id -u)" -ne 0 ] || ! mount -t tmpfs -o size=64k,mode=700 tmpfs "$disk" 2>/dev/null; then
  echo "skipped: no small tmpfs can be mounted here"
  exit 77
fi
trap 'umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT
# The centre of number n's cell in the data entry grid.
cell() { echo "$((41 * (($1 - 1) / 7) + 59)) $((39 * (($1 - 1) % 7) + 158))"; }
# After the message about the damaged file is closed.
enter_draw() {
  printf 'button 1\nbutton 1006\nbutton 1022\nbutton 1020\n'
  for n in 1 2 3 4 5 6; do echo "click $(cell "$n")"; done
  printf 'rclick %s\nbutton 1000\n' "$(cell 7)"
}
draws=$disk/draws.csv
printf 'date,n1,n2,n3,n4,n5,n6,bonus\n1982-06-12,1,2,3,4,5,60,7\n' >"$draws"
cp "$draws" "$work/damaged.orig"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
enter_draw | "$korvalen" --headless - --data "$draws" 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] || fail "the save on a full disk ended with $rc"
grep -q "Could not save the draws to $draws: No space left on device; the damaged file was left where it is" "$work/err" ||
  fail "the failed save says: $(cat "$work/err")"
cmp -s "$draws" "$work/damaged.orig" || fail "the damaged file is not at its path as it was"
[ "$(ls -A "$disk" | sort | tr '\n' ' ')" = "draws.csv filler " ] || fail "the disk holds $(ls -A "$disk")"

# With room again the save goes through, the damaged file kept whole beside the new one.
rm "$disk/filler"
enter_draw | "$korvalen" --headless - --data "$draws" 2>"$work/err"
aside=$(ls "$disk" | grep '^draws\.csv\.damaged-')
[ -n "$aside" ] && cmp -s "$disk/$aside" "$work/damaged.orig" || fail "the damaged file was not kept aside: $(ls -A "$disk")"
grep -q ',1,2,3,4,5,6,7$' "$draws" || fail "the new draw is not in the file"

# No draws file where a damaged one was kept aside: the first thing the run says.
rm "$draws"
printf 'menu 211\n' | "$korvalen" --headless - --data "$draws" 2>"$work/err"
head -n 1 "$work/err" | grep -q "^korvalen: Draws File: There is no draws file $draws, but a damaged one was kept aside as $disk/$aside" ||
  fail "a run without the draws file says: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "full disk: ok"
exit $((failures > 0))
