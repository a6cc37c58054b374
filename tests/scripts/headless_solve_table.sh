#!/usr/bin/env bash
# zol FILE /SOLVETABLE: the solved Parametric table of an export file on
# standard output as tab-separated text with column names; failed runs in a
# warning on standard error and exit 1.  The export files are written here.
set -u
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A configuration folder of its own: other tests' runs write theirs meanwhile.
mkdir "$work/config"
status=0
command -v python3 > /dev/null || exit 77

# export file: the equations, the columns (every variable a column, each with
# the guess 1, no limits and Auto with 4 digits) and the entered values of the
# first column.
python3 - "$work" <<'PY'
import sys
def xpt(eqs, cols, entered):
    lines = ["-854", "1", "1", "1", "1", "1", " 1.74532925199433E-0002", " 1E-6", " 1E-9",
             "250", "3600", "0", "0", "400", " 1E-4", "0"] + ["0"] * 20 + ["2"]
    text = "\r\n".join(eqs)
    out = "\r\n".join(lines + [str(text.count("\n") + 1)]) + "\r\n" + text + "\0\r\n"
    v = [str(len(cols))]
    for name in cols:
        v += [name, "9.99E+3998", "1", "-1E+3999", "1E+3999", "", "3", "4"]
    t = [f"{len(entered)} {len(cols)}"] + [str(i + 1) for i in range(len(cols))]
    for value in entered:
        t.append(f"1 {value}")
        t += ["0 9.99E+3998"] * (len(cols) - 1)
    return out + "\r\n".join(v + t) + "\r\n0 0\r\n"
folder = sys.argv[1]
open(folder + "/circle.xpt", "w", newline="").write(
    xpt(["x^2 + y^2 = r^2", "y = x + 1", "area = x*y"], ["r", "x", "y", "area"], [2, 3, 4, 5, 6]))
open(folder + "/ln.XPT", "w", newline="").write(xpt(["y = ln(x)"], ["x", "y"], [1, -1, 2, -3, 3]))
PY
printf 'x = 1\n' > "$work/plain.txt"

run() {  # file switch -> $out, $err, $rc
  out=$(cd "${TMPDIR:-/tmp}" && XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
        "$build_dir/zol" "$work/$1" "$2" 2> "$work/err")
  rc=$?
  err=$(cat "$work/err")
}
fail() {
  echo "$1: rc=$rc out=[$out] err=[$err]"
  status=1
}

# Checked against python3: x = (-1 + sqrt(2 r^2 - 1)) / 2, y = x + 1.
run circle.xpt /SOLVETABLE
expected=$(printf "'r','x','y','area'\n2\t0.8229\t1.823\t1.5\n3\t1.562\t2.562\t4\n4\t2.284\t3.284\t7.5\n5\t3\t4\t12\n6\t3.713\t4.713\t17.5")
[ "$rc" -eq 0 ] && [ "$out" == "$expected" ] || fail "every run solves"
[ "$(cd "${TMPDIR:-/tmp}" && XDG_CONFIG_HOME="$work/config" "$build_dir/zol" "$work/circle.xpt" /SOLVETABLE \
  2>/dev/null | wc -l)" -eq 6 ] ||
  fail "six lines"

run ln.XPT /solvetable
expected=$(printf "'x','y'\n1\t0\n-1\t\n2\t0.6931\n-3\t\n3\t1.099")
[ "$rc" -eq 1 ] && [ "$out" == "$expected" ] || fail "failed runs keep their input"
[[ "$err" == *"Warning: One or more errors occurred in runs 2 4  of Table 1."* ]] ||
  fail "the failed runs are listed"

run plain.txt /SOLVETABLE
[ "$rc" -eq 1 ] && [ -z "$out" ] && [[ "$err" == *"A Parametric table must exist to use this command."* ]] ||
  fail "no Parametric table"

exit $status
