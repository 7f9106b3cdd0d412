#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent and quick when everything is already present.
set -euo pipefail
PKGS=(
  build-essential cmake pkg-config git
  qt6-base-dev libqt6opengl6-dev libqt6sql6-sqlite libqt6sql6-psql
  libgl-dev libegl-dev libgl1-mesa-dri libglu1-mesa-dev
  libsimpleini-dev libicu-dev libsqlite3-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n
  postgresql
  xvfb xauth fonts-dejavu-core sqlite3 python3 libxcb1-dev
  poppler-utils
  clang libclang-rt-14-dev
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
