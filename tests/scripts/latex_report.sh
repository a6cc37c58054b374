#!/usr/bin/env bash
# zol MODEL /LATEX writes MODEL.tex beside the model, byte for byte as the
# golden files of tests/fixtures/latex, and prints its path; a model that
# does not compile writes nothing.  zol MODEL /PDF without pdflatex keeps the
# report and an older PDF; with stand-in pdflatex scripts on PATH, the
# arguments, a failed run, and the reruns the log asks for.  Needs no TeX.
set -u
source_dir=$1
build_dir=$2
zol=$(realpath "$build_dir/zol")
fixtures="$source_dir/tests/fixtures/latex"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config" "$work/bin"
status=0

fail() {
  echo "FAIL $1: rc=$rc out=[$out] err=[$err]"
  status=1
}

run() {  # model name, switch -> $rc $out $err
  # PATH holds only the stand-in pdflatex, which uses shell built-ins alone.
  out=$(cd "$work" && XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
        timeout 120 env PATH="$work/bin" "$zol" "$1.txt" "$2" 2> "$work/err" < /dev/null)
  rc=$?
  err=$(cat "$work/err")
}

for model in names calls arrays; do
  cp "$fixtures/$model.txt" "$work/"
  run "$model" /LATEX
  [ "$rc" -eq 0 ] && [ "$out" == "$work/$model.tex" ] || fail "$model /LATEX"
  cmp -s "$work/$model.tex" "$fixtures/$model.tex.golden" || { rc=-; fail "$model.tex differs from its golden file"; }
done

# The table's runs, then their report (an export file of T5's circle).
cp "$fixtures/table.xpt" "$work/"
out=$(cd "$work" && XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
      timeout 120 env PATH="$work/bin" "$zol" table.xpt /SOLVETABLE /LATEX 2> "$work/err" < /dev/null)
rc=$?
err=$(cat "$work/err")
[ "$rc" -eq 0 ] && [[ "$out" == *"$work/table.tex" ]] || fail "table.xpt /SOLVETABLE /LATEX"
cmp -s "$work/table.tex" "$fixtures/table.tex.golden" || { rc=-; fail "table.tex differs from its golden file"; }
grep -q '^4 & \\it 5 \\rm & 3 & 4 & 12 \\\\' "$work/table.tex" || { rc=-; fail "the run of r = 5"; }

# The options file of the user's configuration folder: Solution columns,
# font size, colour and page numbers, and the pdflatex program of line 2.
mkdir -p "$work/config/zol" "$work/tex"
printf '1   //Version number: do not change\r\n%s\r\nx.tex\r\n\r\n5.0 in\r\n1 1 1 0 1 \r\n1 3\r\n1 8\r\n8\r\n8\r\n0 8\r\n5.0 in\r\n12 1 0 75\r\n' \
  "$work/tex/pdflatex" > "$work/config/zol/ZOL_TEX.ini"
run names /LATEX
grep -q '^\\begin{longtable}{lll}' "$work/names.tex" &&
  grep -q '^\\documentclass\[12pt,fleqn\]{article}' "$work/names.tex" &&
  grep -q '^\\pagestyle{empty}' "$work/names.tex" &&
  grep -qF '\ {\color{blue} \left[K\right]}' "$work/names.tex" || { rc=-; fail "options file read"; }
{ echo '#!/bin/sh'; echo 'echo "%PDF-1.5" > names.pdf; echo tex > "$0.ran"'; } > "$work/tex/pdflatex"
chmod +x "$work/tex/pdflatex"
run names /PDF
[ "$rc" -eq 0 ] && [ -f "$work/tex/pdflatex.ran" ] || fail "pdflatex of the options file"
printf '1\r\n\r\nx.tex\r\n\r\n5.0 in\r\n1 1 1 0 1 \r\n1 2\r\n1 8\r\n8\r\n8\r\n0 8\r\n5.0 in\r\nbig 1 0\r\n' \
  > "$work/config/zol/ZOL_TEX.ini"
run names /LATEX
[ "$rc" -eq 0 ] && [[ "$err" == *"Line 13 of $work/config/zol/ZOL_TEX.ini could not be read; its settings were left as they were."* ]] &&
  grep -q '^\\documentclass\[10pt,fleqn\]{article}' "$work/names.tex" || fail "a damaged options file"
rm -rf "$work/config/zol" "$work/tex"

cp "$fixtures/syntax_error.txt" "$work/"
run syntax_error /LATEX
[ "$rc" -eq 1 ] && [ -z "$out" ] && [ -n "$err" ] && [ ! -e "$work/syntax_error.tex" ] || fail "syntax error"

# A model named like its report, or like a file the PDF build deletes, is
# left as it was, and no report is written.
for pair in "guard.tex /LATEX" "guard.log /PDF"; do
  set -- $pair
  cp "$fixtures/names.txt" "$work/$1"
  out=$(cd "$work" && XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
        timeout 120 env PATH="$work/bin" "$zol" "$1" "$2" 2> "$work/err" < /dev/null)
  rc=$?
  err=$(cat "$work/err")
  [ "$rc" -eq 1 ] && cmp -s "$work/$1" "$fixtures/names.txt" &&
    [[ "$err" == *"The report would replace or delete the model $work/$1 itself"* ]] ||
    fail "a model named $1"
  rm -f "$work/$1"
done
[ ! -e "$work/guard.tex" ] || { rc=-; fail "guard.log /PDF wrote a report"; }

# No pdflatex on PATH: the report stays, an older PDF is left alone.
rm -f "$work/names.tex"
printf '%%PDF older' > "$work/names.pdf"
run names /PDF
[ "$rc" -eq 1 ] && [ -f "$work/names.tex" ] && [ "$(cat "$work/names.pdf")" == '%PDF older' ] &&
  [[ "$err" == *"No pdflatex was found, so no PDF was made; the report is in $work/names.tex. The Debian packages texlive-latex-base and texlive-fonts-recommended provide it."* ]] ||
  fail "no engine"

fake() {  # body of the stand-in pdflatex; it notes each run's folder and arguments
  { echo '#!/bin/sh'; echo 'echo "$PWD $*" >> calls'; echo "$1"; } > "$work/bin/pdflatex"
  chmod +x "$work/bin/pdflatex"
  rm -f "$work/calls" "$work/names.pdf" "$work/names.log" "$work/names.aux"
}
runs() { grep -c '' "$work/calls"; }

fake 'echo ok > names.log; echo aux > names.aux; echo "%PDF-1.5" > names.pdf'
run names /PDF
[ "$rc" -eq 0 ] && [ "$out" == "$work/names.tex"$'\n'"$work/names.pdf" ] &&
  [ "$(cat "$work/calls")" == "$work -interaction=nonstopmode -halt-on-error -file-line-error names.tex" ] &&
  [ ! -e "$work/names.log" ] && [ ! -e "$work/names.aux" ] && [ -f "$work/names.tex" ] ||
  fail "a build: arguments, folder and the files left"

fake 'printf "This is a log\n! Undefined control sequence.\nl.12 x\n" > names.log; exit 1'
run names /PDF
[ "$rc" -eq 1 ] && [ -f "$work/names.log" ] &&
  [[ "$err" == *"pdflatex could not build $work/names.pdf: ! Undefined control sequence.. See $work/names.log."* ]] ||
  fail "a failed build"

fake 'if [ -f calls2 ]; then echo done > names.log; else : > calls2; echo "Rerun to get it right" > names.log; fi; echo "%PDF" > names.pdf'
rm -f "$work/calls2"
run names /PDF
[ "$rc" -eq 0 ] && [ "$(runs)" -eq 2 ] || fail "one rerun"

fake 'echo "Rerun to get it right" > names.log; echo "%PDF" > names.pdf'
run names /PDF
[ "$rc" -eq 0 ] && [ "$(runs)" -eq 3 ] || fail "three runs at most"

exit $status
