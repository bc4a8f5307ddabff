#!/usr/bin/env bash
# Runs a test program on a private virtual X screen (Xvfb) of its own, for the
# tests that need what only a real display gives: the menu bar taking the
# focus, a selection clipboard, a drag and drop, window activation. Each run
# gets its own screen, so tests run side by side never take each other's focus.
set -euo pipefail
source "$(dirname "$0")/../../scripts/virtualscreen.sh"
scratch=$(mktemp -d -t wirtan-screen.XXXXXX)
stop() {
  stop_virtual_screen
  rm -rf "$scratch"
}
trap stop EXIT

start_virtual_screen "$scratch"
mkdir -m 700 "$scratch/runtime"
status=0
DISPLAY="$virtual_display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" "$@" || status=$?
exit "$status"
