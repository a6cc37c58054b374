/*
 * Matches parentheses with a stack of open columns: "(a))" gives 4, and "((a)" gives 1 because the
 * inner pair is popped.
 */
#include "windows/equations/unmatched_paren.h"

#include <vector>

namespace zol {

int UnmatchedParenColumn(std::string_view line) {
  std::vector<int> open;
  for (size_t i = 0; i < line.size(); ++i) {
    const int column = static_cast<int>(i) + 1;
    if (line[i] == '(') {
      open.push_back(column);
    } else if (line[i] == ')') {
      if (open.empty()) return column;
      open.pop_back();
    }
  }
  return open.empty() ? 0 : open.back();
}

}  // namespace zol
