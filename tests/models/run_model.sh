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
# runs in a folder of its own too.  The files such a run writes or changes
# follow, each under its name, with that folder shown as RUNDIR; a written
# model document (".zol", ".zoz") as `zoldoc plots` lists it, and a picture
# as one line of its kind and size (picture_line.py), not their bytes.
# NAME.tol, when present, holds on its first line a relative tolerance and
# optionally an absolute one: the Solution then shows every digit of the
# 80-bit values (ZOL_FULL_DIGITS), and each number of the output must lie
# within the tolerance of the expected one (compare_numbers.awk).  Further
# lines "NAME REL [ABS]" give the Solution line of variable NAME its own.
# NAME.mask, when present, says why the case's solve does not converge: the
# values of its diverging Newton run are masked (mask_output.awk).  The
# compilation time is masked in every case.
# ZOL_UPDATE_MODELS=1 writes NAME.expected from the run instead of comparing;
# check new values against an independent computation before committing them.
#
# A case runs about a thousand times a suite: the paths come from the shell's
# own expansions, and each command it starts costs more than most models'
# solve, so it starts as few as it can.
set -u
absolute() { [[ $1 == /* ]] && path=$1 || path=$PWD/$1; }
case $0 in */*) absolute "${0%/*}" ;; *) absolute . ;; esac
here=$path
absolute "$1"
zol=$path
absolute "$2"
model=$path
dir=${model%/*}
file=${model##*/}
name=${file%.*}
macro=0
[ "$file" != "${file%.emf}" ] && macro=1
args=/SOLVE
[ $macro = 1 ] && args=
[ -f "$dir/$name.args" ] && args=$(< "$dir/$name.args")
isolated=$macro
case " $args " in *" /LATEX "* | *" /PDF "* | *" /SAVEDIAGRAM "*) isolated=1 ;; esac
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
# An empty configuration folder (the work folder, where zol makes its "zol"):
# the factory defaults beside the program apply.
full_digits=
[ -f "$dir/$name.tol" ] && full_digits=1
cd "$rundir" || exit 1
# A runtime folder of the run's own, or Qt makes one in the temporary folder.
mkdir -m 700 "$work/runtime"
# shellcheck disable=SC2086
XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C QT_QPA_PLATFORM= DISPLAY= \
  ZOL_FULL_DIGITS=$full_digits \
  timeout 600 "$zol" "$file" $args > "$work/out" 2> "$work/err" < /dev/null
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
      case ${written##*/} in "$file" | ZOLMacro.log) continue ;; esac
      # A given file follows only when the run changed it.
      given=$dir/$name.files/${written##*/}
      [ -d "$dir/$name.files" ] && [ -d "$given" ] && continue
      [ -d "$dir/$name.files" ] && [ -e "$given" ] && cmp -s "$given" "$written" && continue
      echo "--- ${written##*/}"
      case ${written##*/} in
        *.[zZ][oO][lLzZ]) XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C \
          QT_QPA_PLATFORM= DISPLAY= \
          timeout 600 "${zol%/*}/zoldoc" plots "$written" 2>&1 < /dev/null ;;
        # A picture: its kind and size (tests/models/picture_line.py).
        *.[pP][nN][gG] | *.[jJ][pP][gG] | *.[jJ][pP][eE][gG] | *.[bB][mM][pP] | *.[tT][iI][fF] | \
          *.[tT][iI][fF][fF] | *.[sS][vV][gG] | *.[eE][mM][fF] | *.[pP][dD][fF])
          python3 "$here/picture_line.py" "$written" ;;
        *) masked "$written" ;;
      esac
    done
  fi
} > "$work/shown"
diverging=0
[ -f "$dir/$name.mask" ] && diverging=1
awk -v diverging=$diverging -f "$here/mask_output.awk" "$work/shown" > "$work/actual"

if [ "${ZOL_UPDATE_MODELS:-0}" = 1 ]; then
  cp "$work/actual" "$dir/$name.expected"
  exit 0
fi
if [ ! -f "$dir/$name.expected" ]; then
  echo "$name.expected is missing; what the run gave:"
  cat "$work/actual"
  exit 1
fi
if [ -n "$full_digits" ]; then
  read -r rel abs < "$dir/$name.tol"
  if ! awk -v rel="$rel" -v abs="${abs:-0}" -v tolerances="$dir/$name.tol" -f "$here/compare_numbers.awk" \
    "$dir/$name.expected" "$work/actual"; then
    diff -u "$dir/$name.expected" "$work/actual"
    exit 1
  fi
elif ! diff -u "$dir/$name.expected" "$work/actual"; then
  exit 1
fi
