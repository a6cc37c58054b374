# Shared by the scripts that run the built zol without a display; sourced
# with $src and $build_dir set.  Makes $work (removed at exit) with settings
# folders of its own, and counts failures in $failures.
zol=$(realpath "$build_dir/zol")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/config" "$work/runtime"
failures=0

# run NAME ARGS...: output, error and exit code in $work/NAME.*
run() {
  local name=$1
  shift
  (cd "$work" && env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C \
    timeout 120 "$zol" "$@" > "$work/$name.out" 2> "$work/$name.err" < /dev/null)
  echo "exit $?" >> "$work/$name.out"
}

fail() {
  echo "$1"
  failures=$((failures + 1))
}

expect() {
  grep -qF -- "$2" "$1" || { fail "$1 lacks: $2"; cat "$1"; }
}
