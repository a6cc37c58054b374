/*
 * Splits an alert's text into lines in one pass; adjacent separators give empty lines, and empty
 * text gives one empty line.
 */
#include "core/alert_text.h"

namespace zol {

std::vector<std::string> AlertLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "||") == 0) {
      lines.emplace_back();
      // Skips the second bar, so "|||" is a break followed by a literal "|".
      ++i;
    } else if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

}  // namespace zol
