#!/usr/bin/env bash
# Installs the Debian packages the builds need (only what is missing) and
# configures and builds the project:
#   setup.sh              both editions, everything: build/ (the desktop's
#                         programs, tests and benchmarks) and build-web/
#                         (the browser edition's site and its tests); test.sh
#   setup.sh TARGET...    those targets of the desktop build in build/; run.sh
#   setup.sh --web        the browser edition's site, build-web/site/, and
#                         nothing of the desktop; run.sh --web
set -euo pipefail

PACKAGES=(cmake ninja-build g++ qt6-base-dev libpng-dev
          libgif-dev libcairo2-dev pkg-config
          libgtest-dev libgmock-dev libbenchmark-dev
          librsvg2-bin poppler-utils)

# The fonts of a handout's caption, which cairo and Qt embed in the PDF.
PACKAGES+=(fonts-dejavu-core)

# The interface's translations: lupdate and lrelease with their CMake
# support, and Qt's own translations of its dialogs (qtbase_cs.qm).
PACKAGES+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

# The installation and packaging tests: the desktop entry's and AppStream's
# validators, dpkg-shlibdeps for the .deb's dependencies, and the shared MIME
# database's builder for the setup files' MIME type.
PACKAGES+=(desktop-file-utils appstream dpkg-dev shared-mime-info)

# The browser edition's build: emscripten compiles the core to WebAssembly,
# and its optimiser runs under node with Debian's acorn; python3 makes the
# page's texts of the translations and serves the site.
WEB_PACKAGES=(cmake ninja-build emscripten node-acorn python3)
# Its tests: headless Chromium driven through chromium-driver by
# python3-selenium.
WEB_TEST_PACKAGES=(chromium chromium-driver python3-selenium)
# node runs the optimiser and the web build's tests. emscripten brings
# Debian's nodejs; a node already on PATH (another packaging of it) is
# used as it is.
command -v node >/dev/null || WEB_PACKAGES+=(nodejs)

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_desktop() {
  # Line tables only (-g1) instead of full debugging information: backtraces
  # and profiles still name every function and line, and a first build takes
  # about a quarter less CPU time (full -g made each file's compile some 30 %
  # slower). Configure by hand for -g.
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
  cmake --build "$root/build" ${1:+--target "$@"}
}

build_web() {
  # emcmake sets the toolchain; emscripten's optimiser finds acorn through
  # NODE_PATH, which the build keeps for every later link. emcmake always
  # says the command it runs: its messages are shown only when it fails.
  local messages
  if ! messages=$(NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} \
      emcmake cmake -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release 2>&1 >/dev/null); then
    echo "$messages" >&2
    return 1
  fi
  cmake --build "$root/build-web" ${1:+--target "$@"}
}

case "${1:-}" in
  --web)
    "$root/scripts/install-packages.sh" "${WEB_PACKAGES[@]}"
    build_web helicoid-site
    ;;
  "")
    "$root/scripts/install-packages.sh" "${PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
    build_desktop
    build_web
    ;;
  *)
    "$root/scripts/install-packages.sh" "${PACKAGES[@]}"
    build_desktop "$@"
    ;;
esac
