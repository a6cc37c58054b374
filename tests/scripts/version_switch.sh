#!/usr/bin/env bash
# zol /VERSION prints the Version Information text and a line break on
# standard output and exits 0, with and without a display, in any letter
# case, and writes nothing else.
set -u
build=$(realpath "$2")
zol=$build/zol
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*"; exit 1; }

for display in "" offscreen; do
  for switch in /VERSION /version; do
    QT_QPA_PLATFORM=$display DISPLAY= WAYLAND_DISPLAY= timeout 60 "$zol" "$switch" \
      > "$work/out" 2> "$work/err"
    rc=$?
    [ $rc = 0 ] || fail "$switch (display '$display') exited $rc"
    [ -s "$work/err" ] && fail "$switch wrote to standard error: $(cat "$work/err")"
    [ "$(wc -l < "$work/out")" = 1 ] || fail "$switch printed: $(cat "$work/out")"
    grep -q "^ZOL 9\.068 (.*)\.  Data folder: $build/data\.  Settings folder: $work/config/zol\.  ZOL does not connect to the network and does not look for updates; new versions come from where this copy was installed\.$" "$work/out" ||
      fail "$switch printed: $(cat "$work/out")"
  done
done
[ -e "$work/config/zol" ] && fail "/VERSION wrote settings"
exit 0
