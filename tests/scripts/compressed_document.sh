#!/usr/bin/env bash
# A compressed document (".ZOZ") as another zip program sees it: one entry
# named like the archive with "L" for its last letter, deflated, holding the
# model document byte for byte.  Saving and opening it create, rename or
# change no other file, and an archive made elsewhere opens its ".ZOL" entry.
set -u
source_dir=$1
build_dir=$2
command -v python3 > /dev/null || exit 77
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
status=0
x_zol=$source_dir/tests/fixtures/documents/x.zol
export XDG_CONFIG_HOME=$work/config LC_ALL=C QT_QPA_PLATFORM= DISPLAY=
mkdir "$work/config" "$work/t"
t=$work/t

fail() {
  echo "$1"
  status=1
}

printf 'other bytes' > "$t/m.zol"
"$build_dir/zoldoc" save "$x_zol" "$t/m.zoz" || fail "saving m.zoz"
python3 - "$t/m.zoz" "$x_zol" <<'EOF' || fail "m.zoz as zipfile sees it"
import sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
entries = archive.infolist()
assert [e.filename for e in entries] == ["m.zol"], entries
assert entries[0].compress_type == zipfile.ZIP_DEFLATED, entries[0].compress_type
assert archive.testzip() is None
assert archive.read("m.zol") == open(sys.argv[2], "rb").read()
EOF

"$build_dir/zoldoc" save "$t/m.zoz" "$t/m2.zol" || fail "opening m.zoz"
cmp -s "$t/m2.zol" "$x_zol" || fail "m.zoz saved again as m2.zol differs from x.zol"

# Another program's archive: a note first, the document second.
python3 - "$t/two.zoz" "$x_zol" <<'EOF'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    archive.writestr("notes.txt", "not the model")
    archive.writestr("M.ZOL", open(sys.argv[2], "rb").read())
EOF
chmod a-w "$t"
out=$(cd "$t" && "$build_dir/zol" two.zoz /SOLVE 2> "$work/err")
rc=$?
[ "$rc" -eq 0 ] && [ "$out" == "x=-2.000 [m]" ] || fail "two.zoz: rc=$rc out=[$out] err=[$(cat "$work/err")]"
chmod u+w "$t"

[ "$(cat "$t/m.zol")" == "other bytes" ] || fail "m.zol beside m.zoz was changed"
files=$(cd "$t" && ls -A | tr '\n' ' ')
[ "$files" == "m.zol m.zoz m2.zol two.zoz " ] || fail "files left in the folder: $files"
exit $status
