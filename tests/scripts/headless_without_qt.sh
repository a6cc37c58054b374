#!/usr/bin/env bash
# Runs without a display load no Qt library: a model with /SOLVE, /CHECK,
# /LATEX and /PDF, a document's table with /SOLVETABLE and a macro,
# watched through the dynamic loader's own log (LD_DEBUG=libs); nor libjpeg,
# which only a Diagram button's picture needs.  A macro that
# prints needs the printers, so zol opens the windowed program's module for it
# (without a printer it says so and goes on): its log shows that Qt, when
# loaded, is named there.
set -u
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf 'x = 2\r\ny = x^2\r\n' > "$work/model.txt"
printf 'OPEN model.txt\r\nSOLVE\r\n' > "$work/run.emf"
cp "$source_dir/tests/models/param.zol" "$work/"
printf 'OPEN model.txt\r\nSOLVE\r\n  print EQU SOL\r\n' > "$work/print.emf"

# Runs the command without a display; answers whether it loaded a library
# whose name holds the first argument.
loads() {
  local library=$1
  shift
  rm -f "$work"/ld.*
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=libs \
    LD_DEBUG_OUTPUT="$work/ld" "$@" > /dev/null 2>&1) || fail "$* exited $?"
  cat "$work"/ld.* | grep -q "$library"
}
loads_qt() { loads libQt6 "$@"; }

for run in "model.txt /SOLVE" "model.txt /CHECK" "model.txt /LATEX" "model.txt /PDF" \
  "param.zol /SOLVETABLE" run.emf; do
  # shellcheck disable=SC2086  # the run is the program's arguments
  loads_qt "$build_dir/zol" $run && fail "zol $run loaded Qt"
done
loads libjpeg "$build_dir/zol" model.txt /SOLVE && fail "zol model.txt /SOLVE loaded libjpeg"
loads_qt "$build_dir/zol" print.emf || fail "zol print.emf did not ask for the printers"
echo "ok"
