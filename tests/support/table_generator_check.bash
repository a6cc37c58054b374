# The common part of the checks of a table generator, tools/NAME_tables.cmake:
# it runs on a fresh copy of data/NAME, and a copy spoiled by a sed
# expression must be refused with a message holding a given text.
# Sourced by tests/scripts/NAME_tables.sh with src (the source folder) and
# name set; the script ends with "exit $status".
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

generate() {  # -> $rc, $log
  log=$(cmake -DDATA_DIR="$work/data" -DOUTPUT="$work/tables.cpp" \
        -P "$src/tools/${name}_tables.cmake" 2>&1)
  rc=$?
}

fresh_copy() {
  rm -rf "$work/data"
  cp -r "$src/data/$name" "$work/data"
}

# The data as they are give tables that hold the given line.  They are
# generated once, into fresh.cpp, for all the lines a script looks for.
fresh_rc=
expect_generated() {  # text the tables hold
  if [ -z "$fresh_rc" ]; then
    fresh_copy
    generate
    fresh_rc=$rc fresh_log=$log
    [ "$rc" -eq 0 ] && mv "$work/tables.cpp" "$work/fresh.cpp"
  fi
  if [ "$fresh_rc" -ne 0 ] || ! grep -qF "$1" "$work/fresh.cpp"; then
    echo "the data as they are: rc=$fresh_rc $fresh_log"
    status=1
  fi
}

expect_refused() {  # file, sed expression, text the message holds
  fresh_copy
  sed -i "$2" "$work/data/$1"
  generate
  if [ "$rc" -eq 0 ] || [[ "$log" != *"$3"* ]]; then
    echo "$1 changed by '$2' was not refused with '$3': rc=$rc $log"
    status=1
  fi
}
