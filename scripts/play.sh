#!/usr/bin/env bash
# Builds Petalwick and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/petalwick
