#!/usr/bin/env bash
# Checks resources/messages.tsv: lines keep the number<TAB>text[<TAB>#ours]
# form, no number is listed twice, texts use only the placeholders %%1 to %%4,
# and every message number the design documents quote ("message N",
# "`ErrorState` N") has a line.
# Checks the names of the numbers: core/message_ids.h gives every number of the
# table exactly one name (Err, Warn or Msg and a capital), and no number the
# table lacks; the code names message numbers only through it (no bare number
# as the message of SetError, GetMessageText, ErrorState = ... and the like, no
# constant of its own for a table number), and every Err/Warn/Msg name the code
# and the tests use is declared there or is a reserved value of
# core/error_state.h.  tools/name_message_numbers.py mends the code.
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

table_numbers=$(grep -v '^#' "$table" | cut -f1 | sort -u)

# 100, 900 and 1000 stand for a text prepared elsewhere, not a table entry.
if [ -z "$design_dir" ] || [ ! -d "$design_dir" ]; then
  echo "design documents not found beside $source_dir; quoted numbers not checked"
else
  quoted=$(cat "$design_dir"/*.md | grep -o -i -E 'message [0-9]+|`ErrorState` [0-9]+' |
    awk '{print $2}' | sort -u | grep -v -x -E '0|100|900|1000')
  missing=$(comm -23 <(echo "$quoted") <(echo "$table_numbers") | sort -n)
  if [ -n "$missing" ]; then
    echo "message numbers quoted in the design but absent from messages.tsv:" $missing; failed=1
  else
    echo "message table: $(echo "$quoted" | wc -l) quoted numbers, all present"
  fi
fi

# The names.
header="$source_dir/core/message_ids.h"
reserved_header="$source_dir/core/error_state.h"
named=$(grep -oP '^inline constexpr int \K\w+ = -?\d+(?=;)' "$header" | sed 's/ = / /')
named_numbers=$(echo "$named" | cut -d' ' -f2 | sort)
names=$(echo "$named" | cut -d' ' -f1 | sort)

bad_names=$(echo "$names" | grep -v -E '^(Err|Warn|Msg)[A-Z0-9]')
if [ -n "$bad_names" ]; then
  echo "message names without the Err, Warn or Msg prefix:" $bad_names; failed=1
fi
twice=$(echo "$names" | uniq -d)
if [ -n "$twice" ]; then echo "message names declared twice:" $twice; failed=1; fi
twice=$(echo "$named_numbers" | uniq -d)
if [ -n "$twice" ]; then echo "message numbers with two names:" $twice; failed=1; fi
unknown=$(comm -23 <(echo "$named_numbers" | sort -u) <(echo "$table_numbers") | sort -n)
if [ -n "$unknown" ]; then
  echo "names in core/message_ids.h for numbers messages.tsv lacks:" $unknown; failed=1
fi
unnamed=$(comm -13 <(echo "$named_numbers" | sort -u) <(echo "$table_numbers") | sort -n)
if [ -n "$unnamed" ]; then
  echo "message numbers without a name in core/message_ids.h:" $unnamed; failed=1
fi

# The code (tests keep literal numbers: they check the names from outside).
code_files=$(cd "$source_dir" && find . -path ./tests -prune -o -path './build*' -prune -o \
  -path ./tools -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
in_code() { (cd "$source_dir" && echo "$code_files" | xargs grep -n -E "$@" /dev/null |
  grep -v -E '^[^:]+:[0-9]+:[[:space:]]*//'); }
calls='SetError|SetErrorIfNone|GetMessageText|MessageTableText|HasMessage|ReportError|ErrorReportText'
calls="$calls|EndAtOnce|ReportAtOnce|SetStringError|ReportPassError"
bare=$(in_code -e "\b($calls)\(\s*[1-9][0-9]*\s*[,)]" \
  -e '(^|[^.])\bAddWarning\(\s*[1-9]' \
  -e '\b(ReportSingular|CheckTableArgumentCount)\([^,()]*,\s*[1-9][0-9]*\s*[,)]' \
  -e '\bErrorState\s*(=|==|!=)\s*[1-9][0-9]*\s*[;),&|?]' \
  -e '\bErrorState\s*=[^=;]*[?:]\s*[1-9][0-9]*\s*[:;]' \
  -e "\b($calls)\([^;]*[?:]\s*[1-9][0-9]*\s*[:)]")
if [ -n "$bare" ]; then
  echo "bare message numbers (name them through core/message_ids.h):"; echo "$bare"; failed=1
fi
own=$(in_code -e 'constexpr\s+(int|std::int32_t)\s+(Err|Warn|Msg)[A-Z]\w*\s*=\s*[0-9]+' |
  grep -v '^core/message_ids\.h:' |
  while IFS= read -r line; do
    number=$(echo "$line" | grep -oP '=\s*\K[0-9]+' | head -1)
    if echo "$table_numbers" | grep -q -x "$number"; then echo "$line"; fi
  done)
if [ -n "$own" ]; then
  echo "constants of their own for table numbers (use core/message_ids.h):"; echo "$own"; failed=1
fi
reserved=$(grep -oP '^inline constexpr int \K(Err|Warn|Msg)[A-Z]\w*(?= = )' "$reserved_header")
# Globals whose design names only look like message names.
not_messages="WarnLibraryReplace ErrRow ErrCol"
used=$(cd "$source_dir" && find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
  xargs grep -h -v -E '^\s*//' | grep -oP '\b(Err|Warn|Msg)[A-Z]\w*\b(?!\s*\()' | sort -u)
undeclared=$(comm -23 <(echo "$used") <(printf '%s\n' $names $reserved $not_messages | sort -u))
if [ -n "$undeclared" ]; then
  echo "message names used but declared in neither core/message_ids.h nor core/error_state.h:" \
    $undeclared
  failed=1
fi

[ $failed -eq 0 ] && echo "message names: $(echo "$names" | wc -l) names, one for each number, code uses them"
exit $failed
