#!/usr/bin/env bash
# "zol FILE.EMF" runs the macro without windows when there is no display, and
# "/SOLVE" beside it takes the same road with a display: the same empty
# standard output, the same log.  A missing macro and a log that cannot be
# created fail with exit 1 and one line on standard error.
set -u
src=$1
build_dir=$2
source "$(dirname "$0")/lib/headless_run.bash"

# run FOLDER DISPLAY-SETTING ARGS...: output, error and exit code beside the
# macro (in place of the shared run, which runs in $work).
run() {
  local folder=$work/$1 platform=$2
  shift 2
  mkdir -p "$folder"
  cp "$src/tests/models/loop.emf" "$folder/"
  (cd "$folder" && XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C \
    QT_QPA_PLATFORM=$platform DISPLAY= WAYLAND_DISPLAY= timeout 60 "$zol" "$@" \
    > "$folder/out" 2> "$folder/err" < /dev/null)
  echo "exit $?" >> "$folder/out"
}

# expect FILE LINE: LINE stands whole in FILE (the shared expect finds a part).
expect() {
  if ! grep -qxF -- "$2" "$1"; then
    echo "$1 lacks: $2"
    cat "$1"
    failures=$((failures + 1))
  fi
}

masked_log() { sed -e 's/ at: .*$//' -e 's/^Stopping at: .*$/Stopping/' "$work/$1/ZOLMacro.log"; }

run bare "" loop.emf
run offscreen offscreen loop.emf /SOLVE
for road in bare offscreen; do
  expect "$work/$road/out" "exit 0"
  [ "$(wc -l < "$work/$road/out")" = 1 ] || { echo "$road printed"; failures=$((failures + 1)); }
done
if [ "$(masked_log bare)" != "$(masked_log offscreen)" ]; then
  echo "the two roads logged differently"
  failures=$((failures + 1))
fi
expect "$work/bare/ZOLMacro.log" "N is five"

run missing "" missing.emf
expect "$work/missing/out" "exit 1"
expect "$work/missing/err" "File missing.emf was not found."

mkdir -p "$work/nolog/ZOLMacro.log"
run nolog "" loop.emf
expect "$work/nolog/out" "exit 1"
if ! grep -q "ZOLMacro.log" "$work/nolog/err"; then
  echo "the failed log is not named"
  failures=$((failures + 1))
fi

[ $failures = 0 ]
