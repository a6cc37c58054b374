#!/usr/bin/env bash
# The save road of the tests end to end: zoldoc lists the sections of the
# empty model's document, solves a text model into a document, and zol
# solves that document from the values it stored.
set -u
source_dir=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM= DISPLAY= LC_ALL=C
mkdir "$XDG_CONFIG_HOME"
fail() { echo "FAIL: $*"; exit 1; }

expected='0 header 0 16
1 Equations text 16 101
2 unit system 117 32
3 stop criteria 149 28
4 default variables 177 1664
5 variables 1841 2
6 table windows 1843 16
7 separator 1859 4
8 plots 1863 2
9 Min/Max 1865 43
10 window positions 1908 175
11 Diagram windows 2083 91
12 string list 2174 5
13 Diagram objects 2179 218
14 other blocks 2397 2
15 uncertainty 2399 619
16 custom colours 3018 292
17 function-local variables 3310 4
18 comments 3314 13
19 variable-information equations 3327 4'
listed=$(timeout 60 "$build/zoldoc" sections "$source_dir/tests/fixtures/documents/empty.zol" | tr '\t' ' ')
[ "$listed" = "$expected" ] || fail "sections of empty.zol:
$listed"

head -c 1900 "$source_dir/tests/fixtures/documents/x.zol" > "$work/cut.zol"
timeout 60 "$build/zoldoc" sections "$work/cut.zol" > "$work/out" 2> "$work/err" && fail "a cut document listed as whole"
grep -q "damaged at byte" "$work/err" || fail "cut document: $(cat "$work/err")"

cd "$work" || exit 1
printf 'x^2=4' > x.txt
timeout 60 "$build/zoldoc" solve x.txt x2.zol || fail "zoldoc solve exited $?"
out=$(timeout 60 "$build/zol" x2.zol /SOLVE 2>&1); rc=$?
[ $rc = 0 ] || fail "zol x2.zol /SOLVE exited $rc: $out"
[ "$out" = "x=2 " ] || fail "zol x2.zol /SOLVE printed: $out"
echo "zoldoc documents: passed"
