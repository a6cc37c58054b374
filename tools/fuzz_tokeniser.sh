#!/usr/bin/env bash
# Builds the tokeniser's fuzz target with clang (libFuzzer, AddressSanitizer)
# in build-fuzz/, runs it for the given number of seconds (default 300) and
# merges the inputs that reach new code into tests/fixtures/tokeniser_corpus,
# which the normal test suite replays.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
if ! command -v clang++ >/dev/null; then
  echo "clang++ is needed for the fuzz target" >&2
  exit 1
fi
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel "${ZOL_JOBS:-$(nproc)}"
mkdir -p build-fuzz/corpus
build-fuzz/tokeniser_fuzz -max_len=1024 -max_total_time="$seconds" -artifact_prefix=build-fuzz/ \
  build-fuzz/corpus tests/fixtures/tokeniser_corpus
# Keep the corpus small: only inputs that reach new edges join it.
build-fuzz/tokeniser_fuzz -merge=1 -use_counters=0 tests/fixtures/tokeniser_corpus build-fuzz/corpus
