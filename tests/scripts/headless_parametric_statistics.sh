#!/usr/bin/env bash
# zol FILE /SOLVETABLE with column statistics of the Parametric table being
# run: y = 2x over x = 1..5, s the sum of y over rows 1 to 5 and m the
# largest x.  In run k the rows before k hold their solved y, row k takes y
# as it stands and the empty row k + 1 ends the sum with a warning, so
# s = 2 + 4 + ... + 2k = k(k + 1) (checked by hand); m reads the entered x.
set -u
source_dir=$1
build_dir=$2
model=$source_dir/tests/fixtures/parametric_statistics.xpt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$(cd "$work" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" "$model" /SOLVETABLE 2> "$work/err")
rc=$?
err=$(cat "$work/err")
expected=$(printf "'x','y','s','m'\n1\t2\t2\t5\n2\t4\t6\t5\n3\t6\t12\t5\n4\t8\t20\t5\n5\t10\t30\t5")
status=0
[ "$rc" -eq 0 ] && [ "$out" == "$expected" ] || { echo "table: rc=$rc out=[$out]"; status=1; }
[[ "$err" == *"The SumParametric function encountered an empty cell."* ]] ||
  { echo "warning: [$err]"; status=1; }
exit $status
