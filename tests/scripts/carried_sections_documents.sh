#!/usr/bin/env bash
# The document with every section, end to end: zoldoc lists the Diagram
# sections at their sizes, a headless open and save gives the same bytes, a
# newer header is written back as this version's, and an older document's
# plots are saved in the current layout without a question.
set -u
source_dir=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM= DISPLAY= LC_ALL=C
mkdir "$XDG_CONFIG_HOME"
fail() { echo "FAIL: $*"; exit 1; }
fixture=$source_dir/tests/fixtures/documents/complete.zol

# The 16-byte header given as its text.
with_header() {
  cp "$fixture" "$2"
  { printf "\\x$(printf %02x ${#1})%s" "$1"; head -c $((15 - ${#1})) /dev/zero; } |
    dd of="$2" bs=1 count=16 conv=notrunc status=none
}

sizes=$(timeout 60 "$build/zoldoc" sections "$fixture" | awk -F'\t' '$1 == 8 || $1 == 11 || $1 == 13 {print $2 "=" $4}' | tr '\n' ' ')
[ "$sizes" = "plots=7599 Diagram windows=825 Diagram objects=5359 " ] || fail "sizes: $sizes"

# The Diagram as read: the drop-down item shows its chosen entry, the hot
# area opens child window 1, and the controls stay as bytes.
diagram=$(timeout 60 "$build/zoldoc" diagram "$fixture") || fail "zoldoc diagram exited $?"
case "$diagram" in *"text input window 0 var 0 at 0 0 size 0 'Water' dropdown 3 chosen 0"*) ;; *) fail "diagram: $diagram" ;; esac
case "$diagram" in *"hotarea 'Pump' in 0 child 1"*) ;; *) fail "diagram: $diagram" ;; esac
case "$diagram" in *"buttons 2 controls 2 report 97"*) ;; *) fail "diagram: $diagram" ;; esac

timeout 60 "$build/zoldoc" save "$fixture" "$work/again.zol" || fail "zoldoc save exited $?"
cmp -s "$fixture" "$work/again.zol" || fail "the saved document differs"

# 9.1: the question's default goes on, and the save is the fixture itself.
with_header X9.1 "$work/newer.zol"
timeout 60 "$build/zoldoc" save "$work/newer.zol" "$work/newer_saved.zol" 2> "$work/err" ||
  fail "zoldoc save of 9.1 exited $?: $(cat "$work/err")"
grep -q "saved with ZOL version 9.1" "$work/err" || fail "no question about 9.1: $(cat "$work/err")"
cmp -s "$fixture" "$work/newer_saved.zol" || fail "the 9.1 document saved differently"

# An 8.5 document whose plots hold curves: it solves, and its save asks
# nothing and keeps the plots.
cp "$source_dir/tests/fixtures/documents/older_plots.zol" "$work/older.zol"
out=$(cd "$work" && timeout 60 "$build/zol" older.zol /SOLVE 2>&1) || fail "zol older.zol /SOLVE exited $?: $out"
[ "$out" = "x=2 " ] || fail "older.zol solved to: $out"
timeout 60 "$build/zoldoc" plots "$work/older.zol" > "$work/before" || fail "zoldoc plots exited $?"
timeout 60 "$build/zoldoc" save "$work/older.zol" "$work/saved.zol" 2> "$work/err" ||
  fail "the save of older plots failed: $(cat "$work/err")"
grep -q "written by an older version" "$work/err" && fail "a question: $(cat "$work/err")"
timeout 60 "$build/zoldoc" plots "$work/saved.zol" > "$work/after" || fail "zoldoc plots exited $?"
cmp -s "$work/before" "$work/after" || fail "other plots after the save: $(diff "$work/before" "$work/after")"
grep -q '^plot 1 "Plot 1"' "$work/after" || fail "no plot listed: $(cat "$work/after")"
echo "carried sections documents: passed"
