#!/usr/bin/env bash
# Runs a test program on a private virtual X screen (Xvfb) of its own, for the
# tests that need what only a real display gives: the menu bar taking the
# focus, a selection clipboard, a drag and drop, window activation. Each run
# gets its own screen, so tests run side by side never take each other's focus.
set -euo pipefail
scratch=$(mktemp -d -t wirtan-screen.XXXXXX)
xvfb=
stop() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop EXIT

# Xvfb chooses a free display itself and writes its number to descriptor 3.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1080x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 250); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.02
done
if [ ! -s "$scratch/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi

mkdir -m 700 "$scratch/runtime"
status=0
DISPLAY=":$(cat "$scratch/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" "$@" || status=$?
exit "$status"
