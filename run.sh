#!/usr/bin/env bash
# Starts ZOL.  Installs what is missing and builds first.  With a display the
# ZOL window opens the model (or the bundled example); without one the model
# is solved and its Solution printed.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh >&2
build_dir=${ZOL_BUILD_DIR:-build}
model=${1:-examples/hello.txt}
shift || true
if [ -n "${QT_QPA_PLATFORM:-}${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build_dir/zol" "$model" "$@"
fi
exec "$build_dir/zol" "$model" /SOLVE "$@"
