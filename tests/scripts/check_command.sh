#!/usr/bin/env bash
# zol MODEL /CHECK: the Check summary on standard output and exit 0, or the
# error message and its line on standard error and exit 1.
set -u
src=$1
build_dir=$2
models=$src/tests/fixtures/models
fail() { echo "$1"; exit 1; }

out=$(cd "${TMPDIR:-/tmp}" && LC_ALL=C "$build_dir/zol" "$models/one_equation.txt" /CHECK 2>/dev/null)
rc=$?
[ "$rc" -eq 0 ] || fail "one equation: rc=$rc"
case "$out" in
  "There is one equation and one variable.  No syntax errors were detected.  Compilation time: "*" sec") ;;
  *) fail "one equation: $out" ;;
esac

out=$(cd "${TMPDIR:-/tmp}" && LC_ALL=C "$build_dir/zol" "$models/too_few_equations_comma.txt" /check 2>/dev/null)
rc=$?
[ "$rc" -eq 0 ] || fail "underspecified: rc=$rc"
# Check gives the counts of an underspecified model without a verdict.
[ "$out" = "There are 3 equations and 5 variables.  " ] || fail "underspecified: $out"

err=$(cd "${TMPDIR:-/tmp}" && LC_ALL=C "$build_dir/zol" "$models/syntax_error.txt" /CHECK 2>&1 >/dev/null)
rc=$?
[ "$rc" -eq 1 ] || fail "syntax error: rc=$rc"
case "$err" in
  *"There is a syntax error in this equation."*"Line 2: y = a*/b"*) ;;
  *) fail "syntax error: $err" ;;
esac

# An unclosed comment is reported at the line where it opens.
err=$(cd "${TMPDIR:-/tmp}" && LC_ALL=C "$build_dir/zol" "$models/unclosed_comment.txt" /CHECK 2>&1 >/dev/null)
rc=$?
[ "$rc" -eq 1 ] || fail "unclosed comment: rc=$rc"
case "$err" in
  *"Unmatched comment delimeters."*"Line 2: y = 2 { a note that"*) ;;
  *) fail "unclosed comment: $err" ;;
esac
