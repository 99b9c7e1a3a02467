#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
# Qt test programs start without a display, also while the build lists their tests.
export QT_QPA_PLATFORM=offscreen
scripts/setup.sh
ctest --test-dir build --output-on-failure -j2
