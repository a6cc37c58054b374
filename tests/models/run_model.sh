#!/usr/bin/env bash
# Runs one model of the corpus (tests/models/NAME.txt or NAME.xpt) through the zol
# executable and compares what a user would see with NAME.expected:
#   exit N
#   --- stdout
#   ...lines...
#   --- stderr
#   ...lines...
# NAME.args, when present, holds the switches (default: /SOLVE).
# A macro file (NAME.emf) runs in a folder of its own, without switches by
# default; its macro log follows under "--- ZOLMacro.log", the dates of its
# start and stop lines masked.  A report run (/LATEX or /PDF in NAME.args)
# runs in a folder of its own too.  The files such a run writes follow, each
# under its name, with that folder shown as RUNDIR.
# ZOL_UPDATE_MODELS=1 writes NAME.expected from the run instead of comparing;
# check new values against an independent computation before committing them.
set -u
zol=$(realpath "$1")
model=$(realpath "$2")
dir=$(dirname "$model")
file=$(basename "$model")
name=${file%.*}
macro=0
[ "$file" != "${file%.emf}" ] && macro=1
args=/SOLVE
[ $macro = 1 ] && args=
[ -f "$dir/$name.args" ] && args=$(cat "$dir/$name.args")
isolated=$macro
case " $args " in *" /LATEX "* | *" /PDF "*) isolated=1 ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rundir=$dir
if [ $isolated = 1 ]; then
  # The macro writes its log beside itself, a report its ".tex": never into
  # the corpus.
  rundir=$work/run
  mkdir "$rundir"
  cp "$model" "$rundir/"
  # NAME.files holds the files the macro opens.
  [ -d "$dir/$name.files" ] && cp -r "$dir/$name.files/." "$rundir/"
fi

# Run from the corpus folder so that messages name the model as NAME.txt.
# shellcheck disable=SC2086
# An empty configuration folder: the factory defaults beside the program apply.
mkdir "$work/config"
(cd "$rundir" && XDG_CONFIG_HOME="$work/config" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= timeout 120 "$zol" "$file" $args \
  > "$work/out" 2> "$work/err" < /dev/null)
rc=$?
masked() {
  if [ $isolated = 1 ]; then sed -e "s|$rundir|RUNDIR|g" "$1"; else cat "$1"; fi
}
{
  echo "exit $rc"
  echo "--- stdout"
  masked "$work/out"
  echo "--- stderr"
  masked "$work/err"
  if [ $macro = 1 ]; then
    echo "--- ZOLMacro.log"
    sed -e 's/^\(Starting execution of .* at: \).*$/\1DATE/' -e 's/^Stopping at: .*$/Stopping at: DATE/' \
      -e "s|$rundir|RUNDIR|g" "$rundir/ZOLMacro.log"
  fi
  if [ $isolated = 1 ]; then
    # Files the run wrote, each under its name.
    for written in "$rundir"/*; do
      case $(basename "$written") in "$file" | ZOLMacro.log) continue ;; esac
      [ -d "$dir/$name.files" ] && [ -e "$dir/$name.files/$(basename "$written")" ] && continue
      echo "--- $(basename "$written")"
      masked "$written"
    done
  fi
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
