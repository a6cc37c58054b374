# Replaces what is not stable in a run's output with tokens, so that the
# corpus compares only what holds on every machine.
#   Always: the compilation time of the Check summary ("TIME").
#   With -v diverging=1 (the case has a NAME.mask file): the values of a
#   Newton run that does not converge.  They depend on the last bits of
#   transcendental results, which differ between processors, so only the
#   messages, blocks and equations stay, and each residual becomes ZERO,
#   SMALL (within the tolerance: the block number is not bold) or LARGE
#   (bold).  In the /VERBOSE block lines counts become "#", residuals and
#   changes ZERO or NONZERO, and the variable of the largest change VAR.

function trim(s) {
  gsub(/^ +| +$/, "", s)
  return s
}

function residual_token(value, bold) {
  if (trim(value) + 0 == 0) return "ZERO"
  return bold ? "LARGE" : "SMALL"
}

function size_token(value) {
  return value + 0 == 0 ? "ZERO" : "NONZERO"
}

# The line with the number after label replaced by its size token.
function masked_size(line, label,   at, rest) {
  at = index(line, label)
  if (at == 0) return line
  rest = substr(line, at + length(label))
  match(rest, /^[^ ;]+/)
  return substr(line, 1, at - 1 + length(label)) size_token(substr(rest, 1, RLENGTH)) \
         substr(rest, RLENGTH + 1)
}

{
  sub(/Compilation time: [0-9]*\.?[0-9]* sec/, "Compilation time: TIME sec")
}

diverging && /^Block\tRel\. Res\. \t/ {
  listing = 1
  columns = split($0, head, "\t")
  for (i = 1; i <= columns; ++i) if (head[i] == "Calls") calls = i
  print
  next
}

# A listing line: a bold block number has no leading blank.
listing && /^ ?[0-9]+\t/ {
  n = split($0, field, "\t")
  bold = substr(field[1], 1, 1) != " "
  field[2] = residual_token(field[2], bold)
  field[3] = residual_token(field[3], bold)
  field[calls] = "#"
  line = field[1]
  for (i = 2; i <= n; ++i) line = line "\t" field[i]
  print line
  next
}

{ listing = 0 }

diverging && /^Block [0-9]+.*; iterations [0-9]+, restarts [0-9]+; largest residual / {
  sub(/iterations [0-9]+, restarts [0-9]+/, "iterations #, restarts #")
  $0 = masked_size($0, "largest residual ")
  sub(/\(line [0-9]+\)/, "(line #)")
  $0 = masked_size($0, "largest change ")
  if (match($0, /largest change [A-Z]+ \(/)) $0 = substr($0, 1, RSTART + RLENGTH - 1) "VAR)"
}

{ print }
