#!/usr/bin/env bash
# zol MODEL /PRINT FILE.pdf [WORDS] without a display: the PDF holds the
# Equations and the Solution, or the Parametric table or a plot as the
# document holds it (also after /SOLVETABLE), or the Report with its fields
# solved (REPORT); a model that fails writes no PDF; a table or plot word
# without its number gives the usage line; a file that is
# no PDF, or one in a folder that does not exist, is refused and nothing is
# left behind.  Skipped (77) without pdftotext (poppler-utils).
set -u
source_dir=$1
build_dir=$2
if ! command -v pdftotext > /dev/null || ! command -v pdfinfo > /dev/null; then
  echo "skipped: pdftotext is not installed (poppler-utils)"
  exit 77
fi
zol=$(realpath "$build_dir/zol")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config"
mkdir -m 700 "$work/runtime"
for model in names.txt calls.txt syntax_error.txt; do
  cp "$source_dir/tests/fixtures/latex/$model" "$work/"
done
cp "$source_dir/tests/models/param.zol" "$source_dir/tests/models/report_fields.zol" "$work/"
status=0
fail() { echo "FAIL: $*"; cat "$work/err"; status=1; }
run() {
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
     XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C "$zol" "$@" > "$work/out" 2> "$work/err" < /dev/null)
}

run names.txt /PRINT names.pdf
rc=$?
[ "$rc" -eq 0 ] || fail "names.txt exited $rc"
grep -q 'names.pdf$' "$work/out" || fail "the PDF's path was not printed"
text=$(pdftotext -layout "$work/names.pdf" - 2> /dev/null)
# The Equations and the Solution of a small model fill one page.
pages=$(pdfinfo "$work/names.pdf" 2> /dev/null | sed -n 's/^Pages: *//p')
[ "$pages" = 1 ] || fail "names.pdf has ${pages:-no} pages, not 1"
for want in 'File:names.txt' 'Page 1' 'ZOL Ver. 9.068' 'T_sat = 373.15 \[K\]' 'SOLUTION' \
            '373.1' '300'; do
  grep -q -- "$want" <<< "$text" || fail "names.pdf lacks $want"
done

run calls.txt /PRINT calls.pdf EQU FOR
rc=$?
[ "$rc" -eq 0 ] || fail "calls.txt exited $rc"
text=$(pdftotext -layout "$work/calls.pdf" - 2> /dev/null)
grep -q 'c = (a+b)/2' <<< "$text" || fail "calls.pdf lacks its equations"
grep -q 'SOLUTION' <<< "$text" && fail "calls.pdf holds the Solution"

# The table of param.zol: X entered 1, 2 and 3.
run param.zol /PRINT par.pdf PAR1
rc=$?
[ "$rc" -eq 0 ] || fail "param.zol exited $rc"
text=$(pdftotext -layout "$work/par.pdf" - 2> /dev/null)
grep -q 'Parametric Table' <<< "$text" || fail "par.pdf lacks the table's title"
for run in 1 2 3; do
  grep -Eq "Run $run +$run( |\$)" <<< "$text" || fail "par.pdf lacks run $run with X = $run"
done

# The report's field of P, solved: 14.696 psi is 101.325 kPa (python3).
run report_fields.zol /PRINT report.pdf REPORT
rc=$?
[ "$rc" -eq 0 ] || fail "report_fields.zol exited $rc"
text=$(pdftotext -layout "$work/report.pdf" - 2> /dev/null)
grep -q 'P = 101.3 \[kPa\]' <<< "$text" || fail "report.pdf lacks the solved field"
grep -q '##' <<< "$text" && fail "report.pdf holds a field mark"

# A model that needs its table to solve: its plot and its table print as the
# document holds them, without a solve, and after a table run.
printf 'y = x^2\r\n' > "$work/under.txt"
printf '%s\r\n' "OPEN under.txt" "NEWTABLE 'Table 1' 3 x y" "ALTERVAL 'Table 1' x FIRST 1 LAST 3" \
  "SOLVETABLE 'Table 1'" "NEWPLOT NAME 'Square' TABLE PAR1 X x Y y" "SAVE under.zol" > "$work/under.emf"
run under.emf
[ -s "$work/under.zol" ] || fail "under.emf did not save under.zol"
run under.zol /PRINT plot.pdf PLOT1
rc=$?
[ "$rc" -eq 0 ] || fail "PLOT1 of under.zol exited $rc"
[ -s "$work/plot.pdf" ] || fail "plot.pdf was not written"
run under.zol /SOLVETABLE /PRINT table.pdf PAR1
rc=$?
[ "$rc" -eq 0 ] || fail "/SOLVETABLE /PRINT exited $rc"
text=$(pdftotext -layout "$work/table.pdf" - 2> /dev/null)
grep -Eq "Run 3 +3 +9( |\$)" <<< "$text" || fail "table.pdf lacks run 3 with y = 9"

# A table or plot word without its number: the usage line, exit 2.
run names.txt /PRINT bare.pdf PAR
rc=$?
[ "$rc" -eq 2 ] || fail "PAR without a number exited $rc"
grep -q '^usage: zol MODEL /PRINT FILE.pdf' "$work/err" || fail "PAR without a number gave no usage"
[ -e "$work/bare.pdf" ] && fail "PAR without a number wrote bare.pdf"

run syntax_error.txt /PRINT bad.pdf
rc=$?
[ "$rc" -eq 1 ] || fail "syntax_error.txt exited $rc"
[ -s "$work/err" ] || fail "syntax_error.txt said nothing"
ls "$work"/bad.pdf* > /dev/null 2>&1 && fail "syntax_error.txt left a PDF"

run names.txt /PRINT out.ps
rc=$?
[ "$rc" -eq 1 ] || fail "out.ps exited $rc"
grep -q 'The /PRINT switch writes PDF files only: out.ps was not written.' "$work/err" ||
  fail "out.ps was not refused"
[ -e "$work/out.ps" ] && fail "out.ps was written"

run names.txt /PRINT "$work/missing/x.pdf"
rc=$?
[ "$rc" -eq 1 ] || fail "a missing folder exited $rc"
grep -q "Can not write to $work/missing/x.pdf" "$work/err" || fail "the missing folder was not named"

[ "$status" -eq 0 ] && echo ok
exit $status
