#!/usr/bin/env bash
# zol MODEL /PRINT FILE.pdf PLOT1 without a display: the plots print through
# the Plot window's model, so the PDF holds plot 1 of the plots document
# with its axis numbers and its text item; PLOT2 prints plot 2's.  Skipped (77) without pdftotext
# (poppler-utils).
set -u
source_dir=$1
build_dir=$2
if ! command -v pdftotext > /dev/null; then
  echo "skipped: pdftotext is not installed (poppler-utils)"
  exit 77
fi
zol=$(realpath "$build_dir/zol")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config"
mkdir -m 700 "$work/runtime"
cp "$source_dir/tests/fixtures/documents/plots.zol" "$work/"
status=0
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
   XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C "$zol" plots.zol /PRINT out.pdf PLOT1 \
   > "$work/out" 2> "$work/err" < /dev/null)
rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: exited $rc"; cat "$work/err"; status=1; }
text=$(pdftotext -layout "$work/out.pdf" - 2> /dev/null)
for want in '6x10-1' 'abcdefghijklmnopqrstuvwxyz'; do
  grep -q -- "$want" <<< "$text" || { echo "FAIL: out.pdf lacks $want"; status=1; }
done
# Plot 2, "Pressure": its logarithmic axis from 10^2 to 10^3.
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
   XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C "$zol" plots.zol /PRINT two.pdf PLOT2 \
   > "$work/out" 2> "$work/err" < /dev/null) || { echo "FAIL: PLOT2 exited $?"; status=1; }
text=$(pdftotext -layout "$work/two.pdf" - 2> /dev/null)
for want in '102' '103' '2x10-1'; do
  grep -q -- "$want" <<< "$text" || { echo "FAIL: two.pdf lacks $want"; status=1; }
done
[ "$status" -eq 0 ] && echo ok
exit "$status"
