#!/usr/bin/env bash
# The generator of water's transport tables (tools/water_transport_tables.cmake)
# turns data/water_transport into C++ and stops, naming the file and the row,
# on a malformed one: a value that is no number, a missing field, an index
# outside the table, an entry given twice.
# Usage: water_transport_tables.sh SOURCE_DIR
set -u
src=$1
name=water_transport
source "$src/tests/support/table_generator_check.bash"

expect_generated '{0, 1.476783L, 0, -0.4924179L, 0.1600435L, 0, -0.003629481L},  // i = 3'
expect_refused viscosity_Hij.csv 's/^5,0,0.1885447/5,0,0.18x5447/' \
  "viscosity_Hij.csv, row 4: H_ij '0.18x5447'"
expect_refused conductivity_Lij.csv 's/^4,1,0.93404690/4,1/' \
  "conductivity_Lij.csv, row 10: expected 'i,j,value'"
expect_refused viscosity_Hij.csv 's/^5,0,/6,0,/' "viscosity_Hij.csv, row 4: (6, 0) lies outside"
expect_refused conductivity_Lij.csv 's/^0,1,/0,0,/' "conductivity_Lij.csv, row 6: (0, 0) is given twice"
exit $status
