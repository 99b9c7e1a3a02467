#!/usr/bin/env bash
# Installs what is missing, builds, and starts Helicoid.
set -euo pipefail
cd "$(dirname "$0")"
if [[ ! -x build/app/helicoid ]]; then
  echo "Building Helicoid for the first time: this takes a few minutes; later starts are quick."
fi
scripts/setup.sh helicoid helicoid-cli
exec build/app/helicoid "$@"
