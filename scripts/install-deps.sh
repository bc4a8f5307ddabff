#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the program, the tests
# and the benchmarks need. Packages already present are left alone, and when all
# are present it returns at once (one package-database query).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n qt6-image-formats-plugins
  libgl-dev libxkbcommon-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation fontconfig xvfb xauth poppler-utils xdg-utils
)

installed=$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' "${packages[@]}" 2>/dev/null | sed -n 's/^ii *//p' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Brakujące pakiety: ${missing[*]} (uruchom jako root)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
