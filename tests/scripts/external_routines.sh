#!/usr/bin/env bash
# The user's libraries through the zol executable, as a new user meets them:
# an additional user library folder named in the preferences is loaded at
# start-up, its function and procedures solve, a call is made once per
# change of its inputs, each way a routine fails is reported, bad files in the
# folder are reported while start-up goes on, a library beside a model is
# refused, the manager list is written and obeyed, and a routine's crash names
# the library before the process dies of its signal.
# Usage: external_routines.sh SOURCE_DIR BUILD_DIR
set -u
build=$(cd "$2" && pwd)
work=$(mktemp -d "$build/tests/external_routines.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/config/zol" "$work/models"
cp -r "$build/tests/userlib" "$work/userlib"
"$build/tests/write_preferences" "$work/config/zol/ZOL.PRF" "" "$work/userlib" "" || fail "preferences"
export XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= WAYLAND_DISPLAY=
unset ZOL_TEST_LIBRARY_LOG
ulimit -c 0  # the crash below leaves no core file

run() {  # model text [command]; sets out (standard output), err (standard error) and rc
  printf '%s\n' "$1" > "$work/models/model.txt"
  (cd "$work/models" && timeout 60 "$build/zol" model.txt "${2:-/SOLVE}" \
      > "$work/stdout" 2> "$work/stderr")
  rc=$?
  out=$(cat "$work/stdout")
  err=$(cat "$work/stderr")
}

values="y1 = POLYVAL(1.5, 2, -1, 0.25, 0.125)
CALL RECT2POLAR('deg', 3, 4 : r, theta)
CALL RECT2POLAR(1, 1 : r2, t2)
CALL STATS(2, 4, 4, 4, 5, 5, 7, 9 : m, sd, rg)
CALL RECT2POLAR(x, 4 : rx, tx)
rx = 5.5"
printf '%s\n' "m=5 " "r=5 " "r2=1.414 " "rg=7 " "rx=5.5 " "sd=2.138 " "t2=0.7854 " \
  "theta=53.13 " "tx=0.8143 " "x=3.775 " "y1=1.484 " "" > "$work/expected"
check_values() {  # label
  run "$values"
  [ $rc = 0 ] || fail "$1: values.txt exited $rc: $out $err"
  cmp -s "$work/stdout" "$work/expected" || fail "$1: values.txt printed: $out"
}

check_values "first run"
[ -z "$err" ] || fail "values.txt wrote to standard error: $err"
manager="$work/config/zol/LibraryManager.txt"
for line in "$work/userlib/POLYVAL.dlf Y" "$work/userlib/testprocs.so Y"; do
  grep -qxF "$line" <(tr -d '\r' < "$manager") || fail "manager list lacks '$line': $(cat "$manager")"
done

run "$values" /CHECK
[ $rc = 0 ] && [ -z "$err" ] || fail "/CHECK exited $rc: $out $err"

# A library named by $INCLUDE and found in the user library folder is the
# one already loaded; a missing one asks to be browsed for and stops.
run '$INCLUDE POLYVAL.dlf
y = POLYVAL(2, 1, 1)'
[ $rc = 0 ] && [ -z "$err" ] && grep -qxF "y=3 " <<<"$out" || fail "\$INCLUDE POLYVAL.dlf: $rc $out $err"
run '$INCLUDE missing.dlf
y = 1'
[ $rc = 1 ] && grep -qF "File missing.dlf was not found.  Do you want to browse to locate this file?" \
  <<<"$err" || fail "\$INCLUDE missing.dlf: $rc $err"

# One library call per CALL: the three equations of each share one answer.
export ZOL_TEST_LIBRARY_LOG="$work/calls.log"
run "CALL RECT2POLAR('deg', 3, 4 : r, theta)
CALL STATS(1, 2, 4 : m, sd, rg)"
unset ZOL_TEST_LIBRARY_LOG
[ $rc = 0 ] || fail "cache model exited $rc: $err"
[ "$(wc -l < "$work/calls.log")" = 2 ] || fail "calls made: $(cat "$work/calls.log")"
for expected in "m=2.333 " "r=5 " "rg=3 " "sd=1.528 " "theta=53.13 "; do
  grep -qxF "$expected" <<<"$out" || fail "cache model lacks '$expected': $out"
done

# Each way a routine or a call fails ends the run with its text.
while IFS='|' read -r model text; do
  run "$model"
  [ $rc = 1 ] || fail "'$model' exited $rc: $out $err"
  grep -qF "$text" <<<"$err" || fail "'$model' did not say '$text': $err"
done <<EOF
y = POLYVAL(2)|POLYVAL needs x and at least one coefficient.
CALL STATS(1 : m)|STATS needs at least two values.
CALL STATS(1, 2 : a, b, c, d)|Error 7 in external routine STATS.
CALL RECT2POLAR(1 : r, t)|RECT2POLAR expects 2 inputs: x and y.
CALL RECT2POLAR('grad', 1, 1 : r, t)|Unknown angle unit grad: use 'deg' or 'rad'.
CALL THROWER(1 : y)|An unresolvable error was encountered while trying to access THROWER.  Check to ensure that the inputs to this external routine are correct.
CALL THROWARRAY(1 : y)|An unresolvable error was encountered while trying to access THROWARRAY.
EOF
# A copy beside the model is found first, and refused: the set-up stops.
cp "$work/userlib/POLYVAL.dlf" "$work/models/POLYVAL.dlf"
run '$INCLUDE POLYVAL.dlf
y = POLYVAL(2, 1, 1)'
[ $rc = 1 ] && [ -z "$out" ] || fail "library beside the model: $rc $out"
grep -qF "$work/models/POLYVAL.dlf is not in a user library folder and was not loaded." <<<"$err" \
  || fail "library beside the model: $err"
rm "$work/models/POLYVAL.dlf"

run 'CALL CRASHER(1 : y)'
# Under the sanitizers their report ends the run instead.
if [ -n "${ASAN_OPTIONS:-}" ]; then [ $rc != 0 ]; else [ $rc = 139 ]; fi || fail "crash exit $rc"
grep -qF "ZOL stopped: the library $work/userlib/testprocs.so caused a fault (SIGSEGV) in CRASHER." \
  <<<"$err" || fail "crash not reported: $err"

# Bad files in the library folder are reported, and the rest still loads.
head -c 2048 /dev/zero | tr '\0' x > "$work/userlib/broken.dlf"
check_values "broken.dlf added"
grep -qF "Unexpected error (invalid ELF header) occurred while reading $work/userlib/broken.dlf." \
  <<<"$err" || fail "broken library not reported: $err"
printf 'MZ\220\0\3\0\0\0' > "$work/userlib/old.dll"
check_values "old.dll added"
grep -qF "$work/userlib/old.dll is a Windows library and cannot be loaded." <<<"$err" \
  || fail "Windows library not reported: $err"
rm "$work/userlib/broken.dlf" "$work/userlib/old.dll"

# Switched off in the manager list: its routines are unknown, the others
# stay, and the choice is kept.
sed -i "s|testprocs.so Y|testprocs.so N|" "$manager"
run 'CALL STATS(1, 2 : m)'
[ $rc = 1 ] || fail "switched-off library still loaded: $out"
grep -qF "The format for external procedure STATS is incorrect or the procedure could not be found." \
  <<<"$err" || fail "switched-off procedure: $err"
run 'y = POLYVAL(2, 1)'
[ $rc = 0 ] && grep -qxF "y=1 " <<<"$out" || fail "POLYVAL beside a switched-off library: $out $err"
grep -qxF "$work/userlib/testprocs.so N" <(tr -d '\r' < "$manager") || fail "N line lost: $(cat "$manager")"
exit 0
