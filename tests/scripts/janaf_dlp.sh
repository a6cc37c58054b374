#!/usr/bin/env bash
# JANAF.DLP is generated deterministically: writing it again from
# data/janaf gives the bytes the build installed in the user library.
# Usage: janaf_dlp.sh SOURCE_DIR BUILD_DIR
set -u
src=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/write_janaf_dlp" "$src/data/janaf/janaf_gases.json" "$work/JANAF.DLP" >/dev/null || exit 1
cmp "$work/JANAF.DLP" "$build/data/USERLIB/JANAF.DLP"
