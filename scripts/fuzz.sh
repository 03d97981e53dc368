#!/usr/bin/env bash
# Long fuzzing runs. Builds every fuzz target of tests/fuzz as a libFuzzer program (clang, with ASan
# and UBSan) in build-fuzz/, then runs the targets side by side for the given time, each starting
# from its stored corpus (tests/fuzz/corpus/<name>/) and growing a working corpus in
# build-fuzz/corpus/<name>/. Says how many inputs each took clean; a target that fails stops at once
# and leaves the input that made it fail in build-fuzz/crashes/<name>/.
#   scripts/fuzz.sh [seconds] [target...]     default: 60 seconds, every target
# FUZZ_RUNS=<n> stops each target after n inputs (if its time is not up first); FUZZ_MERGE=1 afterwards
# folds the inputs that reached new code into the stored corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
bash scripts/deps.sh fuzz

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPETALWICK_FUZZ=ON \
  -DPETALWICK_BENCH=OFF -DPETALWICK_TOOLS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target petalwick_fuzzers

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  for d in tests/fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
  # A target may ask for flags of its own (tests/fuzz/<name>.flags), such as leaving leak checks to
  # the sanitizer run of its stored corpus when they would take most of the time.
  extra=$(cat "tests/fuzz/$t.flags" 2>/dev/null || true)
  "build-fuzz/$t" -max_total_time="$seconds" ${FUZZ_RUNS:+-runs="$FUZZ_RUNS"} -print_final_stats=1 $extra \
    -artifact_prefix="build-fuzz/crashes/$t/" \
    "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!pids[@]}"; do
  t="${targets[$i]}"
  status=clean
  if ! wait "${pids[$i]}"; then
    status="FAILED (see build-fuzz/$t.log and build-fuzz/crashes/$t/)"
    failed=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/$t.log" | tail -n 1 | grep -o '[0-9]*$' || true)
  took=$(grep -o '^Done [0-9]* runs in [0-9]*' "build-fuzz/$t.log" | tail -n 1 | grep -o '[0-9]*$' || true)
  echo "$t: ${runs:-?} inputs in ${took:-$seconds} s, $status"
  if [ "${FUZZ_MERGE:-0}" = 1 ] && [ "$status" = clean ]; then
    "build-fuzz/$t" -merge=1 "tests/fuzz/corpus/$t" "build-fuzz/corpus/$t" >"build-fuzz/$t.merge.log" 2>&1
  fi
done
exit "$failed"
