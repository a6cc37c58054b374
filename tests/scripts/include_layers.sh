#!/usr/bin/env bash
# Layers point down only.  Every '#include "folder/..."' line of the sources
# and of tests/<folder>/ must name a folder that the table below allows for the
# including folder; any other edge fails.  Files below a "qt" folder form the
# top layer: they may include everything, and nothing else may include them.
# Usage: include_layers.sh SOURCE_DIR [BUILD_DIR]
set -uo pipefail
src=${1:-$(dirname "$0")/../..}
cd "$src" || exit 1

# Folder -> the folders it may include besides itself, lowest layer first.
# tables/ holds the Parametric table's runs: its includes reach only the core,
# and the solver and the compiler read it, so it sits beside units/ and info/.
# info/ converts the units of constants, so it sits on units/.
# macros/ drives the model, its files and its tables from macro lines, under app/.
# reports/ writes equations, results and tables, and the model files store the
# Report window, so it sits between compiler/ and files/.
declare -A allowed=(
  [platform]=""
  [core]="platform"
  [windows]="platform core"
  [units]="platform core"
  [info]="platform core units"
  [tables]="platform core"
  [properties]="platform core units info"
  [solver]="platform core windows units info tables properties"
  [compiler]="platform core windows units info tables properties solver"
  [reports]="platform core windows units info tables properties solver compiler"
  [files]="platform core windows units info tables properties solver compiler reports"
  [macros]="platform core windows units info tables properties solver compiler reports files"
  [app]="platform core windows units info tables properties solver compiler reports files macros"
  [bench]="platform core windows units info tables properties solver compiler reports files macros app"
)

# The layer a file belongs to: its top folder, "qt" below a qt folder, and for
# tests/<folder>/ the folder it tests.
layer_of() {
  local path=$1
  case $path in
    */qt/*) layer=qt ;;
    tests/support/* | tests/fuzz/*) layer=bench ;;
    tests/*/*) path=${path#tests/}; layer=${path%%/*} ;;
    *) layer=${path%%/*} ;;
  esac
}

failures=0
while IFS=: read -r file line text; do
  layer_of "$file"
  from=$layer
  [ "$from" = qt ] && continue
  [ -n "${allowed[$from]+set}" ] || continue
  target=${text#*\"}
  target=${target%%\"*}
  folder=${target%%/*}
  case $target in */qt/*) folder=qt ;; esac
  [ "$folder" = "$from" ] || [ "$folder" = tests ] && continue
  # Folders outside the table (none today) are not ours to judge.
  [ "$folder" = qt ] || [ -n "${allowed[$folder]+set}" ] || continue
  if [[ " ${allowed[$from]} " != *" $folder "* ]]; then
    echo "$file:$line: $from may not include $target"
    failures=$((failures + 1))
  fi
done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' \
              platform core windows units info tables properties solver compiler reports files app bench tests \
              2>/dev/null | sort)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) point up or sideways; see the table in $0"
  exit 1
fi
echo "include layers: ok"
