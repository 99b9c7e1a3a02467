#!/usr/bin/env bash
# Installs the Debian packages the build needs (only what is missing) and
# configures and builds the project in build/. Sourced by run.sh and test.sh.
set -euo pipefail

PACKAGES=(cmake ninja-build g++ qt6-base-dev libpng-dev
          libgif-dev libcairo2-dev pkg-config
          libgtest-dev libgmock-dev libbenchmark-dev
          librsvg2-bin poppler-utils)

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build"
