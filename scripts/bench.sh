#!/usr/bin/env bash
# Installs what is missing, makes a release build in build-bench, runs every benchmark in full, one
# after the other, and prints one table: benchmark, figure, target, and whether the figure meets it.
# Each benchmark's whole output is kept in build-bench/bench-logs/. Ends with 1 when a benchmark
# failed or printed no figure; a figure that misses its target is shown in the table, not an error.
# The benchmarks are those registered with pabx_add_benchmark (tests/CMakeLists.txt).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
unset PABX_BENCH_SMOKE

dir="$here/build-bench"
"$here/scripts/build.sh" build-bench -DCMAKE_BUILD_TYPE=Release
logs="$dir/bench-logs"
mkdir -p "$logs"

rows=()
failed=0
while read -r name exe; do
  [[ -n "$name" ]] || continue
  echo "Running $name ..."
  if ! timeout 900 "$exe" </dev/null >"$logs/$name.log" 2>&1; then
    echo "  $name failed; its output is in $logs/$name.log"
    failed=1
  fi
  # BENCH <name>[/<part>] <figure> <unit> target <op> <value>: one line, or one for each part.
  figures=0
  while read -r _ label figure unit _ op value; do
    meets=$(awk -v f="$figure" -v op="$op" -v t="$value" \
      'BEGIN { f += 0; t += 0
               m = (op == "<") ? f < t : (op == "<=") ? f <= t : (op == ">") ? f > t : (op == ">=") ? f >= t : 0
               print m ? "yes" : "no" }')
    rows+=("$label|$figure $unit|$op $value $unit|$meets")
    figures=$((figures + 1))
  done < <(grep -E "^BENCH $name(/[^ ]+)? " "$logs/$name.log")
  if ((figures == 0)); then
    rows+=("$name|(no figure)|-|no")
    failed=1
  fi
done <"$dir/benchmarks.list"

echo
printf '%s\n' "benchmark|figure|target|meets" "${rows[@]}" | awk -F'|' '
  { for (i = 1; i <= NF; ++i) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
  END { format = "%-" width[1] "s  %" width[2] "s  %-" width[3] "s  %s\n"
        for (r = 1; r <= NR; ++r) printf format, cell[r, 1], cell[r, 2], cell[r, 3], cell[r, 4] }'
exit "$failed"
