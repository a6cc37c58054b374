// Renaming a variable in the Equations text: the name check of a new name and
// the scan that finds the occurrences of the old name to replace within a
// block's text range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// Whether name may name a variable: a letter first, none of the equation
// language's operators, braces or a double quotation mark, and after a "["
// only digits, the argument separator and a closing "]" at the end.
bool IsLegalVariableName(const std::string& name, char argSeparator);

// A comment of the text, from Start to Stop (byte positions, both included).
struct CommentSpan {
  std::int32_t Start = 0;
  std::int32_t Stop = 0;
};

// What a rename looks for: oldText (any letter case) is replaced by newText
// where it stands as a whole name.  An array rename gives the names with "["
// after them, and only the character before an occurrence is checked.
struct RenameRequest {
  std::string oldText;
  std::string newText;
  bool arrayRename = false;
};

// The positions of the occurrences to replace that start within
// [start, end + 1] of text: whole names outside the comments and outside the
// parentheses of a "CONVERT(" call on their line.
std::vector<std::size_t> RenameOccurrences(const std::string& text, std::int32_t start,
                                           std::int32_t end,
                                           const std::vector<CommentSpan>& comments,
                                           const RenameRequest& request);

// text with newText in place of oldText at each of positions (ascending).
std::string ReplaceOccurrences(const std::string& text, const std::vector<std::size_t>& positions,
                               const RenameRequest& request);

}  // namespace zol
