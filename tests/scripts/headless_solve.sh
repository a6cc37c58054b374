#!/usr/bin/env bash
# zol MODEL /SOLVE without a display: the Solution as solution text lines on
# standard output and exit 0; a failure's message on standard error and exit 1.
set -u
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

run() {  # model text (lines separated by \n) -> $out, $err, $rc
  printf '%b' "$1" > "$work/model.txt"
  out=$(cd "${TMPDIR:-/tmp}" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" "$work/model.txt" /SOLVE 2> "$work/err")
  rc=$?
  err=$(cat "$work/err")
}

fail() {
  echo "$1: rc=$rc out=[$out] err=[$err]"
  status=1
}

run 'x^2+y^2=25\ny=x+1\n'
expected=$(printf 'x=3 \ny=4 \n')
[ "$rc" -eq 0 ] && [ "$out" == "$expected" ] && [ -z "$err" ] || fail "two equations"
# One empty line after the last variable ($(...) above dropped it).
last=$(cd "${TMPDIR:-/tmp}" && "$build_dir/zol" "$work/model.txt" /SOLVE 2>/dev/null | tail -c 3 | od -An -c | tr -d ' ')
[ "$last" == '\n\n' ] || fail "one empty line at the end ($last)"

run 'x = 2*\n'
[ "$rc" -eq 1 ] && [ -z "$out" ] && [ -n "$err" ] || fail "syntax error"

run 'a+b+c=3\na-b=1\nc=2*d\n'
[ "$rc" -eq 1 ] && [[ "$err" == *"The problem is underspecified and cannot be solved."* ]] || fail "underspecified"

# An error in the $DOLAST section names the section's line, not a line of the
# main text.
run 'x=1\n$DOLAST\ny = 2*x\nz = x*/2\n$ENDDOLAST\n'
[ "$rc" -eq 1 ] && [[ "$err" == *'$DOLAST line 2: z = x*/2'* ]] || fail "error in the \$DOLAST section"

exit $status
