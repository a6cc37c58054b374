#!/usr/bin/env bash
# zol DOCUMENT /PDF of a document whose three plots are marked for printing
# (tests/models/report_plots.zol): the PDF holds the three plot pictures at
# the sizes of the report's JPEG files (the corpus case report_plots lists
# them), under their headings, with the description of the second plot.
# Skipped (77) without pdflatex or the poppler tools.
set -u
source_dir=$1
build_dir=$2
for tool in pdflatex pdfimages pdftotext; do
  if ! command -v $tool > /dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir "$work/config"
mkdir -m 700 "$work/runtime"
cp "$source_dir/tests/models/report_plots.zol" "$work/"
(cd "$work" && XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
  timeout 300 "$build_dir/zol" report_plots.zol /PDF > "$work/out" 2> "$work/err" < /dev/null) ||
  fail "zol /PDF: $(cat "$work/err")"
pdf=$work/report_plots.pdf
[ "$(head -c 4 "$pdf" 2> /dev/null)" = "%PDF" ] || fail "no PDF was made"

# The pictures: width and height of each image, the Diagram's first (the
# document's diagram holds a few small items), then the plots in order.
images=$(pdfimages -list "$pdf" | awk 'NR > 2 && $3 == "image" { printf "%s x %s\n", $4, $5 }')
expected=$(printf '600 x 195\n4008 x 2744\n3883 x 2744\n3883 x 2745')
[ "$images" = "$expected" ] || fail "the PDF's images are:
$images"

text=$(pdftotext "$pdf" -)
for heading in "Plot Window 1: Plot 1" "Plot Window 2: Pressure" "Pressure against volume" \
  "Plot Window 3: Plot 3"; do
  grep -qF "$heading" <<< "$text" || fail "the PDF does not say \"$heading\""
done
echo "ok"
