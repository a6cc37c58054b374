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

expect_generated '{.kind = ResidualKind::Polynomial, .n = 3.532653449L, .t = 0.5L, .d = 1},'
expect_generated 'constexpr Extended kRow0[] = {50.0L, 17.03L, 8.3144L, 405.4L,'
# The kinds of R123 and R125, and the rows of the further fluids' file.
expect_generated '{.kind = ResidualKind::Difference, .n = 10.024264609507279L, .t = 3.0L'
expect_generated '.kind = ResidualKind::ExponentialDeltaTau'
expect_generated '{"residual_n", "Propane", '
# Deterministic: a second run writes the same bytes.
fresh_copy
generate
cp "$work/tables.cpp" "$work/first.cpp"
generate
if ! cmp -s "$work/tables.cpp" "$work/first.cpp"; then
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
expect_refused real_fluids_cyclohexane_to_dimethylether.csv 's/^surface,R143a,161.34,/surface,R143a,/' \
  "surface of R143a has 7 values"
exit $status
