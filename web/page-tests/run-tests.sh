#!/bin/sh
# The web page's tests: its pure modules under node's test runner, then the
# page itself in headless Chromium, driven through chromium-driver by
# Debian's python3-selenium (hence /usr/bin/python3), with the stub worker
# in place of the core's. Arguments go to unittest (a test's name, -v).
set -e
here=$(cd "$(dirname "$0")" && pwd)
node --test "$here"/unit/*.test.js
cd "$here"
/usr/bin/python3 -m unittest discover -p 'test_*.py' "$@"
