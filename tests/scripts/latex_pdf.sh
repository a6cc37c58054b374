#!/usr/bin/env bash
# zol MODEL /PDF with the real pdflatex builds a PDF of each golden model (the
# table's through /SOLVETABLE /PDF) and
# leaves only the ".tex" and the ".pdf".  Skipped (77) without pdflatex.
set -u
source_dir=$1
build_dir=$2
if ! command -v pdflatex > /dev/null; then
  echo "skipped: pdflatex is not installed (texlive-latex-base)"
  exit 77
fi
zol=$(realpath "$build_dir/zol")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config"
status=0
for model in names.txt calls.txt arrays.txt table.xpt; do
  cp "$source_dir/tests/fixtures/latex/$model" "$work/"
  switches=/PDF
  [[ "$model" == *.xpt ]] && switches="/SOLVETABLE /PDF"
  (cd "$work" && XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
     timeout 300 "$zol" "$model" $switches > "$work/out" 2> "$work/err" < /dev/null)
  rc=$?
  model=${model%.*}
  if [ "$rc" -ne 0 ] || [ "$(head -c 4 "$work/$model.pdf" 2> /dev/null)" != "%PDF" ] ||
     [ -e "$work/$model.aux" ] || [ -e "$work/$model.log" ] || [ ! -f "$work/$model.tex" ]; then
    echo "FAIL $model: rc=$rc"; cat "$work/err"
    status=1
  fi
done
exit $status
