#!/usr/bin/env bash
# The generator of the real fluids' tables (tools/helmholtz_tables.cmake)
# turns data/helmholtz into C++, byte for byte the same on every run, and
# stops, naming the file, on a malformed entry: a number that is no number,
# a d that is no whole number, an array of the wrong length, a term kind the
# evaluator does not know, a short row of the fluid data.
# Usage: helmholtz_tables.sh SOURCE_DIR
set -u
src=$1
name=helmholtz
source "$src/tests/support/table_generator_check.bash"

# A t of whole eighths says how many, for the evaluator's shared root of tau.
expect_generated '{.kind = ResidualKind::Polynomial, .n = 3.532653449, .t = 0.5, .d = 1, .eighthsT = true, .tEighths = 4},'
expect_generated '.n = -0.034154, .t = 14.5, .d = 3, .l = 3, .eighthsT = true, .tEighths = 116},'
expect_generated '{.kind = ResidualKind::Polynomial, .n = 0.04554431, .t = -0.5, .d = 2},'
expect_generated 'constexpr Extended kRow0[] = {50.0L, 17.03L, 8.3144L, 405.4L,'
# A group's scalar goes into each of its terms; the further CSV files are read.
expect_generated '{.kind = ResidualKind::SquareGaussian, .n = 1.04729119771286, .t = 3.0, .d = 0, .gamma = 0.99944,'
expect_generated '{.kind = ResidualKind::DoubleExponential, .n = -8.19292, .d = 1, .a = 3.9, .g = 6.0, .k = 2, .m = 2},'
expect_generated '{"ideal_kelvin", "Toluene", kRow'
# The kinds of R123 and R125 (R125's real m held in mTau, beside the W
# terms' whole m), and the rows of the further fluids' file.
expect_generated '{.kind = ResidualKind::Difference, .n = 10.024264609507279, .t = 3.0'
expect_generated '{.kind = ResidualKind::ExponentialDeltaTau, .n = -1.532005, .t = 4.5, .d = 2, .l = 2, .mTau = 1.7, .eighthsT = true, .tEighths = 36}'
expect_generated '{"residual_n", "Propane", '
# Deterministic: a second run writes the same bytes.
fresh_copy
generate
if ! cmp -s "$work/tables.cpp" "$work/fresh.cpp"; then
  echo "two runs wrote different tables"
  status=1
fi
expect_refused Neon.json 's/"n": \[3.532653449,/"n": [3.5x32653449,/' "Neon.json, row -: not valid JSON"
expect_refused Neon.json 's/"d": \[1, 1, 1, 2,/"d": [1.5, 1, 1, 2,/' \
  "Neon.json, row group 0 term 0: d '1.5' is not a whole"
expect_refused Neon.json 's/"d": \[1, 1, 1, 2,/"d": [1, 1, 2,/' "Neon.json, row group 0: d has 17 values, n 18"
expect_refused Neon.json 's/"kind": "exponential"/"kind": "exponential_gamma"/' \
  "Neon.json, row group 1: unknown term kind"
expect_refused real_fluids.csv 's/^surface,Neon,24.55,/surface,Neon,/' \
  "real_fluids.csv, row 115: surface of Neon has 7 values"
expect_refused real_fluids.csv 's/^pressure,Neon,0,0,7038.592,340.0876,/pressure,Neon,0,0,7038.592,/' \
  "row 117: pressure of Neon: the pairs"
expect_refused real_fluids.csv 's/^ideal,Neon,\(.*\),0,0,0$/ideal,Neon,\1,1,0,0/' \
  "row 116: ideal of Neon: the term counts"
expect_refused real_fluids.csv 's/^surface,Neon,24.55,/surface,Neon,24.5x5,/' \
  "value '24.5x5' is not a number"
expect_refused RC318.json '/"gamma": 0.99944,/d' "RC318.json, row group 1: no gamma"
expect_refused real_fluids_hydrocarbons_and_gases.csv 's/^\(ideal_kelvin,Toluene,.*\),7915$/\1/' \
  "real_fluids_hydrocarbons_and_gases.csv, row 133:"
expect_refused real_fluids_halocarbons_and_organics.csv 's/^surface,R143a,161.34,/surface,R143a,/' \
  "real_fluids_halocarbons_and_organics.csv, row 60: surface"
exit $status
