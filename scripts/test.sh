#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in the ordinary build and in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer. In the ordinary build every benchmark
# then runs once in its smoke mode, which checks that it ends and prints its figure, not the figure's
# value (scripts/bench.sh measures).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/format.sh" --check
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

"$here/scripts/build.sh" build
(cd "$here/build" && ctest --output-on-failure --parallel "$jobs" --timeout 600 --label-exclude "^bench$")

echo "Benchmarks, smoke pass:"
(cd "$here/build" && ctest --output-on-failure --label-regex "^bench$" --no-tests=error --timeout 300)

"$here/scripts/build.sh" build-sanitize -DPABX_SANITIZE=ON
(cd "$here/build-sanitize" &&
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure --parallel "$jobs" --timeout 900 --label-exclude "^bench$")
