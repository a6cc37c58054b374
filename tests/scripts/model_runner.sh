#!/usr/bin/env bash
# The corpus runner's comparisons, with a stand-in for zol that prints the
# model file as its standard output and NAME.err as its standard error:
# a case with NAME.tol gets every digit and passes within its tolerance only,
# or a line's own tolerance where the file gives one;
# a case with NAME.mask compares a residual listing as zero, small or large;
# the compilation time never counts.
set -u
runner=$1/tests/models/run_model.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat > "$work/zol" <<'EOF'
#!/bin/sh
echo "digits=${ZOL_FULL_DIGITS:-display}"
cat "$1"
[ -f "$1.err" ] && cat "$1.err" >&2
exit 0
EOF
chmod +x "$work/zol"
cases=$work/cases
mkdir "$cases"

# passes NAME EXPECTED_STATUS: runs the case, 0 passing, 1 failing.
passes() {
  bash "$runner" "$work/zol" "$cases/$1.txt" > "$work/log" 2>&1
  local rc=$?
  [ "$rc" = "$2" ] || fail "$1 exited $rc, not $2: $(cat "$work/log")"
}
expect() {  # NAME, then the lines of standard output after the digits line
  local name=$1
  shift
  { echo "exit 0"; echo "--- stdout"; echo "digits=1"; printf '%s\n' "$@"; echo "--- stderr"; } \
    > "$cases/$name.expected"
}

printf 'x=0.33333333333333333334 [m]\ny=2\n' > "$cases/t.txt"
echo "1E-12" > "$cases/t.tol"
expect t "x=0.3333333333333 [m]" "y=2"
passes t 0
echo "1E-15" > "$cases/t.tol"
passes t 1
echo "1E-15 1E-13" > "$cases/t.tol"  # within the absolute tolerance
passes t 0
printf '1E-15\nx 1E-12\n' > "$cases/t.tol"  # x's own tolerance
expect t "x=0.3333333333333 [m]" "y=2"
passes t 0
expect t "x=0.33333333333333333334 [m]" "y=2.0000000001"
passes t 1
printf '1E-15\nz 1E-12\n' > "$cases/t.tol"  # a name that no line has
expect t "x=0.33333333333333333334 [m]" "y=2"
passes t 1
echo "1E-15" > "$cases/t.tol"
expect t "x=0.33333333333333333334 [kg]" "y=2"
passes t 1
expect t "x=0.33333333333333333334 [m]"
passes t 1
expect t "x=0.33333333333333333334 [m]" "y=2" "z=3"
passes t 1

# A run without a root: two processors' residuals and calls compare alike.
printf 'There are a total of 2 equations in 1 blocks.\n' > "$cases/r.txt"
listing() {  # residual of line 1, calls, residual of line 2, compilation time
  printf 'Block\tRel. Res. \tAbs. Res.\tUnits\tCalls\tEquations\n'
  printf '1\t%s\t %s\t OK \t%s\tx^2+y^2=-1\n' "$1" "$1" "$2"
  printf ' 1\t %s\t %s\t OK \t%s\tx-y=0\n' "$3" "$3" "$2"
  printf 'Block 1: stopped at the iteration limit; iterations 251, restarts %s; ' "$2"
  printf 'largest residual -%s (line 1); largest change 1.6E+00 (x)\n' "$1"
  printf 'Compilation time: %s sec\n' "$4"
}
listing 1.289E+00 2630 0.000E+00 .0 > "$cases/r.txt.err"
touch "$cases/r.mask"
ZOL_UPDATE_MODELS=1 bash "$runner" "$work/zol" "$cases/r.txt" || fail "update"
grep -q "$(printf '^1\tLARGE\tLARGE\t OK \t#\t')" "$cases/r.expected" || fail "$(cat "$cases/r.expected")"
grep -q "$(printf '^ 1\tZERO\tZERO\t OK \t#\tx-y=0')" "$cases/r.expected" || fail "$(cat "$cases/r.expected")"
grep -q "iterations #, restarts #; largest residual NONZERO (line #); largest change NONZERO (VAR)" \
  "$cases/r.expected" || fail "$(cat "$cases/r.expected")"
grep -q "^digits=display" "$cases/r.expected" || fail "display digits without NAME.tol"
listing 1.484E+01 2640 0.000E+00 .2 > "$cases/r.txt.err"
passes r 0
listing 1.484E+01 2640 1.0E-30 .2 > "$cases/r.txt.err"
passes r 1
rm "$cases/r.mask"
passes r 1
exit 0
