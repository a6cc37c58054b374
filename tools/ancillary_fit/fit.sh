#!/bin/bash
# Fits the saturated-density ancillaries of the real fluids Ethylene to
# Benzene that are known only by their form (fit_density_ancillaries.py) and
# rewrites data/helmholtz/real_fluids_hydrocarbons_and_gases_fits.csv.  Run by hand;
# the build reads only the committed file.  The rows only start the
# refinement of the saturated densities, so the refined values do not depend
# on them.
set -euo pipefail
cd "$(dirname "$0")/../.."

for package in python3-numpy python3-scipy; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
      python3-numpy python3-scipy >/dev/null
    break
  fi
done
cmake --build build --target write_saturation_points >/dev/null

fluids=(Xenon Krypton Isopentane Propylene n-Pentane n-Heptane n-Octane SulfurHexafluoride
        CarbonMonoxide Toluene R227ea n-Nonane n-Decane Acetone SulfurDioxide RC318 Methanol)
points=$(mktemp)
trap 'rm -f "$points"' EXIT
build/write_saturation_points "$points" "${fluids[@]}"
/usr/bin/python3 tools/ancillary_fit/fit_density_ancillaries.py "$points" \
  data/helmholtz/real_fluids_hydrocarbons_and_gases_fits.csv
