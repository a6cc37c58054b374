#!/usr/bin/env bash
# Saves beyond the file-size limit (ulimit -f): the program is not killed by
# SIGXFSZ.  Each save fails with a line naming the file and the cause, the
# macro exits 1, the old file keeps its bytes and no temporary file is left.
set -u
build_dir=$2
zol=$(realpath "$build_dir/zol")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/config" "$work/run"
cd "$work/run" || exit 1
# About 100 KB of equations, and as much of Solution and document.
for i in $(seq 1 3000); do printf 'long_variable_name_%d = %d\r\n' "$i" "$i"; done > big.txt
failures=0
for save in "SAVE old.zol" "SAVE old.txt" "SAVESOL old.sol" "SAVESOL old.sol /A"; do
  target=$(echo "$save" | cut -d' ' -f2)
  printf 'OLD CONTENT' > "$target"
  printf "OPEN big.txt\r\nSOLVE\r\n%s\r\nLOG 'still running'\r\n" "$save" > m.emf
  (ulimit -f 20 && XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
    timeout 120 "$zol" m.emf > "$work/out" 2> "$work/err" < /dev/null)
  rc=$?
  want="m.emf line 3: Can not write to $work/run/$target: The file would exceed the size limit.  The old file is unchanged."
  if [ $rc -ne 1 ] || ! grep -qxF -- "$want" "$work/err"; then
    echo "$save: exit $rc, standard error:"
    cat "$work/err"
    failures=$((failures + 1))
  fi
  if [ "$(cat "$target")" != "OLD CONTENT" ]; then
    echo "$save: the old file changed"
    failures=$((failures + 1))
  fi
  left=$(ls -A | sort | tr '\n' ' ')
  if [ "$left" != "ZOLMacro.log big.txt m.emf $target " ]; then
    echo "$save: left behind: $left"
    failures=$((failures + 1))
  fi
  rm -f "$target"
done
exit $((failures > 0))
