#!/usr/bin/env bash
# The whole cut-link sweep: for a single deal, a three-round tournament and a rematch, the link is cut
# after every message each copy received or sent, both by a reset and by a shutdown, and both copies
# must come to rest as a player can go on. CI runs a sample of it (test_cut_link); this runs it all.
#
# Usage: scripts/cut-sweep.sh [build folder] (default build; built first when the test is missing).
# JOBS=n runs n lines of the sweep at once (default 4); each line is one process of two copies.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
jobs="${JOBS:-4}"
if [[ ! -x "$build/test_cut_link" ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j8 --target test_cut_link
fi
export QT_QPA_PLATFORM=offscreen PETALWICK_CUT_SWEEP=full
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
start=$SECONDS
# One line of the sweep per scenario, side and way of counting: the last part of each test's name.
mapfile -t lines < <("$build/test_cut_link" --gtest_list_tests 2>/dev/null | awk '/^  /{n = split($1, a, "/"); print a[n]}')
printf '%s\n' "${lines[@]}" |
  xargs -P "$jobs" -I{} sh -c "'$build/test_cut_link' --gtest_filter='*/{}' >'$logs/{}.log' 2>&1; echo \$? >'$logs/{}.rc'"
failed=0
tried=0
for line in "${lines[@]}"; do
  summary="$(grep -h '^\[ cut-link \]' "$logs/$line.log" || true)"
  echo "${summary:-[ cut-link ] $line: no summary}"
  n="$(sed -n 's/.*, \([0-9]*\) cut points tried.*/\1/p' <<<"$summary")"
  tried=$((tried + ${n:-0}))
  if [[ "$(cat "$logs/$line.rc")" != 0 ]]; then
    failed=1
    grep -v -e '^\[' -e 'XDG_RUNTIME_DIR' "$logs/$line.log" || true
  fi
done
echo "cut points tried: $tried in $((SECONDS - start)) s"
exit $failed
