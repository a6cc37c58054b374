#!/usr/bin/env bash
# Every C++ source and header of ours is laid out as .clang-format says.
# Arguments: source dir, build dir.
set -u
cd "$1" || exit 1
if ! command -v clang-format > /dev/null; then
  echo "clang-format is not installed; layout check skipped"
  exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2> /dev/null || find . -name '*.cpp' -o -name '*.h')
if ! clang-format --dry-run --Werror "${files[@]}" 2> "$report"; then
  grep -E '^[^ ].*: (error|warning)' "$report" | cut -d: -f1 | sort -u | head -20
  echo "these files differ from .clang-format: run clang-format -i on them"
  exit 1
fi
