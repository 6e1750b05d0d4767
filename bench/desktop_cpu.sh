#!/usr/bin/env bash
# desktop_cpu.sh KORVALEN_BINARY [SCALE...]: the CPU the real desktop window costs on a
# virtual X server (Xvfb, 3840 x 2160, no window manager), at each scale (default 1 3):
#   idle      CPU share of a core over 5 s with nothing happening;
#   motion    CPU share over 400 pointer moves over the main window, about 100 a second;
#   change    CPU per click that changes the window (the Frequency Analyses button of the
#             main window, then Exit of the frequency analyzer): the new window painted,
#             the frame composed and nearly all of it presented;
#   expose    CPU per unmap + map of the window: the frame on screen sent again;
# and the program's resident memory and threads once the window is up.
# Needs Xvfb and xdotool (xvfb, xdotool). CPU is the sum over the program's
# threads of /proc/PID/task/*/schedstat (a renderer may run threads of its own).
set -euo pipefail
korvalen=$(realpath "$1"); shift
scales=("$@"); [ ${#scales[@]} -gt 0 ] || scales=(1 3)
work=$(mktemp -d)
xvfb=""; program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")" SDL_VIDEODRIVER=x11

cpu_ns() { cat /proc/"$program"/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
now_ns() { date +%s%N; }
share() { awk -v a="$1" -v b="$2" -v s="$3" -v e="$4" 'BEGIN {printf "%.2f", 100 * (b - a) / (e - s)}'; }
for scale in "${scales[@]}"; do
  "$korvalen" --scale "$scale" --data "$work/draws.csv" >"$work/log" 2>&1 &
  program=$!
  for _ in $(seq 50); do xdotool search --name '^Korvalen$' >/dev/null 2>&1 && break; sleep 0.2; done
  window=$(xdotool search --name '^Korvalen$' | head -n1)
  sleep 1
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$program/status")
  threads=$(awk '/Threads/ {print $2}' "/proc/$program/status")

  c0=$(cpu_ns); t0=$(now_ns); sleep 5; c1=$(cpu_ns); t1=$(now_ns)
  idle=$(share "$c0" "$c1" "$t0" "$t1")

  c0=$(cpu_ns); t0=$(now_ns)
  for i in $(seq 400); do
    xdotool mousemove --window "$window" $((100 + i % 300)) $((100 + (i * 7) % 200))
    sleep 0.01
  done
  c1=$(cpu_ns); t1=$(now_ns)
  motion=$(share "$c0" "$c1" "$t0" "$t1")

  cycles=40
  c0=$(cpu_ns)
  for _ in $(seq $cycles); do
    xdotool windowunmap --sync "$window"
    xdotool windowmap --sync "$window"
    sleep 0.02
  done
  sleep 0.5
  c1=$(cpu_ns)
  kill -0 "$program" 2>/dev/null || { echo "scale $scale: the program ended: $(cat "$work/log")"; program=""; continue; }
  expose=$(awk -v a="$c0" -v b="$c1" -v n="$cycles" 'BEGIN {printf "%.2f", (b - a) / n / 1e6}')
  cycles=20
  c0=$(cpu_ns)
  for _ in $(seq $cycles); do
    xdotool mousemove --window "$window" $((120 * scale)) $((297 * scale)) click 1
    sleep 0.05
    xdotool mousemove --window "$window" $((580 * scale)) $((435 * scale)) click 1
    sleep 0.05
  done
  sleep 0.5
  c1=$(cpu_ns)
  kill -0 "$program" 2>/dev/null || { echo "scale $scale: the program ended: $(cat "$work/log")"; program=""; continue; }
  change=$(awk -v a="$c0" -v b="$c1" -v n="$cycles" 'BEGIN {printf "%.2f", (b - a) / (2 * n) / 1e6}')

  printf 'scale %s: idle %s %% of a core, pointer motion %s %%, %s ms CPU per window change, %s ms per exposure, %s MiB resident, %s threads\n' \
    "$scale" "$idle" "$motion" "$change" "$expose" "$((rss / 1024))" "$threads"
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null || true; program=""
done
