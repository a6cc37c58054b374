#!/usr/bin/env bash
# "zol DOCUMENT /SAVEPLOT PLOT FILE" without a display: plot 2 of plots.zol
# as a PNG of the size the picture geometry gives at the factory resolution
# (300 dots an inch: its rectangle (120, 70, 655, 426) and picture object
# (300, 60, 360, 100) give 1961 x 1381 pixels, worked by hand), a plot found
# by its caption, and the failures with their messages and exit codes.
set -u
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
fail() { echo "FAIL: $*"; exit 1; }
cp "$source_dir/tests/fixtures/documents/plots.zol" "$work/"

# Runs zol in the work folder without a display; the exit code, then stderr.
run() {
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$build_dir/zol" plots.zol "$@" > "$work/out" 2> "$work/err")
  echo $?
}

[ "$(run /SAVEPLOT 2 out.png)" = 0 ] || fail "/SAVEPLOT 2 out.png: $(cat "$work/err")"
[ "$(python3 "$source_dir/tests/models/picture_line.py" "$work/out.png")" = "PNG 1961 x 1381" ] ||
  fail "out.png is $(python3 "$source_dir/tests/models/picture_line.py" "$work/out.png")"
[ "$(run /SAVEPLOT pressure out.svg)" = 0 ] || fail "by caption: $(cat "$work/err")"
grep -q '<svg' "$work/out.svg" || fail "out.svg is no SVG"
[ -s "$work/out" ] && fail "standard output is not empty"

[ "$(run /SAVEPLOT 9 x.png)" = 1 ] || fail "plot 9 did not exit 1"
grep -qx 'Plot 9 was not found.' "$work/err" || fail "plot 9: $(cat "$work/err")"
[ "$(run /SAVEPLOT 2 x.wmf)" = 1 ] || fail "x.wmf did not exit 1"
grep -q 'ZOL cannot write a picture of type WMF:' "$work/err" || fail "x.wmf: $(cat "$work/err")"
[ -e "$work/x.wmf" ] && fail "x.wmf was written"
[ "$(run /SAVEPLOT 2 nowhere/x.png)" = 1 ] || fail "a missing folder did not exit 1"
grep -q '^Can not write to .*nowhere/x.png' "$work/err" || fail "nowhere: $(cat "$work/err")"
[ "$(run /SAVEPLOT 2)" = 2 ] || fail "a missing argument did not exit 2"
grep -qx 'usage: zol MODEL /SAVEPLOT PLOT FILE' "$work/err" || fail "usage: $(cat "$work/err")"
echo "ok"
