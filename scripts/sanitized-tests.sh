#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the whole test suite there once. Any sanitizer
# report, a leak included, ends its test program with a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-asan

# -O1 with line tables only: the sanitizers' usual level, and about 40 %
# less compiling than -O2 -g, while reports still name file and line.
# File by file, not in the batches of the ordinary build: a file that
# misses an include another file of its batch brings in fails here.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DHELICOID_SANITIZE=ON \
  -DHELICOID_UNITY_BUILD=OFF >/dev/null
cmake --build "$build"
# Other libraries' leaks that are no fault of ours; every test program and
# every program a test runs reads the list.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j2
