# Compares a run's output (the second file) with the expected one (the
# first) line by line: the text between numbers must be the same, and each
# number must lie within the case's tolerance of the expected one,
#   |actual - expected| <= rel * |expected|  or  <= abs.
# Usage: awk -v rel=R -v abs=A [-v tolerances=NAME.tol] -f compare_numbers.awk
#   EXPECTED ACTUAL
# The lines of the tolerance file after its first, "NAME REL [ABS]", give
# the Solution line NAME=... a tolerance of its own: a value that a search
# finds only to its stopping rule need not loosen the whole case.
# Prints each line that differs and exits 1 when any does.

BEGIN {
  if (tolerances != "") {
    getline line < tolerances  # the case's own tolerance, given as rel and abs
    while ((getline line < tolerances) > 0) {
      count = split(line, field)
      if (count < 2) continue
      own_rel[field[1]] = field[2]
      own_abs[field[1]] = count > 2 ? field[3] : 0
    }
    close(tolerances)
  }
}

# Cuts text at its numbers: between[1..k] holds the texts around them,
# value[1..k-1] the numbers; returns k.
function split_numbers(text, between, value,   k) {
  k = 1
  while (match(text, /[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?/)) {
    between[k] = substr(text, 1, RSTART - 1)
    value[k] = substr(text, RSTART, RLENGTH)
    text = substr(text, RSTART + RLENGTH)
    ++k
  }
  between[k] = text
  return k
}

function within(expected, actual, rel, abs,   difference, size) {
  difference = actual - expected
  if (difference < 0) difference = -difference
  size = expected < 0 ? -expected : expected
  return difference <= rel * size || difference <= abs
}

# The Solution line's variable name (the text before "="), or "".
function variable_of(text) {
  return match(text, /^[^= \t]+=/) ? substr(text, 1, RLENGTH - 1) : ""
}

function lines_agree(expected, actual,   k, i, expected_between, expected_value, actual_between,
                     actual_value, name, line_rel, line_abs) {
  k = split_numbers(expected, expected_between, expected_value)
  if (split_numbers(actual, actual_between, actual_value) != k) return 0
  for (i = 1; i <= k; ++i) if (expected_between[i] != actual_between[i]) return 0
  name = variable_of(expected)
  line_rel = name in own_rel ? own_rel[name] : rel
  line_abs = name in own_rel ? own_abs[name] : abs
  for (i = 1; i < k; ++i)
    if (expected_value[i] != actual_value[i] &&
        !within(expected_value[i] + 0, actual_value[i] + 0, line_rel, line_abs))
      return 0
  return 1
}

NR == FNR {
  expected_line[NR] = $0
  expected_count = NR
  named[variable_of($0)] = 1
  next
}

{
  ++actual_count
  if (actual_count > expected_count) {
    print "unexpected line " actual_count ": " $0
    failed = 1
  } else if ($0 != expected_line[actual_count] && !lines_agree(expected_line[actual_count], $0)) {
    print "line " actual_count " differs beyond the tolerance:"
    print "  expected: " expected_line[actual_count]
    print "  actual:   " $0
    failed = 1
  }
}

END {
  for (name in own_rel)
    if (!(name in named)) {
      print "the tolerance of " name " belongs to no line of the expected output"
      failed = 1
    }
  if (actual_count < expected_count) {
    print "missing lines from line " actual_count + 1 ": " expected_line[actual_count + 1]
    failed = 1
  }
  exit failed
}
