#!/usr/bin/env bash
# "/SOLVE" and "/CHECK" stay headless with a display too: the same standard
# output, standard error and exit code with and without one.  Without a
# display a model named alone is solved as with "/SOLVE".
set -u
src=$1
build_dir=$2
zol=$build_dir/zol
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/config" "$work/runtime"
failures=0

# run NAME DISPLAY-SETTING ARGS...: output, error and exit code in $work/NAME.
run() {
  local name=$1 platform=$2
  shift 2
  (cd "$src" && XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C \
    QT_QPA_PLATFORM=$platform DISPLAY= WAYLAND_DISPLAY= timeout 60 "$zol" "$@" \
    > "$work/$name.out" 2> "$work/$name.err" < /dev/null)
  echo "exit $?" >> "$work/$name.out"
}

same() {
  if ! cmp -s "$work/$1.out" "$work/$2.out" || ! cmp -s "$work/$1.err" "$work/$2.err"; then
    echo "$1 and $2 differ:"
    diff "$work/$1.out" "$work/$2.out"
    diff "$work/$1.err" "$work/$2.err"
    failures=$((failures + 1))
  fi
}

for model in examples/hello.txt tests/models/error_syntax.txt; do
  for switch in /SOLVE /CHECK; do
    run bare "" "$model" "$switch"
    run offscreen offscreen "$model" "$switch"
    same bare offscreen
  done
  run bare "" "$model" /SOLVE
  run alone "" "$model"
  same bare alone
done

run hello "" examples/hello.txt /SOLVE
printf 'x=3 \ny=4 \n\nexit 0\n' > "$work/expected.out"
: > "$work/expected.err"
same hello expected

[ "$failures" -eq 0 ] || exit 1
echo "headless road: ok"
