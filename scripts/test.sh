#!/usr/bin/env bash
# Builds Petalwick and runs every test, headless: one test per process, then each test program whole.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/run-tests.sh build
