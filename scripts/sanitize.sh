#!/usr/bin/env bash
# Builds Petalwick with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs the
# whole suite there as scripts/test.sh does; the first report of either stops the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Reports stop the program at once, with the stack that led there; leaks are reported at exit.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# -O1 with line tables: quick to build, and the reports still name the lines.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
  -DPETALWICK_SANITIZE=ON -DPETALWICK_BENCH=OFF -DPETALWICK_TOOLS=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
bash scripts/run-tests.sh build-asan
