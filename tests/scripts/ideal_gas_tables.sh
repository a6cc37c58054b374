#!/usr/bin/env bash
# The generator of the ideal-gas tables (tools/ideal_gas_tables.cmake) turns
# data/ideal_gas into C++ and stops, naming the fault, on a malformed row:
# a field that is no number, a row with a field too many, a form no
# correlation has, a species without its heat-capacity row.
# Usage: ideal_gas_tables.sh SOURCE_DIR
set -u
src=$1
name=ideal_gas
source "$src/tests/support/table_generator_check.bash"

expect_generated '{"CO2", 208, 44.01L'
expect_refused transport.csv 's/^CO2,0,-7.702409E-7/CO2,0,-7.70x409E-7/' "'-7.70x409E-7' is not a number"
expect_refused critical_points.csv 's/^H2,33.19,/H2,33.19,1,/' "has 7 fields, not 6"
expect_refused transport.csv 's/^NO,2,/NO,6,/' "NO: viscosity form '6'"
expect_refused heat_capacity_polynomials.csv '/^SO2,/d' "SO2 needs one 'both' row"
expect_refused temperature_ranges.csv 's/^He,50,6000,50,6000,B,/He,50,6000,50,6000,C,/' "group 'C'"
exit $status
