#!/usr/bin/env bash
# Ctrl+C (SIGINT) during a long headless solve: the run stops as the stop
# request of the windows would stop it, says what it was doing, prints no
# Solution and exits 130.  (That a second SIGINT ends the process at once is
# a unit test of the catcher.)
set -u
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/interrupt.bash"

# The model must still be solving when the signal comes: a solve that ended
# first is tried again with a larger block, and one not yet solving after a
# longer wait.
wait_s=1
for n in 2000 6000 11000; do
  write_cyclic_model "$n" "$work/cyclic.txt"
  run_and_interrupt "$wait_s" cyclic.txt /SOLVE
  signalled=$?
  wait_s=$((wait_s + 2))
  [ "$signalled" -eq 0 ] || continue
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
