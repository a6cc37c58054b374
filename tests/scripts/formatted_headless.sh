#!/usr/bin/env bash
# "zol MODEL /FORMATTED FILE" without a display: the model is compiled (not
# solved), its whole Formatted Equations view is drawn into the picture the
# extension asks for, and the file's path is printed.  Another extension
# and a model that does not compile write nothing and exit 1.
set -u
src=$1
build_dir=$2
source "$(dirname "$0")/lib/headless_run.bash"

for ext in svg png emf pdf; do
  run "$ext" "$src/tests/fixtures/latex/names.txt" /FORMATTED "names.$ext"
  expect "$work/$ext.out" "exit 0"
  expect "$work/$ext.out" "$work/names.$ext"
  [ -s "$work/names.$ext" ] || fail "names.$ext was not written"
done
expect "$work/names.svg" ">sat<"
expect "$work/names.svg" ">in<"
[ "$(head -c 4 "$work/names.png" | tail -c 3)" = "PNG" ] || fail "names.png is no PNG"
[ "$(dd if="$work/names.emf" bs=1 skip=40 count=4 2>/dev/null)" = " EMF" ] || fail "names.emf is no metafile"

if command -v pdftotext > /dev/null; then
  run calls "$src/tests/fixtures/latex/calls.txt" /FORMATTED calls.pdf
  expect "$work/calls.out" "exit 0"
  pdftotext "$work/calls.pdf" "$work/calls.txt"
  for word in sin cos ln; do
    grep -q "$word" "$work/calls.txt" || fail "calls.pdf lacks $word"
  done
fi

# "/PRINT FILE.pdf FOR" prints the view through the print job: a model of
# 120 equations with a Procedure, a Module, a comment and an equation wider
# than the page.
if command -v pdftotext > /dev/null; then
  {
    printf 'PROCEDURE p(a, b : c)\r\nc := a/b\r\nEND\r\nMODULE m(u : v)\r\nv = 2*u\r\nEND\r\n'
    printf '"A printed comment"\r\nCALL p(1, 2 : z)\r\nCALL m(3 : w)\r\n'
    for k in $(seq 1 120); do printf 'x%d = %d*z\r\n' "$k" "$k"; done
    printf 'long = x1'
    for k in $(seq 2 60); do printf ' + x%d' "$k"; done
    printf '\r\n'
  } > "$work/print.txt"
  run print "$work/print.txt" /PRINT print.pdf FOR
  expect "$work/print.out" "exit 0"
  pdftotext "$work/print.pdf" "$work/print.text"
  for word in Procedure MODULE "A printed comment" "x120"; do
    grep -q "$word" "$work/print.text" || fail "print.pdf lacks $word"
  done
  # The long sum is broken: its last term stands on a line of its own.
  grep -q "^long" "$work/print.text" || fail "print.pdf lacks the long sum"
  if command -v pdftoppm > /dev/null; then
    mkdir -p "$build_dir/screenshots"
    pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/print.pdf" "$build_dir/screenshots/formatted-print"
  fi
fi

run other "$src/tests/fixtures/latex/names.txt" /FORMATTED names.doc
expect "$work/other.out" "exit 1"
expect "$work/other.err" "ZOL cannot write a picture of type DOC"
[ -e "$work/names.doc" ] && fail "names.doc was written"

printf 'x = 1 +\r\n' > "$work/broken.txt"
run broken "$work/broken.txt" /FORMATTED broken.svg
expect "$work/broken.out" "exit 1"
[ -s "$work/broken.err" ] || fail "the syntax error is not shown"
[ -e "$work/broken.svg" ] && fail "broken.svg was written"

# A picture or PDF that cannot be written whole leaves the old file byte for
# byte, exits 1 and says why: past the size limit, over a read-only file,
# over a folder.
names="$src/tests/fixtures/latex/names.txt"
for target in "kept.svg /FORMATTED" "kept.png /FORMATTED" "kept.emf /FORMATTED" \
    "kept.pdf /FORMATTED" "printed.pdf /PRINT"; do
  file=${target%% *}
  printf 'OLD CONTENT\n' > "$work/$file"
  (ulimit -f 1; run "limit-$file" "$names" ${target#* } "$file")
  expect "$work/limit-$file.out" "exit 1"
  expect "$work/limit-$file.err" "$file: The file would exceed the size limit.  The old file is unchanged."
  [ "$(cat "$work/$file")" = "OLD CONTENT" ] || fail "$file was changed under the size limit"
  chmod 444 "$work/$file"
  run "readonly-$file" "$names" ${target#* } "$file"
  expect "$work/readonly-$file.out" "exit 1"
  expect "$work/readonly-$file.err" "File access denied."
  [ "$(cat "$work/$file")" = "OLD CONTENT" ] || fail "the read-only $file was replaced"
  [ "$(grep -c 'File access denied' "$work/readonly-$file.err")" = 1 ] || fail "$file: said twice"
done
mkdir "$work/folder.pdf"
run folder "$names" /PRINT folder.pdf
expect "$work/folder.out" "exit 1"
expect "$work/folder.err" "Can not write to $work/folder.pdf: It is a folder."

exit $((failures > 0))
