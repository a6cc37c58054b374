#!/usr/bin/env bash
# The program starts without a display or settings files: the start-up
# initialisation runs, reports nothing, and the usage line follows.
set -u
build_dir=$2
out=$(cd "${TMPDIR:-/tmp}" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" 2>&1)
rc=$?
if [ "$rc" -ne 2 ] || [ "$out" != "usage: zol MODEL /SOLVE | /CHECK | /LATEX | /PDF" ]; then
  echo "unexpected start: rc=$rc output: $out"
  exit 1
fi
