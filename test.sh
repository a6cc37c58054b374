#!/usr/bin/env bash
# Builds ZOL and runs the whole test suite through CTest:
#   ./test.sh [CTEST OPTIONS]          the normal build, in build/
#   ./test.sh --asan [CTEST OPTIONS]   built with AddressSanitizer and
#                                      UndefinedBehaviorSanitizer in build-asan/,
#                                      leak detection on
set -euo pipefail
cd "$(dirname "$0")"
export ZOL_SETUP_TEX=1
if [ "${1:-}" = --asan ]; then
  shift
  tools/setup.sh --asan
  build_dir=build-asan
  export ASAN_OPTIONS=detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}
  export LSAN_OPTIONS=suppressions=$PWD/tools/lsan_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}
  export UBSAN_OPTIONS=print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}
else
  tools/setup.sh
  build_dir=${ZOL_BUILD_DIR:-build}
fi
cd "$build_dir"
ctest --output-on-failure --parallel "${ZOL_JOBS:-$(nproc)}" "$@"
