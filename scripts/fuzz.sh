#!/usr/bin/env bash
# Runs one fuzz target under libFuzzer for a while: scripts/fuzz.sh [target] [seconds] [libFuzzer options]
# Targets: reply (the default), model, datafile, ini, firmware; 60 seconds by default. A lone number
# is the seconds of the reply target. Builds the target with clang in build-fuzz (installing clang and
# its fuzzer runtime from Debian's packages when they are missing, as root, besides what
# install-deps.sh installs for every build) and keeps its corpus in
# build-fuzz/corpus-<target>, which starts from the target's seeds; what it finds (crashes, inputs
# over 1 second, over 256 MB) goes to build-fuzz/findings-<target>. The test command runs each
# target's short repeatable pass (fuzz_<target>_smoke) in every build instead.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

target=reply
if [[ $# -gt 0 && ! $1 =~ ^[0-9]+$ ]]; then
  target=$1
  shift
fi
seconds=${1:-60}
shift || true
case $target in
  reply) max_len=4096 ;;
  model) max_len=32768 ;;
  ini) max_len=65536 ;;
  datafile) max_len=72100 ;;
  firmware) max_len=40000 ;;
  *) echo "fuzz.sh: no fuzz target \"$target\" (reply, model, datafile, ini, firmware)" >&2; exit 2 ;;
esac

"$here/scripts/install-deps.sh"
runtime=$(clang -print-resource-dir 2>/dev/null || true)
if ! command -v clang++ >/dev/null || ! ls "$runtime"/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1; then
  echo "Installing clang and its fuzzer runtime"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi

CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPABX_FUZZ=ON >/dev/null
cmake --build "$here/build-fuzz" --target "fuzz_$target" --parallel "$(nproc)"
corpus="$here/build-fuzz/corpus-$target"
findings="$here/build-fuzz/findings-$target"
mkdir -p "$corpus" "$findings"
PABX_FUZZ_SEEDS="$corpus" QT_QPA_PLATFORM=offscreen "$here/build-fuzz/tests-bin/fuzz_$target" \
  -max_total_time="$seconds" -max_len="$max_len" -timeout=1 -rss_limit_mb=256 \
  -artifact_prefix="$findings/" "$@" "$corpus"
