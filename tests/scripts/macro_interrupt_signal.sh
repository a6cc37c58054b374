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
# Background jobs keep SIGINT only under job control; zol leaves an
# inherited "ignore" alone.
set -m

# Runs the macro, sends SIGINT after the wait and checks the stop; returns 2
# when the run ended before the signal came.
interrupt() {
  local macro=$1 wait_s=$2
  (cd "$work" && exec env LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" "$macro" \
     > "$work/out" 2> "$work/err" < /dev/null) &
  local pid=$!
  sleep "$wait_s"
  kill -INT "$pid" 2>/dev/null || { wait "$pid"; return 2; }
  local t
  for ((t = 0; t < 600; t++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "$macro still running 60 s after SIGINT"
    exit 1
  fi
  wait "$pid"
  local rc=$?
  local err
  err=$(cat "$work/err")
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

# A large cyclic block without a real solution keeps the SOLVE busy.
for n in 2000 6000 11000; do
  for ((i = 1; i <= n; i++)); do echo "x_$i^2 + 1 = 0.1*x_$((i % n + 1))"; done > "$work/cyclic.txt"
  printf 'OPEN cyclic.txt\nSOLVE\nLOG done\n' > "$work/solve.emf"
  interrupt solve.emf 3
  case $? in
    0) exit 0 ;;
    2) continue ;;  # solved (or failed) before the signal: try a larger block
  esac
done
echo "no SOLVE was interrupted while solving"
exit 1
