#!/usr/bin/env bash
# A document whose Diagram holds a rich-text item with a live value
# ("Pressure: #2P ") drawn without a display: after the solve of its
# Equations "P = 101.3 [kPa]" the picture shows the value and its units,
# never the mark.
set -u
src=$1
build_dir=$2
source "$(dirname "$0")/lib/headless_run.bash"
cp "$src/tests/models/rich-text-item.zol" "$work/rich.zol"

run svg rich.zol /SAVEDIAGRAM out.svg
expect "$work/svg.out" "exit 0"
expect "$work/out.svg" "Pressure: 101.3 [kPa]"
grep -qF "#2P" "$work/out.svg" && fail "out.svg shows the mark"
[ "$failures" = 0 ]
