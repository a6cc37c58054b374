#!/usr/bin/env bash
# "zol MODEL /SAVEDIAGRAM FILE" without a display: the model is solved, and
# the main Diagram window, showing the solved values, is drawn into the
# picture the extension asks for; nothing is printed but errors.  Another extension, and a diagram with nothing in it, write nothing
# and exit 1.  "/LATEX" writes the diagram's picture beside the report.
set -u
src=$1
build_dir=$2
source "$(dirname "$0")/lib/headless_run.bash"
# The Lambert document whose x = 2 comes from the Diagram's input item:
# y = W(2).
model=diagram-lambert.zol
cp "$src/tests/models/diagram-lambert.zol" "$work/$model"

for ext in png svg pdf emf jpg bmp tif; do
  run "$ext" "$model" /SAVEDIAGRAM "out.$ext"
  [ "$(cat "$work/$ext.out")" = "exit 0" ] || { fail "$ext printed more than its exit"; cat "$work/$ext.out"; }
  [ -s "$work/$ext.err" ] && fail "$ext printed on standard error"
  [ -s "$work/out.$ext" ] || fail "out.$ext was not written"
done
[ "$(head -c 4 "$work/out.png" | tail -c 3)" = "PNG" ] || fail "out.png is no PNG"
[ "$(dd if="$work/out.emf" bs=1 skip=40 count=4 2>/dev/null)" = " EMF" ] || fail "out.emf is no metafile"
expect "$work/out.svg" "y = 0.8526"
# The PNG is three times the extent that the SVG has at scale 1.
python3 - "$work/out.png" "$work/out.svg" <<'PY' || fail "out.png is not three times the extent"
import re, struct, sys
png = open(sys.argv[1], 'rb').read()
width, height = struct.unpack('>II', png[16:24])
svg = open(sys.argv[2]).read()
box = re.search(r'viewBox="0 0 (\d+) (\d+)"', svg)
sys.exit(0 if box and (width, height) == (3 * int(box.group(1)), 3 * int(box.group(2))) else 1)
PY
if command -v pdftotext > /dev/null; then
  pdftotext "$work/out.pdf" "$work/out.txt"
  expect "$work/out.txt" "y = 0.8526"
fi

# "/PRINT FILE.pdf DIAG" prints the diagram through the print job.
if command -v pdftotext > /dev/null; then
  run print "$model" /PRINT printed.pdf DIAG
  expect "$work/print.out" "exit 0"
  pdftotext "$work/printed.pdf" "$work/printed.txt"
  expect "$work/printed.txt" "y = 0.8526"
  if command -v pdfinfo > /dev/null; then
    pdfinfo "$work/printed.pdf" > "$work/printed.info"
    grep -q '^Pages: *1$' "$work/printed.info" || fail "printed.pdf is not one page"
  fi
fi

# The box of a drop-down's chosen entry ("Copper" of diagram_tank.zol) lies
# wholly inside the picture.
cp "$src/tests/models/diagram_tank.zol" "$work/"
run tank diagram_tank.zol /SAVEDIAGRAM tank.svg
expect "$work/tank.out" "exit 0"
python3 - "$work/tank.svg" <<'PY' || fail "tank.svg cuts a box"
import re, sys
import xml.etree.ElementTree as ET
ns = '{http://www.w3.org/2000/svg}'
root = ET.parse(sys.argv[1]).getroot()
width, height = (float(v) for v in root.get('viewBox').split()[2:])
rects = 0
for group in root.iter(ns + 'g'):
    m = re.match(r'matrix\(([^)]*)\)', group.get('transform', 'matrix(1,0,0,1,0,0)'))
    a, b, c, d, e, f = (float(v) for v in m.group(1).split(','))
    for child in group:
        if child.tag != ns + 'rect':
            continue
        rects += 1
        x, y = float(child.get('x')), float(child.get('y'))
        w, h = float(child.get('width')), float(child.get('height'))
        if a * (x + w) + e > width or d * (y + h) + f > height:
            sys.exit(1)
sys.exit(0 if rects else 1)
PY

run xyz "$model" /SAVEDIAGRAM out.xyz
expect "$work/xyz.out" "exit 1"
expect "$work/xyz.err" "cannot write a picture of type XYZ"
[ -e "$work/out.xyz" ] && fail "out.xyz was written"

printf 'x = 2\r\n' > "$work/empty.txt"
run empty empty.txt /SAVEDIAGRAM empty.png
expect "$work/empty.out" "exit 1"
expect "$work/empty.err" "The Diagram window holds nothing to draw"
[ -e "$work/empty.png" ] && fail "empty.png was written"

run latex "$model" /LATEX
expect "$work/latex.out" "exit 0"
[ -s "$work/diagramlambert_D.jpg" ] || fail "diagramlambert_D.jpg was not written"
expect "$work/diagram-lambert.tex" "diagramlambert_D.jpg"

exit $((failures > 0))
