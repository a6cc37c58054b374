#!/usr/bin/env bash
# The generator of the brine tables (tools/brines_tables.cmake) turns
# data/brines into C++ and stops, naming the file and the row, on a malformed
# one: a value that is no number, a missing field, a row out of order, a
# brine out of its place.
# Usage: brines_tables.sh SOURCE_DIR
set -u
src=$1
name=brines
source "$src/tests/support/table_generator_check.bash"

expect_generated '{-15.25L, 1034.0L, 3737.0L, 0.472L, 0.4705L},  // (0,0)'
expect_refused brine_coefficients.csv 's/^EG,3,0,3,0.000000002169/EG,3,0,3,0.0000x0002169/' \
  "brine_coefficients.csv, row 4: Tf_C '0.0000x0002169' is"
expect_refused brine_coefficients.csv 's/^PG,2,0,2,\([^,]*\),/PG,2,0,2,/' \
  "brine_coefficients.csv, row 21: 8 fields, expected 9"
expect_refused brine_coefficients.csv 's/^EG,4,1,0,/EG,4,0,1,/' \
  "brine_coefficients.csv, row 5: found EG row 4 (0,1) where EG"
expect_refused brines.csv 's/^EG,/XG,/' "brines.csv, row 1: found XG where EG belongs"
expect_refused brines.csv 's/,31.728,/,31.7x28,/' "brines.csv, row 1: Tm '31.7x28' is not a number"
exit $status
