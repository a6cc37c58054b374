#!/bin/bash
# Fits the Martin-Hou sets that have no published source to ZOL's reference
# equation of state of the same fluid (its Helmholtz twin), and writes them
# into data/martinhou: reference_TWIN.csv (the points), fitted_NAME.csv (the
# fields) and fit_report_NAME.txt (the largest deviations).  A fluid whose
# twin ZOL does not compute yet is skipped.  Run by hand; the tests read only
# the committed files.
#
#   tools/martinhou_fit/fit.sh [TWIN...]     (default: R134a Ammonia Propane)
set -euo pipefail
cd "$(dirname "$0")/../.."

# The fit takes Debian's numpy and scipy (the script runs on /usr/bin/python3).
if ! dpkg-query -W -f='${Status}' python3-scipy 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
    python3-numpy python3-scipy >/dev/null
fi
tools/setup.sh >/dev/null
cmake --build build --target write_martinhou_reference >/dev/null

# twin, Martin-Hou name, type number, molar mass
fluids=("R134a R134a_mh 9 102.03" "Ammonia Ammonia_mh 10 17.031" "Propane Propane_mh 15 44.097")
wanted=("$@")
out=data/martinhou
for row in "${fluids[@]}"; do
  read -r twin name type molar <<< "$row"
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " =~ " $twin " ]]; then continue; fi
  # The twin's range warnings are no concern of the fit.
  if ! build/write_martinhou_reference "$twin" "$out/reference_$twin.csv" 2>/dev/null; then
    echo "$name: skipped, no reference equation of state for $twin yet"
    rm -f "$out/reference_$twin.csv"
    continue
  fi
  /usr/bin/python3 tools/martinhou_fit/fit_martinhou.py "$name" "$type" "$molar" \
    "$out/reference_$twin.csv" "$out/fitted_$name.csv" "$out/fit_report_$name.txt"
done
