#!/usr/bin/env bash
# Runs without a display load no Qt library: a model with /SOLVE and a macro,
# watched through the dynamic loader's own log (LD_DEBUG=libs).  The windowed
# program, which links Qt, shows that the log names Qt when it is loaded.  A
# macro that prints needs the printers, so it runs there (and without a
# printer says so and goes on).
set -u
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf 'x = 2\r\ny = x^2\r\n' > "$work/model.txt"
printf 'OPEN model.txt\r\nSOLVE\r\n' > "$work/run.emf"
printf 'OPEN model.txt\r\nSOLVE\r\n  print EQU SOL\r\n' > "$work/print.emf"

# Runs the command without a display; answers whether it loaded a Qt library.
loads_qt() {
  rm -f "$work"/ld.*
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=libs \
    LD_DEBUG_OUTPUT="$work/ld" "$@" > /dev/null 2>&1) || fail "$* exited $?"
  cat "$work"/ld.* | grep -q 'libQt6'
}

loads_qt "$build_dir/zol" model.txt /SOLVE && fail "zol model.txt /SOLVE loaded Qt"
loads_qt "$build_dir/zol" run.emf && fail "zol run.emf loaded Qt"
loads_qt "$build_dir/zol_windowed" model.txt /SOLVE || fail "the loader's log shows no Qt at all"
loads_qt "$build_dir/zol" print.emf || fail "zol print.emf did not ask for the printers"
echo "ok"
