#!/usr/bin/env bash
# Ctrl+C (SIGINT) during an endless macro loop, and during a long SOLVE
# inside a macro: the macro stops before its next line, names that line on
# standard error and as the log's last line before the stop line, and exits
# 130.  The log of the endless loop stays a few lines long: its repeated
# lines are counted, not written.
set -u
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/interrupt.bash"

# Runs the macro, sends SIGINT after the wait and checks the stop; returns 2
# when the run ended before the signal came.
interrupt() {
  local macro=$1
  run_and_interrupt "$2" "$macro" || return 2
  local err
  err=$(cat "$work/err")
  # A solve that gave up on its own as the signal came ended before it: the
  # caller tries a larger block.  (A signal that is ignored still fails the
  # script: the largest block then ends this way too.)
  [ "$rc" -ne 130 ] && [[ "$err" == *"failed to converge"* ]] && return 2
  [ "$rc" -eq 130 ] || { echo "$macro: exit $rc, not 130; stderr: $err"; exit 1; }
  [[ "$err" =~ ^$macro\ line\ [0-9]+:\ Calculations\ cancelled\ by\ user\.$ ]] ||
    { echo "$macro: stderr [$err]"; exit 1; }
  local last
  last=$(tail -n 2 "$work/ZOLMacro.log")
  [[ "$last" == "$err"$'\n'"Stopping at: "* ]] || { echo "$macro: log ends [$last]"; exit 1; }
  return 0
}

printf '10: N = 1\nGOTO 10\n' > "$work/loop.emf"
interrupt loop.emf 2
lines=$(wc -l < "$work/ZOLMacro.log")
[ "$lines" -le 10 ] || { echo "the loop's log holds $lines lines:"; head -20 "$work/ZOLMacro.log"; exit 1; }
grep -q "^the line above repeated [0-9,]* times$" "$work/ZOLMacro.log" ||
  { echo "no count of the repeated lines:"; cat "$work/ZOLMacro.log"; exit 1; }

# A large cyclic block keeps the SOLVE busy.
for n in 2000 6000 11000; do
  write_cyclic_model "$n" "$work/cyclic.txt"
  printf 'OPEN cyclic.txt\nSOLVE\nLOG done\n' > "$work/solve.emf"
  interrupt solve.emf 3
  case $? in
    0) exit 0 ;;
    2) continue ;;  # solved (or failed) before the signal: try a larger block
  esac
done
echo "no SOLVE was interrupted while solving"
exit 1
