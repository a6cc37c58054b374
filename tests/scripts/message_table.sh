#!/usr/bin/env bash
# Checks resources/messages.tsv against the design documents: every message
# number they quote ("message N", "`ErrorState` N") has a line, no number is
# listed twice, lines keep the number<TAB>text[<TAB>#ours] form, and texts use
# only the placeholders %%1 to %%4.
# Arguments: source dir, build dir. ZOL_DESIGN_DIR overrides the documents' folder.
set -u
source_dir=$1
table="$source_dir/resources/messages.tsv"

design_dir=${ZOL_DESIGN_DIR:-}
if [ -z "$design_dir" ]; then
  # The documents sit in the shared folder beside the checkout (or beside the
  # folder of worktrees): the subfolder that holds overview.md.
  for shared in "$source_dir/../shared" "$source_dir/../../shared"; do
    for candidate in "$shared"/*/; do
      if [ -f "$candidate/overview.md" ]; then design_dir=${candidate%/}; break 2; fi
    done
  done
fi
if [ -z "$design_dir" ] || [ ! -d "$design_dir" ]; then
  echo "design documents not found beside $source_dir; message table check skipped"
  exit 0
fi

failed=0

bad_lines=$(grep -n -v -P '^(#.*|[0-9]+\t[^\t]*(\t#ours)?)$' "$table")
if [ -n "$bad_lines" ]; then
  echo "malformed lines in messages.tsv:"; echo "$bad_lines"; failed=1
fi

duplicates=$(grep -v '^#' "$table" | cut -f1 | sort -n | uniq -d)
if [ -n "$duplicates" ]; then
  echo "numbers listed twice:" $duplicates; failed=1
fi

bad_placeholders=$(grep -v '^#' "$table" | cut -f1,2 | grep -P '%%(?![1-4])')
if [ -n "$bad_placeholders" ]; then
  echo "placeholders other than %%1 to %%4:"; echo "$bad_placeholders"; failed=1
fi

# 100, 900 and 1000 stand for a text prepared elsewhere, not a table entry.
quoted=$(cat "$design_dir"/*.md | grep -o -i -E 'message [0-9]+|`ErrorState` [0-9]+' |
  awk '{print $2}' | sort -u | grep -v -x -E '0|100|900|1000')
missing=$(comm -23 <(echo "$quoted") <(grep -v '^#' "$table" | cut -f1 | sort -u) | sort -n)
if [ -n "$missing" ]; then
  echo "message numbers quoted in the design but absent from messages.tsv:" $missing; failed=1
fi

[ $failed -eq 0 ] && echo "message table: $(echo "$quoted" | wc -l) quoted numbers, all present"
exit $failed
