#!/usr/bin/env bash
# Paths that name a FIFO nobody writes into or reads from: the script, the draws file, the
# results to import, a shot, the export. Each run ends within a second with code 1 and one
# line saying why, and the draws file's lock is free all the while. An export into a FIFO
# someone reads, and onto standard output, still work.
# Usage: fifo_paths.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source "$(dirname "$0")/lib/sandbox.sh"
draws=$work/draws.csv
"$korvalen" --export "$draws" 2>/dev/null || fail "the draws file cannot be made"
mkfifo "$work/fifo"
now_ms() { date +%s%3N; }

# name | arguments | what the one line says
cases=(
  "script|--headless $work/fifo --data $draws|cannot read the script $work/fifo: it is a FIFO and nothing came from it"
  "draws file|--headless - --data $work/fifo|the draws file $work/fifo is a FIFO, not a file of draws"
  "import|--import $work/fifo --data $draws|cannot read $work/fifo: it is not a regular file"
  "export|--export $work/fifo --data $draws|could not write the draws to $work/fifo: it is a FIFO that no program reads"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name arguments says <<<"$entry"
  start=$(now_ms)
  # shellcheck disable=SC2086
  echo "menu 211" | timeout 10 "$korvalen" $arguments >/dev/null 2>"$work/err" &
  run=$!
  # Meanwhile another run on the draws file is not kept out.
  sleep 0.1
  echo "menu 211" | "$korvalen" --headless - --data "$draws" 2>"$work/other.err" ||
    fail "$name: a run beside it was refused: $(cat "$work/other.err")"
  wait "$run"
  rc=$?
  took=$(($(now_ms) - start))
  [ "$rc" -eq 1 ] || fail "$name: exit code $rc, not 1"
  [ "$took" -lt 1000 ] || fail "$name: took $took ms"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF "korvalen: $says" "$work/err" ||
    fail "$name: says $(cat "$work/err")"
done

# A shot into a FIFO nobody reads: the script line that fails is named, at once.
start=$(now_ms)
printf 'shot %s\n' "$work/fifo" | timeout 10 "$korvalen" --headless - --data "$draws" 2>"$work/err"
rc=$?
took=$(($(now_ms) - start))
[ "$rc" -eq 1 ] && [ "$took" -lt 1000 ] || fail "a shot into the FIFO: code $rc after $took ms"
[ "$(cat "$work/err")" = "script line 1: cannot write $work/fifo: it is a FIFO that no program reads" ] ||
  fail "a shot into the FIFO says $(cat "$work/err")"

# An export into a FIFO with a reader, and onto standard output, give the file's draws.
# The reader has the FIFO open before the export starts (it says so in `ready`), and
# waits at most a few seconds for it.
rm -f "$work/ready"
timeout 10 /usr/bin/python3 - "$work/fifo" "$work/ready" "$work/read.csv" <<'PY' &
import os, select, sys
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NONBLOCK)
open(sys.argv[2], "w").close()
select.select([fd], [], [], 5)
os.set_blocking(fd, True)
with open(sys.argv[3], "wb") as out:
    while chunk := os.read(fd, 65536):
        out.write(chunk)
PY
reader=$!
for _ in $(seq 100); do [ -e "$work/ready" ] && break; sleep 0.02; done
"$korvalen" --export "$work/fifo" --data "$draws" 2>"$work/err" || fail "an export into a read FIFO: $(cat "$work/err")"
wait "$reader"
cmp -s "$work/read.csv" "$draws" || fail "the FIFO's reader got other draws"
"$korvalen" --export - --data "$draws" | cmp -s - "$draws" || fail "the export to standard output differs"

# A script given through a pipe that sends at once is read as before.
"$korvalen" --headless <(printf 'menu 211\nshot %s\n' "$work/piped.png") --data "$draws" 2>"$work/err" ||
  fail "a piped script: $(cat "$work/err")"
[ -s "$work/piped.png" ] || fail "the piped script's shot is missing"

[ "$failures" -eq 0 ] && echo "FIFO paths: ok"
exit $((failures > 0))
