#!/usr/bin/env bash
# zol MODEL /SOLVE with a damaged defaults file in the configuration folder:
# one warning on standard error, the factory settings (degrees), exit 0.
set -u
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/zol"
head -c 1000 "$build_dir/ZOL.DFT" > "$work/config/zol/ZOL.DFT"
printf 'x = sin(pi/2)\r\n' > "$work/model.txt"
out=$(cd "${TMPDIR:-/tmp}" && XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
  "$build_dir/zol" "$work/model.txt" /SOLVE 2> "$work/err")
rc=$?
err=$(cat "$work/err")
warning="The defaults file $work/config/zol/ZOL.DFT is missing or damaged.  The factory settings are used."
if [ "$rc" -ne 0 ] || [ "$out" != "x=0.02741 " ] || [ "$err" != "$warning" ]; then
  echo "damaged defaults: rc=$rc out=[$out] err=[$err]"
  exit 1
fi
echo "damaged defaults: ok"
