#!/usr/bin/env bash
# The plots document end to end: `zoldoc plots` lists its plots, a wrong call
# prints the usage line and exits 1, and the document solves as the same
# equations in the document without these plots do.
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
grep -qx "  curve '0.  P vs V' 4 points table 2 id 1 \"V\" \"P\" first (0.1, 1000) last (1, 100)" "$work/plots" ||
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
echo "plot documents: passed"
