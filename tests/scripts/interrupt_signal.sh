#!/usr/bin/env bash
# Ctrl+C (SIGINT) during a long headless solve: the run stops as the stop
# request of the windows would stop it, says what it was doing, prints no
# Solution and exits 130.  (That a second SIGINT ends the process at once is
# a unit test of the catcher.)
set -u
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Background jobs keep SIGINT only under job control; zol leaves an
# inherited "ignore" alone.
set -m

# A large cyclic block without a real solution: x_i^2 + 1 = 0.1*x_(i+1).
write_model() {
  local n=$1 i
  for ((i = 1; i <= n; i++)); do echo "x_$i^2 + 1 = 0.1*x_$((i % n + 1))"; done > "$work/cyclic.txt"
}

# The model must still be solving when the signal comes: a solve that ended
# first is tried again with a larger block, and one not yet solving after a
# longer wait.
wait_s=1
for n in 2000 6000 11000; do
  write_model "$n"
  (cd "$work" && exec env LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" cyclic.txt /SOLVE \
     > "$work/out" 2> "$work/err" < /dev/null) &
  pid=$!
  sleep $wait_s
  wait_s=$((wait_s + 2))
  if ! kill -INT "$pid" 2>/dev/null; then
    wait "$pid"
    continue
  fi
  # Stopping takes one poll of the stop request (250 ms) and the unwinding;
  # a loaded machine may take far longer.
  for ((t = 0; t < 600; t++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "still running 60 s after SIGINT"
    exit 1
  fi
  wait "$pid"
  rc=$?
  err=$(cat "$work/err")
  # On a loaded machine the solve can give up on its own just before the
  # signal lands: that run says nothing about the stop, so try a larger block.
  if [ "$rc" -eq 1 ] && [[ "$err" == *"failed to converge"* ]]; then continue; fi
  # A loaded machine may not have begun the solve when the signal came.
  if [ "$rc" -eq 130 ] && [ ! -s "$work/err" ]; then continue; fi
  [ "$rc" -eq 130 ] || { echo "exit $rc, not 130; stderr: $err"; exit 1; }
  [ ! -s "$work/out" ] || { echo "a Solution after the stop: $(head -3 "$work/out")"; exit 1; }
  case "$err" in
    "Calculations cancelled while "*) exit 0 ;;
    *) echo "stderr: [$err]"; exit 1 ;;
  esac
done
echo "no solve was interrupted while solving"
exit 1
