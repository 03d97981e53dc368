#!/usr/bin/env bash
# Start-up of the game against a bare Qt 6 window, then the Google benchmarks (build/bench/petalwick_bench:
# shuffle and deal, a whole deal, the records key, the table background).
#
#   bash bench/startup.sh [RUNS]        (RUNS per kind of start, 7 by default)
#   GAME=/elsewhere/petalwick bash bench/startup.sh    (another build of the game, say an older one,
#                                                       with its help file beside it)
#
# On one fresh virtual X display (Xvfb), the game and the bare window (bench/startup/bare_window.cpp)
# start in turn, RUNS times each; bench/startup/paint_probe.cpp times each start: when the window is
# on the screen (mapped), when it is fully painted (97% of a grid of points in it not black, the
# splash over the game's window counting as painted), and the resident memory 3 s after the start.
# The game is timed twice over: as a first start (a fresh folder each time: no settings file, no
# records file yet) and as a later start (one folder that already holds both). Medians are reported,
# with the game's painted time and memory as a multiple of the bare window's.
#
# Needs the packages of scripts/deps.sh (Xvfb, libx11-dev, Qt 6, Google Benchmark ...); it installs
# what is missing and builds what it runs into build/. The machine should be otherwise quiet: the
# figures are wall-clock times.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j"$(nproc)" --target petalwick petalwick_bare_window petalwick_paint_probe petalwick_bench >/dev/null
probe=$PWD/build/bench/petalwick_paint_probe
bare=$PWD/build/bench/petalwick_bare_window

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A display of its own: Xvfb picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset QT_QPA_PLATFORM

# A copy of the game as a player has it: the program and its help file in a folder of their own.
game=$(realpath "${GAME:-build/petalwick}")
install_game() {
  mkdir -p "$1"
  cp "$game" "$1/petalwick"
  cp "$(dirname "$game")/PetalwickHelp.chm" "$1/" 2>/dev/null || true
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
column() { cut -d' ' -f"$2" "$1" | median; }

: >"$work/first" ; : >"$work/later" ; : >"$work/bare"
install_game "$work/later-game"
(cd "$work/later-game" && "$probe" Petalwick ./petalwick >/dev/null)   # its settings and records made
for i in $(seq "$runs"); do
  install_game "$work/first-$i"
  (cd "$work/first-$i" && "$probe" Petalwick ./petalwick) >>"$work/first"
  "$probe" Bare "$bare" >>"$work/bare"
  (cd "$work/later-game" && "$probe" Petalwick ./petalwick) >>"$work/later"
done

report() {
  printf '%-22s mapped %4s ms, painted %4s ms, memory %6s KiB\n' "$1" "$(column "$2" 1)" "$(column "$2" 2)" \
    "$(column "$2" 3)"
}
ratio() {
  awk -v name="$1" -v gp="$(column "$2" 2)" -v bp="$(column "$work/bare" 2)" -v gm="$(column "$2" 3)" \
    -v bm="$(column "$work/bare" 3)" 'BEGIN {printf "%-22s painted %.2fx, memory %.2fx the bare window\n", name, gp / bp, gm / bm}'
}
echo "Start-up of $game, median of $runs (display $DISPLAY)"
report "bare Qt window" "$work/bare"
report "game, first start" "$work/first"
report "game, later start" "$work/later"
ratio "game, first start" "$work/first"
ratio "game, later start" "$work/later"

echo
echo "Shuffle and deal, a whole deal played headless, and the start-up's pieces (Google Benchmark):"
QT_QPA_PLATFORM=offscreen build/bench/petalwick_bench
