#!/usr/bin/env bash
# Builds ZOL and runs the whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
build_dir=${ZOL_BUILD_DIR:-build}
cd "$build_dir"
ctest --output-on-failure --parallel "${ZOL_JOBS:-$(nproc)}" "$@"
