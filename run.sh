#!/usr/bin/env bash
# Starts ZOL.  Installs what is missing and builds first, then solves the model
# (or the bundled example) and prints its Solution.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh >&2
build_dir=${ZOL_BUILD_DIR:-build}
model=${1:-examples/hello.txt}
shift || true
# The windows are not built yet, so ZOL solves the model headless either way.
exec "$build_dir/zol" "$model" /SOLVE "$@"
