#!/usr/bin/env bash
# zol MODEL /SOLVE on a model built from a dozen built-in functions: every
# value of the Solution as the functions give it.
set -u
source_dir=$1
build_dir=$2
expected=$(printf '%s\n' 'a=6 ' 'b=-5 ' 'c=7 ' 'd=3 ' 'e=30 ' 'f=24 ' 'g=20 ' 'h=5 ' \
  'L$=A ' 'n=3 ' 's=2 ' 'T_F=212 ' 'u=1 ' 'w=1 ' 'X[1]=1 ' 'X[2]=2 ' 'X[3]=3 ' 'z=7.262 ')
out=$(cd "${TMPDIR:-/tmp}" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
  "$build_dir/zol" "$source_dir/tests/fixtures/models/builtins.txt" /SOLVE 2>&1)
rc=$?
if [ "$rc" -ne 0 ] || [ "$out" != "$expected" ]; then
  echo "rc=$rc"
  diff <(echo "$expected") <(echo "$out")
  exit 1
fi
