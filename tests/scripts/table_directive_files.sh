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

# A table run over a = 1, 2, 3 (an export file: the equations, the columns a
# and y, and a's entered values): every run steps its integral with its own
# a, so y = a, and the Integral table is saved after each run and at the end.
python3 - "$T" <<'PY'
import sys
eqs = ["x = 2*t*a", "$INTEGRALAUTOSTEP FIXED=2", "y = INTEGRAL(x, t, 0, 1)",
       "$INTEGRALTABLE t:0.5 x", "$SAVETABLE Integral 'runs.txt' /A"]
lines = ["-854", "1", "1", "1", "1", "1", " 1.74532925199433E-0002", " 1E-6", " 1E-9",
         "250", "3600", "0", "0", "400", " 1E-4", "0"] + ["0"] * 20 + ["2"]
text = "\r\n".join(eqs)
out = "\r\n".join(lines + [str(len(eqs))]) + "\r\n" + text + "\0\r\n"
v = ["2"]
for name in ["a", "y"]:
    v += [name, "9.99E+3998", "1", "-1E+3999", "1E+3999", "", "3", "4"]
t = ["3 2", "1", "2"]
for value in [1, 2, 3]:
    t += [f"1 {value}", "0 9.99E+3998"]
open(sys.argv[1] + "/runs.xpt", "w", newline="").write(out + "\r\n".join(v + t) + "\r\n0 0\r\n")
PY
(cd "$T" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" runs.xpt /SOLVETABLE \
  > "$T/out" 2> "$T/err" < /dev/null)
rc=$?
[ "$rc" -eq 0 ] || fail "table run: exit $rc"
expected=$(printf "'a','y'\n1\t1\n2\t2\n3\t3")
[ "$(tr -d '\r' < "$T/out")" = "$expected" ] || fail "table run: y is not a in every run"
# By hand: x = 2*t*a at t = 0, 0.5 and 1, for each a, then a = 3 again.
expected=$(printf "0\t0\n0.5\t1\n1\t2\n0\t0\n0.5\t2\n1\t4\n0\t0\n0.5\t3\n1\t6\n0\t0\n0.5\t3\n1\t6")
[ "$(tr -d '\r' < "$T/runs.txt")" = "$expected" ] || fail "runs.txt holds [$(cat -A "$T/runs.txt")]"
exit $status
