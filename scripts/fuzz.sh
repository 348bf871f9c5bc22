#!/usr/bin/env bash
# Runs the reply fuzz target under libFuzzer: scripts/fuzz.sh [seconds] (default 60).
# Builds it with clang in build-fuzz; the test command runs the same target's short repeatable pass
# (fuzz_reply_smoke) in every build instead.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPABX_FUZZ=ON >/dev/null
cmake --build "$here/build-fuzz" --target fuzz_reply --parallel "$(nproc)"
mkdir -p "$here/build-fuzz/corpus-reply"
"$here/build-fuzz/tests-bin/fuzz_reply" -max_total_time="$seconds" -max_len=4096 "$here/build-fuzz/corpus-reply"
