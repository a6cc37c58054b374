#!/usr/bin/env bash
# Every clipboard format is named once, in core/clipboard_formats.h: no other
# source of the program spells a private or picture MIME type.
# Usage: clipboard_formats.sh SOURCE_DIR [BUILD_DIR]
set -uo pipefail
cd "${1:-$(dirname "$0")/../..}" || exit 1
found=$(grep -rn --include='*.h' --include='*.cpp' -e 'application/x-' -e 'image/' \
  platform core units info tables plot diagram properties solver compiler reports files \
  windows macros app | grep -v '^core/clipboard_formats\.h:')
if [ -n "$found" ]; then
  echo "clipboard formats named outside core/clipboard_formats.h:"
  echo "$found"
  exit 1
fi
