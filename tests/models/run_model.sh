#!/usr/bin/env bash
# Runs one model of the corpus (tests/models/NAME.txt) through the zol
# executable and compares what a user would see with NAME.expected:
#   exit N
#   --- stdout
#   ...lines...
#   --- stderr
#   ...lines...
# NAME.args, when present, holds the switches (default: /SOLVE).
# ZOL_UPDATE_MODELS=1 writes NAME.expected from the run instead of comparing;
# check new values against an independent computation before committing them.
set -u
zol=$(realpath "$1")
model=$(realpath "$2")
dir=$(dirname "$model")
name=$(basename "$model" .txt)
args=/SOLVE
[ -f "$dir/$name.args" ] && args=$(cat "$dir/$name.args")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Run from the corpus folder so that messages name the model as NAME.txt.
# shellcheck disable=SC2086
# An empty configuration folder: the factory defaults beside the program apply.
mkdir "$work/config"
(cd "$dir" && XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= timeout 120 "$zol" "$name.txt" $args \
  > "$work/out" 2> "$work/err" < /dev/null)
rc=$?
{
  echo "exit $rc"
  echo "--- stdout"
  cat "$work/out"
  echo "--- stderr"
  cat "$work/err"
} > "$work/actual"

if [ "${ZOL_UPDATE_MODELS:-0}" = 1 ]; then
  cp "$work/actual" "$dir/$name.expected"
  exit 0
fi
if [ ! -f "$dir/$name.expected" ]; then
  echo "$name.expected is missing; what the run gave:"
  cat "$work/actual"
  exit 1
fi
if ! diff -u "$dir/$name.expected" "$work/actual"; then
  exit 1
fi
