#!/usr/bin/env bash
# A distributable program on Linux, end to end and without a display: zol
# /MAKEDIST writes it from an ".MDI" file, and the written program (the zol
# executable with its models appended) runs its models headless as zol runs
# a model file.  Its answers are those of the corpus cases distributable_pump
# and distributable_fan, which zol gives for the same documents.
set -u
source_dir=$1
build_dir=$2
command -v python3 > /dev/null || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
export XDG_CONFIG_HOME=$work/config LC_ALL=C
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
mkdir "$work/config" "$work/t"
t=$work/t
zol=$build_dir/zol

fail() {
  echo "$1"
  status=1
}

# Runs the command in $t; out and err hold what it printed, rc its exit code.
run() {
  out=$(cd "$t" && "$@" 2> "$work/err")
  rc=$?
  err=$(cat "$work/err")
}

expect() {
  local what=$1 code=$2 pattern=$3
  [ "$rc" -eq "$code" ] && grep -q -- "$pattern" <<< "$out" ||
    fail "$what: rc=$rc out=[$out] err=[$err]"
}

cp "$source_dir/tests/models/distributable_pump.zol" "$t/pump.zol"
cp "$source_dir/tests/models/distributable_fan.zol" "$t/fan.zol"
cp "$source_dir/tests/models/distributable_load.emf" "$t/"
printf '<p>Pump help</p>' > "$t/pump.htm"
# A user library already beside the program goes into its archive.
mkdir -p "$t/UserLib/A"
printf 'library' > "$t/UserLib/A/notes.txt"

# The ".MDI" file: the program's name, then the record as the setup dialog
# holds it (version 9): pump.zol, a separator and fan.zol, a greeting, and
# the zip archive asked for.
python3 - "$t/pump.mdi" <<'EOF'
import struct, sys
def short(text, capacity):
    data = text.encode()
    return bytes([len(data)]) + data + bytes(capacity - len(data))
record = bytearray(85018)
struct.pack_into("<hB", record, 0, 9, 1)
record[3:8] = b"Hello"
struct.pack_into("<h", record, 1039, 100)
for slot, (name, menu, help_file) in enumerate(
        [("pump.zol", "Pump", "pump.htm"), ("-", "", ""), ("fan.zol", "Fan", "")]):
    record[1058 + 256 * slot:1058 + 256 * (slot + 1)] = short(name, 255)
    record[26658 + 256 * slot:26658 + 256 * (slot + 1)] = short(menu, 255)
    record[52658 + 256 * slot:52658 + 256 * (slot + 1)] = short(help_file, 255)
for slot in range(100):
    for row, on in enumerate([1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1]):
        record[78258 + 100 * row + slot] = on
record[82030:82106] = short("Distributable Files", 75)
record[82188] = 1
open(sys.argv[1], "wb").write(short("pumpapp", 255) + bytes(record))
EOF

run "$zol" /MAKEDIST pump.mdi
[ "$rc" -eq 0 ] && [ "$out" == "$t/pumpapp" ] || fail "/MAKEDIST: rc=$rc out=[$out] err=[$err]"
app=$t/pumpapp
[ -x "$app" ] || fail "pumpapp is not executable"
[ -f "$t/data/Constants.txt" ] && [ -f "$t/pump.htm" ] || fail "data and pump.htm are not beside pumpapp"
# The windowed program's module goes along, for a start with a display.
if [ -f "$build_dir/libzol_windowed.so" ]; then
  cmp -s "$build_dir/libzol_windowed.so" "$t/libzol_windowed.so" || fail "no windowed module beside pumpapp"
fi
if command -v readelf > /dev/null; then
  [ "$(readelf -h "$zol")" == "$(readelf -h "$app")" ] || fail "pumpapp's ELF header differs from zol's"
fi

run "$app" /SOLVE
expect "pumpapp /SOLVE" 0 "^x=2 "
expect "pumpapp /SOLVE" 0 "^y=4 "
run "$app" /3 /SOLVE
expect "pumpapp /3 /SOLVE" 0 "^z=3 "
expect "pumpapp /3 /SOLVE" 0 "^w=98.07"
run "$app" /2 /SOLVE
expect "pumpapp /2 /SOLVE (a separator: model 1)" 0 "^y=4 "
run "$app" /5 /SOLVE
expect "pumpapp /5 /SOLVE (model 3, the last stored below 5)" 0 "^w=98.07"
# "/SOLVETABLE" runs the model's table as zol does, not its Solve.
run "$zol" pump.zol /SOLVETABLE
zol_table="$rc|$out|$err"
run "$app" /SOLVETABLE
[ "$rc|$out|$err" == "$zol_table" ] || fail "pumpapp /SOLVETABLE: rc=$rc out=[$out] err=[$err], zol gave [$zol_table]"
run "$app" /3 /CHECK
expect "pumpapp /3 /CHECK" 0 "2 equations"
run "$app" other.txt /SOLVE
[ "$rc" -eq 2 ] && grep -q "usage: pumpapp" <<< "$err" || fail "pumpapp other.txt: rc=$rc err=[$err]"

# The constants come from the program's own block, not from "data".
sed -i 's/^g#.*$/g#\tchanged\t1\t1\tm\/s^2\tft\/s^2/' "$t/data/Constants.txt"
run "$app" /3 /SOLVE
expect "pumpapp /3 /SOLVE after Constants.txt changed" 0 "^w=98.07"

# A ".VAR" file beside the program applies to its model when it opens.
printf 'x\t5\t-INFINITY\tINFINITY\tF3\t1\t\r\n' > "$t/pump.var"
run "$app" /SOLVE
expect "pump.var beside pumpapp" 0 "^x=2.000"
rm "$t/pump.var"

# The macro of the corpus, run by the program itself.
run "$app" distributable_load.emf
[ "$rc" -eq 0 ] && grep -q "^z=3" "$t/out.txt" 2> /dev/null ||
  fail "pumpapp distributable_load.emf: rc=$rc err=[$err] out.txt=[$(cat "$t/out.txt" 2>&1)]"

# The archive: the program with its mode, "data", "UserLib" and the help
# file; once unpacked elsewhere the program still solves.
mkdir "$work/unpacked"
python3 - "$t/pumpapp.zip" "$work/unpacked" <<'EOF' || fail "pumpapp.zip as zipfile sees it"
import os, sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
names = archive.namelist()
assert "pumpapp" in names and "pump.htm" in names, names
assert "data/Constants.txt" in names, names
assert "UserLib/A/notes.txt" in names, names
assert (archive.getinfo("pumpapp").external_attr >> 16) & 0o777 == 0o755
for entry in archive.infolist():
    path = archive.extract(entry, sys.argv[2])
    os.chmod(path, (entry.external_attr >> 16) & 0o7777)
EOF
out=$("$work/unpacked/pumpapp" /SOLVE 2> "$work/err")
rc=$?
err=$(cat "$work/err")
expect "the unpacked pumpapp /SOLVE" 0 "^y=4 "

# Damaged programs: without the marker the copy is plain zol; a model offset
# past the end is reported and nothing is read past the file.
size=$(stat -c %s "$app")
cp "$app" "$t/nomarker"
printf '\x00' | dd of="$t/nomarker" bs=1 seek=$((size - 1)) conv=notrunc status=none
run "$t/nomarker" /SOLVE
[ "$rc" -eq 2 ] && grep -q "usage: zol MODEL" <<< "$err" || fail "without marker: rc=$rc err=[$err]"
cp "$app" "$t/badoffset"
python3 - "$t/badoffset" <<'EOF'
import os, struct, sys
size = os.path.getsize(sys.argv[1])
with open(sys.argv[1], "r+b") as program:
    program.seek(size - 85022 + 52258)
    program.write(struct.pack("<i", size + 1000))
EOF
run "$t/badoffset" /SOLVE
[ "$rc" -eq 1 ] && grep -q "IO error 100 encountered while trying to read file" <<< "$err" ||
  fail "model offset past the end: rc=$rc err=[$err]"

# A damaged ".MDI" file, and a name zol refuses.
head -c 300 "$t/pump.mdi" > "$t/short.mdi"
run "$zol" /MAKEDIST short.mdi
[ "$rc" -eq 1 ] && grep -q "Unexpected I/O error: number 100 (short.mdi)" <<< "$err" ||
  fail "/MAKEDIST short.mdi: rc=$rc err=[$err]"
run "$app" /MAKEDIST pump.mdi
[ "$rc" -eq 1 ] && grep -q "cannot be written: it is ZOL itself" <<< "$err" ||
  fail "a distributable program's /MAKEDIST: rc=$rc err=[$err]"

exit $status
