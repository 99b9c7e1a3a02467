#!/usr/bin/env bash
# Installs the Debian packages the build needs (only what is missing) and
# configures and builds the project in build/: the targets named as
# arguments, or everything. Called by run.sh (the two programs) and test.sh
# (everything).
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

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-packages.sh" "${PACKAGES[@]}"
# Line tables only (-g1) instead of full debugging information: backtraces
# and profiles still name every function and line, and a first build takes
# about a quarter less CPU time (full -g made each file's compile some 30 %
# slower). Configure by hand for -g.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
cmake --build "$root/build" ${1:+--target "$@"}
