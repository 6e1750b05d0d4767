#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds, all at
# once. Usage: tests/fuzz/run.sh SECONDS [TARGET...]   (targets: draws_file published_results script)
# New inputs go to BUILD/corpus/TARGET (the seeds in tests/fuzz/corpus stay as they are),
# crashes to BUILD/artifacts/TARGET, logs to BUILD/logs/TARGET.log. BUILD is build/fuzz
# unless KV_FUZZ_BUILD_DIR says otherwise. Exits non-zero when any target finds a fault.
set -euo pipefail
seconds="${1:?usage: run.sh SECONDS [TARGET...]}"
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(draws_file published_results script)
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build="${KV_FUZZ_BUILD_DIR:-$source_dir/build/fuzz}"

cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKV_FUZZ=ON -DKV_WERROR=ON -DKV_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

# Inputs stay small (the draws-file target splices them into the built-in file), and may
# grow to the limit early so that overlong lines and fields are tried within seconds.
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "$build/logs"
  "$build/tests/fuzz/fuzz_$t" "$build/corpus/$t" "$source_dir/tests/fuzz/corpus/$t" \
    -dict="$source_dir/tests/fuzz/$t.dict" -max_len=4096 -len_control=10 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t/" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(grep -m1 '^stat::number_of_executed_units' "$build/logs/$t.log" | sed 's/.*: *//') runs, no finding"
  else
    status=1
    echo "fuzz_$t FOUND A FAULT; see $build/logs/$t.log and $build/artifacts/$t/" >&2
    tail -n 40 "$build/logs/$t.log" >&2
  fi
done
exit "$status"
