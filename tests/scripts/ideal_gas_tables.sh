#!/usr/bin/env bash
# The generator of the ideal-gas tables (tools/ideal_gas_tables.cmake) turns
# data/ideal_gas into C++ and stops, naming the fault, on a malformed row:
# a field that is no number, a row with a field too many, a form no
# correlation has, a species without its heat-capacity row.
# Usage: ideal_gas_tables.sh SOURCE_DIR
set -u
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

generate() {  # -> $rc, $log
  log=$(cmake -DDATA_DIR="$work/data" -DOUTPUT="$work/tables.cpp" \
        -P "$src/tools/ideal_gas_tables.cmake" 2>&1)
  rc=$?
}

fresh_copy() {
  rm -rf "$work/data"
  cp -r "$src/data/ideal_gas" "$work/data"
}

fresh_copy
generate
if [ "$rc" -ne 0 ] || ! grep -q '{"CO2", 208, 44.01L' "$work/tables.cpp"; then
  echo "the data as they are: rc=$rc $log"
  status=1
fi

expect_refused() {  # file, sed expression, text the message holds
  fresh_copy
  sed -i "$2" "$work/data/$1"
  generate
  if [ "$rc" -eq 0 ] || [[ "$log" != *"$3"* ]]; then
    echo "$1 changed by '$2' was not refused with '$3': rc=$rc $log"
    status=1
  fi
}

expect_refused transport.csv 's/^CO2,0,-7.702409E-7/CO2,0,-7.70x409E-7/' "'-7.70x409E-7' is not a number"
expect_refused critical_points.csv 's/^H2,33.19,/H2,33.19,1,/' "has 7 fields, not 6"
expect_refused transport.csv 's/^NO,2,/NO,6,/' "NO: viscosity form '6'"
expect_refused heat_capacity_polynomials.csv '/^SO2,/d' "SO2 needs one 'both' row"
expect_refused temperature_ranges.csv 's/^He,50,6000,50,6000,B,/He,50,6000,50,6000,C,/' "group 'C'"
exit $status
