#!/usr/bin/env bash
# NASA.DAT as the build writes it: written again from data/nasa it has the
# same bytes, and its writer names the species whose upper-case names an
# earlier one already holds.
# Usage: nasa_dat.sh SOURCE_DIR BUILD_DIR
set -u
src=$1
build=$2
again=$(mktemp)
trap 'rm -f "$again"' EXIT
shadowed=$("$build/write_nasa_dat" "$src/data/nasa/nasa_gases.json" "$again") || {
  echo "write_nasa_dat failed"
  exit 1
}
cmp "$build/USERLIB/ZOL_SYSTEM/NASA.DAT" "$again" || exit 1
expected="NASA.DAT: Co is shadowed by CO
NASA.DAT: Co+ is shadowed by CO+
NASA.DAT: Cs is shadowed by CS
NASA.DAT: Cs2 is shadowed by CS2
NASA.DAT: Sn is shadowed by SN"
if [ "$shadowed" != "$expected" ]; then
  printf 'shadowed names:\n%s\n' "$shadowed"
  exit 1
fi
