#!/usr/bin/env bash
# isIdealGas of a substance that only the solid-liquid library's list
# (USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS/fluids.txt under the program folder)
# names: -1, whether the name is written in the call or held by a string
# variable.  The program folder is that of the executable, so the executable
# is copied into a folder that holds the list.
set -u
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program/USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS"
cp "$build_dir/zol" "$build_dir/ZOL.DFT" "$work/program/"
cp -r "$build_dir/data" "$work/program/"
printf 'BASALT\r\nGRANITE\r\n' > "$work/program/USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS/fluids.txt"
status=0

run() {  # model text (lines separated by \n) -> $out, $err, $rc
  printf '%b' "$1" > "$work/model.txt"
  out=$(cd "$work" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$work/program/zol" model.txt /SOLVE \
        2> "$work/err")
  rc=$?
  err=$(cat "$work/err")
}

run "F\$ = 'Granite'\ng = isIdealGas(Granite)\ng2 = isIdealGas(F\$)\n"
expected=$(printf 'F$=Granite \ng=-1 \ng2=-1 \n')
if [ "$rc" -ne 0 ] || [ "$out" != "$expected" ] || [ -n "$err" ]; then
  echo "solid or liquid: rc=$rc out=[$out] err=[$err]"
  status=1
fi

# Any other function of such a substance does not know it.
run "h = Enthalpy(Granite, T=25, P=100)\n"
if [ "$rc" -ne 1 ] || [[ "$err" != *"Granite is not a recognized substance name."* ]]; then
  echo "not a fluid: rc=$rc out=[$out] err=[$err]"
  status=1
fi
exit $status
