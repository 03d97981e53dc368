#!/usr/bin/env bash
# Installs the Debian packages Petalwick needs to build, test and run, when any is missing.
#   scripts/deps.sh        what the build, the tests and the sanitizer run need
#   scripts/deps.sh fuzz   and also clang with libFuzzer, for long fuzzing runs (scripts/fuzz.sh)
set -euo pipefail
PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-svg-dev libsqlcipher-dev libssl-dev libchm-dev fp-utils libx11-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth)
if [ "${1:-}" = fuzz ]; then
  PACKAGES+=(clang libclang-rt-14-dev llvm)
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
