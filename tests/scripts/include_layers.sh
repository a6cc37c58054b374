#!/usr/bin/env bash
# Layers point down only.  Every '#include "folder/..."' line of the layer
# folders, of bench/ and of tests/<folder>/ must name a folder that the layer
# table (cmake/layers.txt) puts below the including folder; any other edge
# fails.  Files below a "qt" folder form the top layer "qt": nothing else may
# include them.  Among themselves the qt/ folders keep the order of their
# layers: a layer's qt/ folder includes its own layer, the layers below it
# and their qt/ folders.  A window's view (windows/<kind>/qt/) stays thin: it
# includes only its own model (windows/<kind>/), other views, core/ and the
# qt/ folders of the layers below windows/.
# Usage: include_layers.sh SOURCE_DIR [BUILD_DIR]
set -uo pipefail
src=${1:-$(dirname "$0")/../..}
cd "$src" || exit 1

# The table: each layer and the layers named directly below it.
declare -A below=()
layers=()
while IFS= read -r row; do
  row=${row%%#*}
  [[ $row =~ ^[[:space:]]*([a-z_]+):(.*)$ ]] || continue
  layers+=("${BASH_REMATCH[1]}")
  below[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
done < cmake/layers.txt
if [ "${#layers[@]}" -eq 0 ]; then
  echo "cmake/layers.txt holds no layer"
  exit 1
fi

# Folder -> every layer below it (the table's rows followed down).
declare -A allowed=()
lower_layers() {
  local layer=$1 found="" next
  for next in ${below[$layer]}; do
    [ -n "${below[$next]+set}" ] || { echo "cmake/layers.txt: $layer names $next, no layer" >&2; exit 1; }
    found+=" $next $(lower_layers "$next")"
  done
  echo "$found"
}
for layer in "${layers[@]}"; do
  allowed[$layer]=" $(echo $(lower_layers "$layer") | tr ' ' '\n' | sort -u | tr '\n' ' ')"
done
# bench/ and the shared test support measure and drive the whole program
# without its views.
allowed[bench]="${allowed[qt]} "

# What a thin view may include besides its own model, other views and core/.
view_qt_folders=""
for layer in ${allowed[windows]}; do view_qt_folders+=" $layer/qt"; done

# The layer a file belongs to: "view" for a window's view, its top folder
# otherwise; for tests/<folder>/ the folder it tests.  qt_home is that layer
# when the file lies below a qt folder (empty otherwise).
layer_of() {
  local path=$1
  case $path in
    windows/*/qt/*) layer=view ;;
    tests/support/* | tests/fuzz/*) layer=bench ;;
    tests/*/*) path=${path#tests/}; layer=${path%%/*} ;;
    *) layer=${path%%/*} ;;
  esac
  qt_home=""
  case $path in */qt/*) [ "$layer" = view ] || qt_home=$layer ;; esac
}

# The folders scanned: every layer's but "qt" (which is every qt/ folder),
# bench/ and tests/.
scanned=()
for layer in "${layers[@]}"; do
  [ "$layer" = qt ] || [ ! -d "$layer" ] || scanned+=("$layer")
done
scanned+=(bench tests)

failures=0
while IFS=: read -r file line text; do
  layer_of "$file"
  from=$layer
  target=${text#*\"}
  target=${target%%\"*}
  folder=${target%%/*}
  if [ "$from" = view ]; then
    kind=${file#windows/}
    kind=${kind%%/*}
    case $target in
      windows/"$kind"/* | windows/*/qt/* | core/qt/*) continue ;;
      */qt/*) [[ " $view_qt_folders " == *" ${target%%/qt/*}/qt "* ]] && continue ;;
      core/*) continue ;;
    esac
    echo "$file:$line: the view of $kind may not include $target"
    failures=$((failures + 1))
    continue
  fi
  if [ -n "$qt_home" ]; then
    # bench/ and the test support drive every window.
    [ "$qt_home" = bench ] && continue
    [ -n "${allowed[$qt_home]+set}" ] || continue
    [ "$folder" = tests ] && continue
    if [[ " $qt_home ${allowed[$qt_home]} " != *" $folder "* ]]; then
      echo "$file:$line: $qt_home/qt may not include $target"
      failures=$((failures + 1))
    fi
    continue
  fi
  [ -n "${allowed[$from]+set}" ] || continue
  case $target in */qt/*) folder=qt ;; esac
  [ "$folder" = "$from" ] || [ "$folder" = tests ] && continue
  # Folders outside the table (none today) are not ours to judge.
  [ -n "${allowed[$folder]+set}" ] || continue
  if [[ "${allowed[$from]}" != *" $folder "* ]]; then
    echo "$file:$line: $from may not include $target"
    failures=$((failures + 1))
  fi
done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' \
              "${scanned[@]}" 2>/dev/null | sort)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) point up or sideways; see cmake/layers.txt and $0"
  exit 1
fi
echo "include layers: ok"
