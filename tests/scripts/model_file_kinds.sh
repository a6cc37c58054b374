#!/usr/bin/env bash
# What zol says of a model name that is no readable model text, given on the
# command line or named by "$INCLUDE": it ends at once with exit 1 and the
# message on standard error, never blocks, crashes or reads without end.
set -u
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
zol=$build_dir/zol

mkdir "$work/folder"
mkfifo "$work/pipe"
printf 'x = 1\ny = 2 \0\nz = 3\nw = z + 1\n' > "$work/nul.txt"
printf 'x = 1\n' > "$work/big.txt"
truncate -s $((64 * 1024 * 1024 + 1)) "$work/big.txt"
include() { printf 'y = 2\n$INCLUDE %s\nz = y*2\n' "$1" > "$work/$2"; }
include folder inc_folder.txt
include pipe inc_pipe.txt
include /dev/zero inc_zero.txt
include nul.txt inc_nul.txt

check() {  # name, expected standard error, command line...
  local name=$1 expected=$2
  shift 2
  local out err rc
  out=$(cd "$work" && LC_ALL=C QT_QPA_PLATFORM= DISPLAY= timeout 120 "$@" 2> "$work/err" < /dev/null)
  rc=$?
  err=$(tr -d '\a' < "$work/err")  # the error sound rings the terminal bell
  if [ "$rc" -ne 1 ] || [ -n "$out" ] || [ "$err" != "$expected" ]; then
    echo "$name: rc=$rc out=[$out]"
    echo "  stderr:   [$err]"
    echo "  expected: [$expected]"
    status=1
  fi
}

not_plain="is not a plain file (it is a device, a pipe or a socket), so it cannot be read as a model."
nul="Line 2 of nul.txt holds a NUL character (code 0), which a model text cannot contain."
check "folder" "folder is a folder, not a model file." "$zol" folder /SOLVE
check "folder, check" "folder is a folder, not a model file." "$zol" folder /CHECK
check "pipe" "pipe $not_plain" "$zol" pipe /SOLVE
check "/dev/zero" "/dev/zero $not_plain" "$zol" /dev/zero /SOLVE
check "/dev/urandom" "/dev/urandom $not_plain" "$zol" /dev/urandom /CHECK
check "NUL byte" "$nul" "$zol" nul.txt /SOLVE
check "too large" "big.txt is larger than 64 MB, the largest model text that can be read." \
  "$zol" big.txt /SOLVE
check "included folder" $'folder is a folder, not a model file.\nLine 2: $INCLUDE folder' \
  "$zol" inc_folder.txt /SOLVE
check "included pipe" $'pipe '"$not_plain"$'\nLine 2: $INCLUDE pipe' "$zol" inc_pipe.txt /CHECK
check "included /dev/zero" $'/dev/zero '"$not_plain"$'\nLine 2: $INCLUDE /dev/zero' \
  "$zol" inc_zero.txt /SOLVE
check "included NUL byte" "$nul"$'\nLine 2: $INCLUDE nul.txt' "$zol" inc_nul.txt /SOLVE

# Only the known switches are switches: "/NAME" is a model's name.
check "/NAME missing" "/nonexistent_model was not found." "$zol" /nonexistent_model /SOLVE
check "/NAME a folder" "/tmp is a folder, not a model file." "$zol" /tmp /SOLVE

# A file without read permission.  Permissions do not bind root, so as root
# the run drops to the user "nobody" (the build folder must be open to it).
printf 'x = 1\n' > "$work/locked.txt"
chmod 000 "$work/locked.txt"
chmod 755 "$work"
unreadable="locked.txt cannot be read: Permission denied."
if [ "$(id -u)" -ne 0 ]; then
  check "unreadable" "$unreadable" "$zol" locked.txt /SOLVE
elif command -v setpriv > /dev/null &&
     setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$zol"; then
  check "unreadable (as nobody)" "$unreadable" \
    setpriv --reuid=65534 --regid=65534 --clear-groups "$zol" locked.txt /SOLVE
else
  echo "unreadable-file case skipped: root without setpriv, or zol closed to nobody"
fi
exit $status
