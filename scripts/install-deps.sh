#!/usr/bin/env bash
# Installs everything Zorvan needs to build, test and run on Debian 12.
# Safe to run again: when every package is present it does nothing.
set -euo pipefail

packages=(
  qt6-base-dev libsqlite3-dev libssl-dev libglpk-dev libgtest-dev libbenchmark-dev
  fonts-liberation fontconfig ccache ninja-build cmake g++ pkg-config
  xvfb xauth poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
