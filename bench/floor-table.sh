#!/usr/bin/env bash
# The surface passes against the floor (FloorBench.cpp), from one run: each
# benchmark program given is run in turn over the floor's cases, and every
# pass's median CPU time (the machine may be shared: time spent waiting for
# it is left out) is printed as a multiple of its case's floor median, with
# the screw animation's median in milliseconds.
#   bench/floor-table.sh BENCH [BENCH...] [-- GOOGLE-BENCHMARK-OPTIONS]
set -euo pipefail
programs=()
while [[ $# -gt 0 && "$1" != "--" ]]; do programs+=("$1"); shift; done
[[ $# -gt 0 ]] && shift
if [[ ${#programs[@]} -eq 0 ]]; then
  echo "usage: $0 BENCH [BENCH...] [-- OPTIONS]" >&2
  exit 2
fi
# One run of the program for each filter: every benchmark of a CSV run must
# report the same counters, and the animation's reports none.
for program in "${programs[@]}"; do
  echo "== $program"
  for filter in '^BM_Floor/' 'BM_ScrewAnimationDefaults'; do
    "$program" --benchmark_filter="$filter" \
      --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
      --benchmark_format=csv "$@" 2>/dev/null
  done |
  awk -F, '
    # name,iterations,real_time,cpu_time,time_unit,...; medians of CPU time.
    $1 ~ /_median"$/ {
      name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
      ms = $4 + 0; unit = $5
      if (unit == "us") ms /= 1000; else if (unit == "ns") ms /= 1e6; else if (unit == "s") ms *= 1000
      n = split(name, part, "/")
      if (part[1] == "BM_Floor") {
        if (!(part[2] in seen)) { seen[part[2]] = 1; cases[++count] = part[2] }
        median[part[2] "/" part[3]] = ms
      } else {
        printf "%-36s %10.3f ms\n", name, ms
      }
    }
    END {
      for (i = 1; i <= count; ++i) {
        c = cases[i]; floor = median[c "/floor"]
        printf "%-36s %10.3f ms  floor\n", c, floor
        for (key in median) {
          split(key, k, "/")
          if (k[1] == c && k[2] != "floor")
            printf "  %-34s %10.3f ms  %6.2fx floor\n", k[2], median[key], median[key] / floor
        }
      }
    }'
done
