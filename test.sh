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
  # use_tls=0: the leak checker of GCC 12 crashes reading the thread-local
  # blocks of the libraries Qt loads at run time (a process that drew a
  # picture ends with "Tracer caught signal 11"); what only they hold is
  # then reported, hence glib's line among the suppressions.
  export LSAN_OPTIONS=suppressions=$PWD/tools/lsan_suppressions.txt:use_tls=0:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}
  export UBSAN_OPTIONS=print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}
else
  tools/setup.sh
  build_dir=${ZOL_BUILD_DIR:-build}
fi
cd "$build_dir"
ctest --output-on-failure --parallel "${ZOL_JOBS:-$(nproc)}" "$@"
