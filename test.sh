#!/usr/bin/env bash
# Installs what is missing, builds both editions, and runs every test
# headless: the desktop's tests under ctest in build/, then the browser
# edition's in build-web/ (the core under node, the page in headless
# Chromium), which compare with the desktop's helicoid-cli. Both suites
# run even when the first fails; the script fails if either did.
set -euo pipefail
cd "$(dirname "$0")"
# Qt test programs start without a display, also while the build lists their tests.
export QT_QPA_PLATFORM=offscreen
scripts/setup.sh
status=0
ctest --test-dir build --output-on-failure -j2 || status=1
ctest --test-dir build-web --output-on-failure -j2 || status=1
exit $status
