#!/usr/bin/env bash
# A model named on the command line is the open document: ZOLFILENAME$ and
# ZOLFILEDIR$ give its absolute path and folder although the name was
# relative, and a relative $INCLUDE counts from the model's folder, not from
# the shell's.
set -u
build_dir=$2
T=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/names"
printf '%s\n' 'f$ = ZOLFileName$' 'd$ = ZOLFileDir$' 'n = STRINGLEN(f$) - STRINGLEN(d$)' \
  'p = PixelsPerInch#' '$INCLUDE part.txt' > "$T/names/names.txt"
printf 'q = 2\n' > "$T/names/part.txt"

out=$(cd "$T" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= "$build_dir/zol" names/names.txt /SOLVE \
  2> "$T/err" < /dev/null)
rc=$?
status=0
for line in "d\$=$T/names/ " "f\$=$T/names/names.txt " "n=9 " "p=96 " "q=2 "; do
  grep -qxF -- "$line" <<< "$out" || { echo "missing line [$line]"; status=1; }
done
[ "$rc" -eq 0 ] || { echo "exit $rc"; status=1; }
if [ "$status" -ne 0 ]; then
  echo "--- stdout"; echo "$out"
  echo "--- stderr"; cat "$T/err"
fi
exit $status
