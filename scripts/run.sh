#!/usr/bin/env bash
# Starts WIRTAN. Installs what is missing and builds what changed first; on a
# built tree with nothing changed it starts at once. Without a screen the
# window runs on a virtual one (Xvfb); without a usable runtime folder the
# program gets a private one; both are taken down, with every temporary file,
# when the program ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/virtualscreen.sh"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
program="$root/build/bin/wirtan"

# Qt keeps its run-time files in XDG_RUNTIME_DIR, which must be a folder of
# this user's own that no one else may enter; otherwise it complains on the
# terminal. A session as root, or over a bare login, often gives none.
runtime_folder_usable() {
  local folder=${XDG_RUNTIME_DIR:-}
  [ -n "$folder" ] && [ -d "$folder" ] && [ -O "$folder" ] && [ "$(stat -c %a "$folder")" = 700 ]
}

display=
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  display=yes
  if runtime_folder_usable; then
    exec "$program"
  fi
else
  echo "Brak ekranu (DISPLAY nie jest ustawione): okno programu działa niewidocznie" \
    "na wirtualnym ekranie Xvfb. Ctrl-C kończy program." >&2
fi

scratch=$(mktemp -d -t wirtan-run.XXXXXX)
stop() {
  stop_virtual_screen
  rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A private runtime folder for this run, removed with the rest at the end.
if ! runtime_folder_usable; then
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR="$scratch/runtime"
fi

if [ -n "$display" ]; then
  "$program"
  exit
fi

# Xvfb runs in a session of its own, so that Ctrl-C reaches the program alone
# and the server is taken down after it.
start_virtual_screen "$scratch" setsid
DISPLAY="$virtual_display" "$program"
