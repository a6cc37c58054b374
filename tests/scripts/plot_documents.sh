#!/usr/bin/env bash
# The plots document end to end: `zoldoc plots` lists its plots, a wrong call
# prints the usage line and exits 1, and the document solves as the same
# equations in the document without these plots do; property plots drawn by
# macros (steam's T-s diagram, the psychrometric chart in Mollier format) are
# saved by zol and written again byte for byte by zoldoc.
set -u
source_dir=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM= DISPLAY= LC_ALL=C
mkdir "$XDG_CONFIG_HOME"
fail() { echo "FAIL: $*"; exit 1; }
documents=$source_dir/tests/fixtures/documents

timeout 60 "$build/zoldoc" plots "$documents/plots.zol" > "$work/plots" 2> "$work/err" ||
  fail "zoldoc plots exited $?: $(cat "$work/err")"
head -n 1 "$work/plots" | grep -qx "current 1" || fail "first line: $(head -n 1 "$work/plots")"
grep -c '^plot ' "$work/plots" | grep -qx 3 || fail "not three plots: $(cat "$work/plots")"
grep -qx "  curve '0.  P vs V' 4 points table 2 id 1 \"V\" \"P\" first (0.1, 1000) last (1, 100) line None colour 0" "$work/plots" ||
  fail "no Pressure curve: $(cat "$work/plots")"

for call in "plots" "plots a b"; do
  # shellcheck disable=SC2086
  timeout 60 "$build/zoldoc" $call > "$work/out" 2> "$work/err" && fail "zoldoc $call exited 0"
  [ $? = 1 ] || fail "zoldoc $call did not exit 1"
  grep -q "^usage: zoldoc" "$work/err" || fail "zoldoc $call: $(cat "$work/err")"
done

cp "$documents/plots.zol" "$documents/complete.zol" "$work/"
plots=$(cd "$work" && timeout 60 "$build/zol" plots.zol /SOLVE 2>&1) || fail "zol plots.zol /SOLVE exited $?: $plots"
alone=$(cd "$work" && timeout 60 "$build/zol" complete.zol /SOLVE 2>&1) || fail "zol complete.zol /SOLVE exited $?"
[ "$plots" = "$alone" ] || fail "plots.zol solved to: $plots"
cd "$work" || exit 1
printf 'PROPPLOT STEAM TS 2 100 1000 0 DOQLINES\r\nSAVE ts-steam.zol\r\n' > ts.emf
printf 'PROPPLOT AIRH2O PSY 2 10 20 0 P 90 MOLLIER\r\nSAVE chart.zol\r\n' > chart.emf
for macro in ts chart; do
  out=$(timeout 120 "$build/zol" $macro.emf 2>&1 < /dev/null) || fail "zol $macro.emf exited $?: $out"
done
for document in ts-steam chart; do
  [ -f $document.zol ] || fail "$document.zol was not saved"
  timeout 60 "$build/zoldoc" save $document.zol again.zol || fail "zoldoc save $document.zol exited $?"
  cmp -s $document.zol again.zol || fail "$document.zol changed when saved again"
done
listed=$(timeout 60 "$build/zoldoc" plots chart.zol)
grep -q "plot 1 \"Psychrometric Plot\"" <<< "$listed" || fail "chart.zol: $listed"
grep -q "table -59" <<< "$listed" || fail "chart.zol lacks the Mollier saturation line: $listed"
echo "plot documents: passed"
