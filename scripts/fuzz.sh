#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each for FUZZ_SECONDS
# seconds (60 unless set), starting from the seed corpus in fuzz/corpus/.
# A crash, a sanitizer report, a leak, a broken check or one input that
# takes more than 2 s fails the script; the input is kept in
# build-fuzz/artifacts/ and its log in build-fuzz/NAME.log. Inputs that
# found new paths gather in build-fuzz/corpus/ and seed the next run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
build=$root/build-fuzz

"$root/scripts/install-packages.sh" clang libclang-rt-dev
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHELICOID_SANITIZE=ON -DHELICOID_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target evaluate_fuzzer read_number_fuzzer surface_pass_fuzzer \
  setup_file_fuzzer

# fuzz NAME MAX_LEN: runs build-fuzz/fuzz/NAME_fuzzer on the corpus fuzz/corpus/NAME,
# with the words of fuzz/NAME.dict where there is one, else of helicoid.dict.
fuzz() {
  local name=$1 max_len=$2
  local corpus=$build/corpus/$name log=$build/$name.log
  local dict=$root/fuzz/$name.dict
  [[ -f $dict ]] || dict=$root/fuzz/helicoid.dict
  mkdir -p "$corpus" "$build/artifacts"
  echo "fuzzing $name for $seconds s"
  if ! "$build/fuzz/${name//-/_}_fuzzer" "$corpus" "$root/fuzz/corpus/$name" \
      -dict="$dict" -max_len="$max_len" -timeout=2 \
      -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$name-" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzzing $name failed; see $log and $build/artifacts/" >&2
    exit 1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$log" | sed "s/^/  /"
}

fuzz evaluate 4096
fuzz read-number 4096
# A pass evaluates its three formulas about 20,000 times, and a whole power
# may take up to 1,024 rounded steps each time: 128 bytes of panel texts keep
# the worst input well inside the 2 s limit under the sanitizers and still
# hold any formula typed in the panel; long formulas are the evaluate
# harness's work.
fuzz surface-pass 128
# A setup file is a few hundred bytes; 4096 hold several of them.
fuzz setup-file 4096
