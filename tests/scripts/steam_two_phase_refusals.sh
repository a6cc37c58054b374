#!/usr/bin/env bash
# The steam properties that a two-phase state does not have: each call at
# 100 C and a quality of 0.5 stops the solve (exit 1) with the message that
# names the property and the quality on standard error (after the bell).
# Usage: steam_two_phase_refusals.sh SOURCE_DIR BUILD_DIR
set -u
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

for pair in Cp:SpecHeat Cv:Cv SoundSpeed:SoundSpeed VolExpCoef:VolExpCoef \
            CompressibilityFactor:CompressibilityFactor Viscosity:Viscosity \
            Conductivity:Conductivity; do
  call=${pair%%:*}
  name=${pair#*:}
  printf 'y = %s(Steam, T=100, x=0.5)\n' "$call" > "$work/model.txt"
  (cd "$work" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" model.txt /SOLVE \
    > "$work/out" 2> "$work/err")
  rc=$?
  expected="$name can not be determined for a two-phase state with a quality of 0.5."
  if [ "$rc" -ne 1 ] || [[ "$(head -n 1 "$work/err")" != *"$expected" ]]; then
    echo "$call: rc=$rc err=[$(cat "$work/err")]"
    status=1
  fi
done
exit $status
