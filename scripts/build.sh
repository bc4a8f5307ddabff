#!/usr/bin/env bash
# Builds into build/ (or the folder given as the first argument), configuring it
# first when it is not configured yet; a build with nothing changed does no work.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --parallel "$(nproc)"
