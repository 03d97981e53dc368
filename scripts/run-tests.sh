#!/usr/bin/env bash
# Runs every test of a build folder, headless: each test in a process of its own (CTest, which also
# replays the fuzz corpora), then each test program whole, as one process, which finds the faults
# that one test leaves behind for the next.
#   scripts/run-tests.sh <build folder>
set -euo pipefail
build="${1:?usage: scripts/run-tests.sh <build folder>}"
export QT_QPA_PLATFORM=offscreen
cd "$build"

ctest --output-on-failure -j"$(nproc)" --timeout 300

pids=()
names=()
for t in test_*; do
  [ -f "$t" ] && [ -x "$t" ] || continue
  timeout 600 "./$t" >"$t.whole.log" 2>&1 &
  pids+=("$!")
  names+=("$t")
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "FAILED when run whole: ${names[$i]} (log: $build/${names[$i]}.whole.log)"
    tail -n 60 "${names[$i]}.whole.log"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "Each of the ${#names[@]} test programs passed when run whole."
exit "$failed"
