#!/usr/bin/env bash
# "$INTEGRALTABLE", "$SAVETABLE", "$COPYTOLOOKUP" and "$SAVELOOKUP" through
# the command line: the files written after the solve are read back.
set -u
build_dir=$2
T=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$T"' EXIT
printf '%s\r\n' 'x = 2*t' 'y = INTEGRAL(x, t, 0, 1)' '$INTEGRALTABLE t:0.25, x' \
  "\$SAVETABLE Integral 'int.txt' /N" > "$T/integral.txt"
printf '%s\r\n' 'X[1]=1' 'X[2]=4' 'X[3]=9' "\$COPYTOLOOKUP /T Results 'X' 1 X[1..3]" \
  "\$SAVELOOKUP Results 'res.csv'" > "$T/copy.txt"

run() {
  (cd "$T" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" "$1" /SOLVE \
    > "$T/out" 2> "$T/err" < /dev/null)
}
status=0
fail() { echo "$1"; echo "--- stdout"; cat "$T/out"; echo "--- stderr"; cat "$T/err"; status=1; }

run integral.txt
rc=$?
[ "$rc" -eq 0 ] || fail "integral: exit $rc"
grep -qxF "y=1 " "$T/out" || fail "integral: no line y=1"
expected=$(printf "'t','x'\n0\t0\n0.25\t0.5\n0.5\t1\n0.75\t1.5\n1\t2")
[ "$(tr -d '\r' < "$T/int.txt")" = "$expected" ] || fail "int.txt holds [$(cat -A "$T/int.txt")]"

run copy.txt
rc=$?
[ "$rc" -eq 0 ] || fail "copy: exit $rc"
[ "$(tr -d '\r' < "$T/res.csv" | wc -l)" -eq 50 ] || fail "res.csv: $(wc -l < "$T/res.csv") lines"
[ "$(tr -d '\r' < "$T/res.csv" | head -4 | tr '\n' ' ')" = "1 4 9  " ] ||
  fail "res.csv holds [$(head -5 "$T/res.csv" | cat -A)]"
[ -z "$(tr -d '\r' < "$T/res.csv" | tail -n +4 | tr -d '\n')" ] || fail "res.csv: rows after 3 not empty"
exit $status
