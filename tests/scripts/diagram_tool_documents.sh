#!/usr/bin/env bash
# The documents that the Diagram's design tools left, drawn and run without
# a display.  calc_button.zol (made by CalcButtonRoad): "Y = 2*X" with
# X = TableRun#, a Calculate, a Save and a Link button, two boxes and the
# plain text "Tank" that a group took along when it was dragged by (30, 40)
# and ungrouped.  diagram_group.zol (made by DiagramEditingTest): a group of
# a box (40, 40)-(140, 100), a line (60, 60)-(220, 130) and the text "Tank".
set -u
src=$1
build_dir=$2
source "$(dirname "$0")/lib/headless_run.bash"
cp "$src/tests/models/calc_button.zol" "$src/tests/models/diagram_group.zol" "$work/"

# Prints the place of the text or the rectangle the picture draws, taken
# through its group's transform: "x y" of a text's start and baseline, or
# "left top right bottom" of the n-th rectangle (from 1).
place() {
  python3 - "$@" <<'PY'
import re, sys
import xml.etree.ElementTree as ET

svg, kind, what = sys.argv[1:4]
ns = '{http://www.w3.org/2000/svg}'
rects = []
for group in ET.parse(svg).getroot().iter(ns + 'g'):
    m = re.match(r'matrix\(([^)]*)\)', group.get('transform', 'matrix(1,0,0,1,0,0)'))
    a, b, c, d, e, f = (float(v) for v in m.group(1).split(','))
    for child in group:
        if kind == 'text' and child.tag == ns + 'text' and (child.text or '').strip() == what:
            x, y = float(child.get('x')), float(child.get('y'))
            print(f'{a * x + c * y + e:.1f} {b * x + d * y + f:.1f}')
            sys.exit(0)
        if kind == 'rect' and child.tag == ns + 'rect':
            x, y = float(child.get('x')), float(child.get('y'))
            w, h = float(child.get('width')), float(child.get('height'))
            rects.append(f'{a * x + e:.1f} {d * y + f:.1f} {a * (x + w) + e:.1f} {d * (y + h) + f:.1f}')
if kind == 'rect' and int(what) <= len(rects):
    print(rects[int(what) - 1])
PY
}

# near "ACTUAL" "EXPECTED" TOLERANCE: every number within the tolerance.
near() {
  python3 - "$1" "$2" "$3" <<'PY'
import sys
actual, expected, tolerance = sys.argv[1].split(), sys.argv[2].split(), float(sys.argv[3])
sys.exit(0 if len(actual) == len(expected) and all(
    abs(float(x) - float(y)) <= tolerance for x, y in zip(actual, expected)) else 1)
PY
}

# The table's runs: Y = 2*X for X = 1, 2, 3.
run table calc_button.zol /SOLVETABLE
expect "$work/table.out" "'X','Y'"
expect "$work/table.out" "$(printf '1\t2')"
expect "$work/table.out" "$(printf '2\t4')"
expect "$work/table.out" "$(printf '3\t6')"
expect "$work/table.out" "exit 0"

# The picture: the boxes where the group's drag left them, (70, 190) and
# (190, 190), 100 by 60, and "Tank" starting at x = 105 with its top at 265
# (its baseline one font ascent lower).  Pictures leave the buttons out.
run svg calc_button.zol /SAVEDIAGRAM out.svg
expect "$work/svg.out" "exit 0"
box=$(place "$work/out.svg" rect 1)
near "$box" "70 190 169 249" 1 || fail "the first box is drawn at $box"
box=$(place "$work/out.svg" rect 2)
near "$box" "190 190 289 249" 1 || fail "the second box is drawn at $box"
tank=$(place "$work/out.svg" text Tank)
[ -n "$tank" ] || fail "out.svg lacks Tank"
near "${tank% *}" 105 1 || fail "Tank starts at ${tank% *}"
near "${tank#* }" 272 7 || fail "Tank's baseline is at ${tank#* }"
grep -qF "Calculate" "$work/out.svg" && fail "out.svg shows a button"

# The printed diagram shows the buttons with their captions.
if command -v pdftotext > /dev/null; then
  run print calc_button.zol /PRINT printed.pdf DIAG
  expect "$work/print.out" "exit 0"
  pdftotext "$work/printed.pdf" "$work/printed.txt"
  for caption in Calculate Save Link Tank; do expect "$work/printed.txt" "$caption"; done
fi

# The group's picture spans its members' extent, 180 by 90, the box in its
# top left corner.
run group diagram_group.zol /SAVEDIAGRAM group.svg
expect "$work/group.out" "exit 0"
expect "$work/group.svg" 'viewBox="0 0 180 90"'
box=$(place "$work/group.svg" rect 1)
near "$box" "0 0 100 60" 2 || fail "the group's box is drawn at $box"

exit $((failures > 0))
