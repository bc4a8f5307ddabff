#!/usr/bin/env bash
# Installs what is missing, builds, and starts WIRTAN.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
program="$root/build/bin/wirtan"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Brak ekranu (DISPLAY nie jest ustawione): program startuje pod xvfb-run." >&2
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program"
fi
exec "$program"
