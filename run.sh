#!/usr/bin/env bash
# Starts ZOL.  Installs what is missing and builds first.  With no display the
# model (or the bundled example) is solved and its Solution printed.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh >&2
build_dir=${ZOL_BUILD_DIR:-build}
model=${1:-examples/hello.txt}
shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build_dir/zol" "$model" /SOLVE "$@"
fi
exec "$build_dir/zol" "$model" "$@"
