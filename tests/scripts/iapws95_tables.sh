#!/usr/bin/env bash
# The generator of water's coefficient tables (tools/iapws95_tables.cmake)
# turns data/iapws95 into C++ and stops, naming the file and the row, on a
# malformed one: a field that is no number, a missing or a surplus field, a
# term number out of order, a parameter the kind of term has not.
# Usage: iapws95_tables.sh SOURCE_DIR
set -u
src=$1
name=iapws95
source "$src/tests/support/table_generator_check.bash"

expect_generated '{0.12533547935523e-1L, 1, -0.5L},  // 1'
expect_refused residual.csv 's/^2,polynomial,0.78957634722828e1/2,polynomial,0.7895763x722828e1/' \
  "residual.csv, row 2: n '0.7895763x722828e1' is not a number"
expect_refused residual.csv 's/^53,gaussian,\(.*\),$/53,gaussian,\1/' "residual.csv, row 53: 15 fields, expected 16"
expect_refused residual.csv '/^7,polynomial/d' "residual.csv, row 7: the term number is '8'"
expect_refused residual.csv 's/^52,gaussian,\([^,]*\),3,0,,/52,gaussian,\1,3,0,2,/' \
  "residual.csv, row 52: a gaussian term has no c"
expect_refused residual.csv 's/^1,polynomial,\([^,]*\),1,/1,polynomial,\1,1.5,/' \
  "residual.csv, row 1: d '1.5' is not a whole number"
expect_refused ideal_gas.csv 's/^2,tau,/2,tau2,/' "ideal_gas.csv, row 2: unknown kind 'tau2'"
expect_refused constants.csv '/^rhoc,/d' "constants.csv, row -: no rhoc row"
exit $status
