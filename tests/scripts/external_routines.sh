#!/usr/bin/env bash
# The user's libraries through the zol executable: an additional user library
# folder named in the preferences is loaded at start-up, its function and
# procedures solve, a bad library is reported and start-up goes on, a library
# outside the user folders is refused, the manager list is written, and a
# routine's crash names the library before the process dies of its signal.
# Usage: external_routines.sh SOURCE_DIR BUILD_DIR
set -u
build=$2
work=$(mktemp -d "$build/tests/external_routines.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/config/zol" "$work/lib" "$work/outside"
cp "$build/tests/userlib/POLYVAL.dlf" "$build/tests/userlib/testprocs.so" "$work/lib/"
cp "$build/tests/userlib/POLYVAL.dlf" "$work/outside/OUTER.dlf"
head -c 2048 /dev/zero | tr '\0' x > "$work/lib/broken.dlf"
"$build/tests/write_preferences" "$work/config/zol/ZOL.PRF" "" "$work/lib" "" || fail "preferences"

run() {  # model text; sets out and rc
  printf '%s\n' "$1" > "$work/model.txt"
  out=$(cd "$work" && XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
        WAYLAND_DISPLAY= timeout 60 "$build/zol" model.txt /SOLVE 2>&1)
  rc=$?
}

run 'y = POLYVAL(2, 1, 1)
CALL RECT2POLAR('"'"'deg'"'"', 1, 1 : r, theta)
CALL STATS(1, 2, 3 : m, s, w)'
[ $rc = 0 ] || fail "solve exited $rc: $out"
grep -q "Unexpected error (invalid ELF header) occurred while reading $work/lib/broken.dlf." <<<"$out" \
  || fail "broken library not reported: $out"
for expected in "y=3 " "r=1.414 " "theta=45 " "m=2 " "s=1 " "w=2 "; do
  grep -q "^$expected" <<<"$out" || fail "missing '$expected' in: $out"
done
grep -qx "$work/lib/POLYVAL.dlf Y" <(tr -d '\r' < "$work/config/zol/LibraryManager.txt") \
  || fail "manager list: $(cat "$work/config/zol/LibraryManager.txt")"

run "\$INCLUDE $work/outside/OUTER.dlf
y = OUTER(2, 1)"
grep -q "$work/outside/OUTER.dlf is not in a user library folder and was not loaded." <<<"$out" \
  || fail "outside library loaded: $out"

# Switched off in the manager list: the function is unknown.
sed -i "s|POLYVAL.dlf Y|POLYVAL.dlf N|" "$work/config/zol/LibraryManager.txt"
run 'y = POLYVAL(2, 1, 1)'
[ $rc = 1 ] || fail "switched-off library still loaded: $out"

run 'CALL CRASHER(1 : z)'
[ $rc -gt 128 ] || fail "crash exit $rc"
grep -q "ZOL stopped: the library $work/lib/testprocs.so caused a fault (SIGSEGV) in CRASHER." <<<"$out" \
  || fail "crash not reported: $out"
exit 0
