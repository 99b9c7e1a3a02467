#!/usr/bin/env bash
# Installs what is missing, builds, and starts Helicoid.
#   run.sh [ARGUMENTS]         the desktop program, with its arguments
#   run.sh --web [--port N]    the browser edition: builds its site and
#                              serves it on http://127.0.0.1:8000/ until
#                              Ctrl+C (web/serve.py takes the options)
set -euo pipefail
cd "$(dirname "$0")"
if [[ ${1:-} == --web ]]; then
  shift
  if [[ ! -f build-web/site/helicoid-core.wasm ]]; then
    echo "Building the browser edition for the first time: this takes a minute or two; later starts are quick."
  fi
  scripts/setup.sh --web
  exec python3 web/serve.py build-web/site "$@"
fi
if [[ ! -x build/app/helicoid ]]; then
  echo "Building Helicoid for the first time: this takes a few minutes; later starts are quick."
fi
scripts/setup.sh helicoid helicoid-cli
exec build/app/helicoid "$@"
