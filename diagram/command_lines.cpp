/*
 * Joins command lines into one text and splits such a text back into lines.
 */
#include "diagram/command_lines.h"

namespace zol {

std::string CommandLinesText(const CommandLines& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

CommandLines CommandLinesFromText(const std::string& text) {
  CommandLines lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find_first_of("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    // A CR LF pair is one break, so that it does not give an extra empty line. A break at the end
    // of the text still leaves a last, empty line.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace zol
