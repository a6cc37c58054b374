#!/usr/bin/env bash
# Property plots drawn by macros keep through the document: the T-s diagram
# of steam and the psychrometric chart in Mollier format are saved by zol,
# and zoldoc writes each document again byte for byte.
set -u
build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM= DISPLAY= LC_ALL=C
mkdir "$XDG_CONFIG_HOME"
fail() { echo "FAIL: $*"; exit 1; }

cd "$work" || exit 1
printf 'PROPPLOT STEAM TS 2 100 1000 0 DOQLINES\r\nSAVE ts-steam.zol\r\n' > ts.emf
printf 'PROPPLOT AIRH2O PSY 2 10 20 0 P 90 MOLLIER\r\nSAVE chart.zol\r\n' > chart.emf
for macro in ts chart; do
  out=$(timeout 120 "$build/zol" $macro.emf 2>&1 < /dev/null); rc=$?
  [ $rc = 0 ] || fail "zol $macro.emf exited $rc: $out"
done
for document in ts-steam chart; do
  [ -f $document.zol ] || fail "$document.zol was not saved"
  timeout 60 "$build/zoldoc" save $document.zol again.zol || fail "zoldoc save $document.zol exited $?"
  cmp -s $document.zol again.zol || fail "$document.zol changed when saved again"
done
listed=$(timeout 60 "$build/zoldoc" plots chart.zol)
grep -q "plot 1 \"Psychrometric Plot\"" <<< "$listed" || fail "chart.zol: $listed"
grep -q "table -59" <<< "$listed" || fail "chart.zol lacks the Mollier saturation line: $listed"
echo "property plot documents: passed"
