#!/usr/bin/env bash
# $IMPORT and $EXPORT through the command line: relative file names count
# from the model's folder; the exported line ends with CR LF; a missing data
# file stops the run with its message; a model that does not balance writes
# nothing.
set -u
build_dir=$2
T=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/imp"
printf '%s\n' "\$IMPORT 'in.txt' a, b, X[1..2]" 'c = a + b + X[1]*X[2]' "s\$ = 'hi'" \
  "\$EXPORT 'out.csv' a, c:F2, s\$" > "$T/imp/model.txt"
printf '%s\n' '1.5 2:30:00' '3 4' > "$T/imp/in.txt"
printf '%s\n' "\$EXPORT 'o.csv' x" 'x + y = 1' > "$T/imp/unbalanced.txt"

run() {
  (cd "$T" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" "$1" /SOLVE \
    > "$T/out" 2> "$T/err" < /dev/null)
}
status=0
fail() { echo "$1"; echo "--- stdout"; cat "$T/out"; echo "--- stderr"; cat "$T/err"; status=1; }

run imp/model.txt
rc=$?
for line in "a=1.5 " "b=2.5 " "c=16 " "s\$=hi " "X[1]=3 " "X[2]=4 "; do
  grep -qxF -- "$line" "$T/out" || fail "missing line [$line]"
done
[ "$rc" -eq 0 ] || fail "exit $rc"
[ "$(od -An -c "$T/imp/out.csv" | tr -s ' ')" = "$(printf '1.50000000E+00,16.00,'"'"'hi'"'"'\r\n' \
  | od -An -c | tr -s ' ')" ] || fail "out.csv holds [$(cat -A "$T/imp/out.csv")]"

rm "$T/imp/in.txt"
run imp/model.txt
rc=$?
[ "$rc" -eq 1 ] || fail "missing in.txt: exit $rc"
grep -qF "File in.txt was not found." "$T/err" || fail "missing in.txt: no message"

run imp/unbalanced.txt
rc=$?
[ "$rc" -eq 1 ] || fail "unbalanced: exit $rc"
[ ! -e "$T/imp/o.csv" ] && [ ! -e "$T/o.csv" ] || fail "unbalanced: o.csv was written"
exit $status
