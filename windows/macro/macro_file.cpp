/*
 * Takes the lock and window size lines off the front of a macro's text, writes them back, and
 * toggles comments and searches in the text. TakeMacroFileHeader erases what it reads from the
 * caller's vector, so that only the macro's own lines remain for MacroFileText to write under a
 * new header.
 */
#include "windows/macro/macro_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

namespace {

// Reads the numbers of a "//WINDOWSIZE" line; false when one that is there
// is not an integer.
bool ReadWindowSize(const std::string& line, MacroFileHeader& header) {
  // Skips the 12 characters of "//WINDOWSIZE" and the blank after them; min keeps substr from
  // throwing on a shorter line.
  std::string rest = line.substr(std::min<std::size_t>(13, line.size()));
  std::optional<std::int32_t>* fields[] = {&header.left, &header.top, &header.width,
                                           &header.height};
  // Values are gathered here first, so a bad number leaves the caller's header unchanged.
  MacroFileHeader read;
  std::optional<std::int32_t>* readFields[] = {&read.left, &read.top, &read.width, &read.height};
  for (int i = 0; i < 4; ++i) {
    const std::size_t blank = rest.find(' ');
    // Every number but the fourth must be followed by a blank.
    if (blank == std::string::npos && i < 3) break;
    // "10 20 300" sets left and top only, as no blank follows 300, and still returns true. Two
    // blanks in a row give an empty number, which returns false.
    const std::string number = rest.substr(0, blank);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return false;
    *readFields[i] = value;
    rest = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
  }
  for (int i = 0; i < 4; ++i)
    if (*readFields[i]) *fields[i] = *readFields[i];
  return true;
}

}  // namespace

MacroFileHeader TakeMacroFileHeader(std::vector<std::string>& lines) {
  MacroFileHeader header;
  // Two rounds accept the lock line before or after a complete size line. Two lock lines in a row
  // cancel each other.
  for (int round = 0; round < 2; ++round) {
    if (!lines.empty() && lines.front() == MacroLockedLine) {
      lines.erase(lines.begin());
      header.toggleLock = !header.toggleLock;
    }
    if (!lines.empty() && lines.front().starts_with(MacroWindowSizePrefix)) {
      const std::string line = lines.front();
      lines.erase(lines.begin());
      MacroFileHeader sized = header;
      // A size line with a bad number is already erased; its values are dropped and the next round
      // goes on.
      if (!ReadWindowSize(line, sized)) continue;
      const bool complete = sized.height.has_value();
      header = sized;
      // A line with fewer than four numbers ends the header.
      if (!complete) break;
    }
  }
  return header;
}

std::string MacroFileText(const std::vector<std::string>& lines, bool locked,
                          const MacroWindowPlace& place) {
  std::string text;
  if (locked) text += std::string(MacroLockedLine) + "\r\n";
  text += std::string(MacroWindowSizePrefix) + " " + std::to_string(place.left) + " " +
          std::to_string(place.top) + " " + std::to_string(place.width) + " " +
          std::to_string(place.height) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The range includes last and is cut at the end of the text. Each line toggles by itself: "//a"
// and "b" become "a" and "//b". Only a "//" in the first column counts, so an indented comment
// gets a second one in front. Blank lines stay as they are.
void ToggleMacroComments(std::vector<std::string>& lines, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i <= last && i < lines.size(); ++i) {
    std::string& line = lines[i];
    if (TrimBlanks(line).empty()) continue;
    if (line.starts_with("//")) {
      line.erase(0, 2);
    } else {
      line.insert(0, "//");
    }
  }
}

std::size_t FindMacroText(const std::string& text, std::size_t from, const std::string& findText,
                          bool matchCase) {
  // An empty search text would match at every position, so it counts as not found. A result is
  // counted from the start of text, not from the given position.
  if (findText.empty() || from > text.size()) return std::string::npos;
  if (matchCase) return text.find(findText, from);
  return UpperCase(text).find(UpperCase(findText), from);
}

}  // namespace zol
