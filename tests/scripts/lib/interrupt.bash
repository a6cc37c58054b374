# Shared by the scripts that send Ctrl+C (SIGINT) to a headless run; sourced
# with $work and $build_dir set.

# Background jobs keep SIGINT only under job control; zol leaves an
# inherited "ignore" alone.
set -m

# A large cyclic block without a real solution, x_i^2 + 1 = 0.1*x_(i+1),
# written to the file $2.
write_cyclic_model() {
  local n=$1 i
  for ((i = 1; i <= n; i++)); do echo "x_$i^2 + 1 = 0.1*x_$((i % n + 1))"; done > "$2"
}

# Runs zol with the arguments after $1 in $work (output in $work/out and
# $work/err), sends SIGINT after $1 seconds and waits for the end; sets rc to
# the exit code.  Returns 2 when the run ended before the signal came; fails
# the script when the run is still going 60 s after the signal.
run_and_interrupt() {
  local wait_s=$1
  shift
  (cd "$work" && exec env LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" "$@" \
     > "$work/out" 2> "$work/err" < /dev/null) &
  local pid=$!
  sleep "$wait_s"
  if ! kill -INT "$pid" 2>/dev/null; then
    wait "$pid"
    rc=$?
    return 2
  fi
  # Stopping takes one poll of the stop request (250 ms) and the unwinding;
  # a loaded machine may take far longer.
  local t
  for ((t = 0; t < 600; t++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "$* still running 60 s after SIGINT"
    exit 1
  fi
  wait "$pid"
  rc=$?
  return 0
}
