#!/usr/bin/env bash
# Another user of the machine cannot lock the owner out of a draws file. The data folder
# and the lock file the program makes are the user's alone (0700, 0600), so another user's
# process cannot open the lock file; a lock file left open to others (by an older version)
# is replaced by a private one, so a process of another user holding it keeps nobody out;
# a lock file that belongs to another user is refused with one line. Needs root, to make
# the second user (removed at the end); skipped otherwise.
# Usage: other_user.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null || ! command -v useradd >/dev/null; then
  echo "skipped: a second user can only be made by root with setpriv and useradd"
  exit 77
fi
source "$(dirname "$0")/lib/sandbox.sh"
user=kvother$$
useradd --no-create-home --shell /usr/sbin/nologin "$user" || { echo "skipped: useradd failed"; exit 77; }
trap 'kill $(jobs -p) 2>/dev/null; userdel "$user" 2>/dev/null; rm -rf "$work"' EXIT
uid=$(id -u "$user")
# The other user may reach everything up to the data folder the program makes.
chmod 755 "$work"
mkdir -p "$XDG_DATA_HOME"
chmod 755 "$XDG_DATA_HOME"
mode() { stat -c %a "$1"; }

# hold LOCKFILE: as the other user, open the lock file and hold a lock on its two bytes
# (as a run would); says "holding" or why not, then waits to be killed.
hold() {
  rm -f "$work/holder.out"
  setpriv --reuid="$uid" --regid="$uid" --clear-groups /usr/bin/python3 -c '
import fcntl, os, sys, time
try:
    fd = os.open(sys.argv[1], os.O_RDONLY)
    fcntl.lockf(fd, fcntl.LOCK_SH | fcntl.LOCK_NB, 2, 0)
    print("holding", flush=True)
except OSError as e:
    print("refused:", e.strerror, flush=True)
time.sleep(30)
' "$1" >"$work/holder.out" 2>&1 &
  holder=$!
  for _ in $(seq 200); do [ -s "$work/holder.out" ] && break; sleep 0.05; done
}
unhold() { kill "$holder" 2>/dev/null; wait "$holder" 2>/dev/null; }

# The folder and the lock file the program makes, seen while a run holds them.
data=$XDG_DATA_HOME/korvalen
{ echo "menu 211"; sleep 3; } | "$korvalen" --headless - 2>"$work/err" &
run=$!
for _ in $(seq 40); do [ -e "$data/.draws.csv.lock" ] && break; sleep 0.02; done
[ "$(mode "$data")" = 700 ] || fail "the data folder is $(mode "$data")"
[ "$(mode "$data/.draws.csv.lock")" = 600 ] || fail "the lock file is $(mode "$data/.draws.csv.lock")"
hold "$data/.draws.csv.lock"
grep -q '^refused: Permission denied' "$work/holder.out" || fail "the other user: $(cat "$work/holder.out")"
unhold
wait "$run" || fail "the owner's run: $(cat "$work/err")"

# An older lock file others may open, held by the other user: the owner's runs go on.
mkdir -m 755 "$work/old"
draws=$work/old/draws.csv
"$korvalen" --export "$draws" 2>/dev/null
(umask 022 && : >"$work/old/.draws.csv.lock")
hold "$work/old/.draws.csv.lock"
grep -q '^holding' "$work/holder.out" || fail "the other user could not hold the old lock file: $(cat "$work/holder.out")"
echo "menu 211" | "$korvalen" --headless - --data "$draws" 2>"$work/err" ||
  fail "the owner's headless run was refused: $(cat "$work/err")"
"$korvalen" --import "$draws" --data "$draws" >/dev/null 2>"$work/err" ||
  fail "the owner's import was refused: $(cat "$work/err")"
unhold

# A lock file of the other user's is refused with one line.
mkdir -m 1777 "$work/shared"
setpriv --reuid="$uid" --regid="$uid" --clear-groups touch "$work/shared/.draws.csv.lock"
echo "menu 211" | "$korvalen" --headless - --data "$work/shared/draws.csv" 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] || fail "a run beside another user's lock file ended with $rc"
[ "$(cat "$work/err")" = "korvalen: the draws file $work/shared/draws.csv cannot be locked: the lock file $work/shared/.draws.csv.lock belongs to another user" ] ||
  fail "beside another user's lock file: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "another user: ok"
exit $((failures > 0))
