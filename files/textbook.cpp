/*
 * Splits a textbook file into lines and builds from them either the menu of chapters or the
 * problem list of one chapter. ReadTextbookFile supplies the lines; the menu and chapter readers
 * each scan them from the start and keep nothing between calls. The chapter reader finds its place
 * by counting ">" lines, sub-items included. The path functions then turn the file names held in a
 * problem into paths, without checking that the files exist.
 */
#include "files/textbook.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/text_helpers.h"

namespace zol {

namespace {

inline constexpr int FirstMenuLine = 6;  // 0-based: line 7
inline constexpr const char* HeadingMark = "@@@@@";
inline constexpr int AccessDeniedError = 5;

bool IsChapterLine(const std::string& trimmed) { return !trimmed.empty() && trimmed[0] == '>'; }

bool IsAbsoluteName(const std::string& name) {
  return (!name.empty() && (name[0] == '/' || name[0] == '\\')) ||
         (name.size() > 1 && name[1] == ':');
}

// Both prefixes are three characters long, the length the path functions cut off with substr(3).
bool ClimbsToDataFolder(const std::string& name) {
  return name.rfind("..\\", 0) == 0 || name.rfind("../", 0) == 0;
}

// The three heading lines after an "@@@@@" line at index mark.
void TakeHeadings(const std::vector<std::string>& lines, size_t mark,
                  std::array<std::string, 3>& headings) {
  // Lines past the end of the file give empty headings, so nothing of an earlier heading remains.
  for (size_t k = 0; k < 3; ++k)
    headings[k] = mark + 1 + k < lines.size() ? TrimBlanks(lines[mark + 1 + k]) : "";
}

// One entry: false when its text or its model lacks its "|".
bool SplitProblem(const std::string& line, TextbookProblem& problem) {
  std::vector<std::string> fields;
  size_t start = 0;
  // A field counts only once a "|" closes it: "A|b.zol|c" gives two fields and drops the "c".
  // Whatever follows the fourth bar is ignored.
  for (size_t bar = line.find('|'); bar != std::string::npos && fields.size() < 4;
       bar = line.find('|', start)) {
    fields.push_back(TrimBlanks(line.substr(start, bar - start)));
    start = bar + 1;
  }
  if (fields.size() < 2) return false;
  problem.text = fields[0];
  problem.modelFile = fields[1];
  if (fields.size() > 2) problem.helpFile = fields[2];
  if (fields.size() > 3) problem.figure = fields[3];
  return true;
}

}  // namespace

std::vector<std::string> TextbookLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // Steps over the LF of a CR LF pair, which would otherwise add an empty line and shift the
      // lines that are read by position.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(line.substr(0, TextbookLineLength));
      line.clear();
    } else {
      line += c;
    }
  }
  // A last line without a line end is kept, while a text that ends with one gets no extra empty
  // line.
  if (!line.empty()) lines.push_back(line.substr(0, TextbookLineLength));
  return lines;
}

bool ReadTextbookMenu(const std::vector<std::string>& lines, TextbookMenu& menu) {
  menu = {};
  if (!lines.empty()) menu.caption = TrimBlanks(lines[0]);
  int format = 0;
  const std::string formatLine = lines.size() > 1 ? TrimBlanks(lines[1]) : "";
  const char* end = formatLine.data() + formatLine.size();
  const auto [stop, error] = std::from_chars(formatLine.data(), end, format);
  // The number must fill the whole trimmed line: "1a" stops before the end and an empty line gives
  // an error, so both are refused. The caption is already set by then.
  if (error != std::errc() || stop != end || format != 1) {
    SetError(ErrTextbookFormat);
    return false;
  }
  int number = 0;
  int chapter = 0;
  for (size_t i = FirstMenuLine; i < lines.size(); ++i) {
    const std::string line = TrimBlanks(lines[i]);
    if (!IsChapterLine(line)) continue;
    // Counted before the kind of line is known: ">A", ">>B", ">C" get the tags 1, 2, 3 and the
    // parents 0, 1, 0.
    ++number;
    if (line.rfind(">>", 0) == 0) {
      if (chapter != 0) menu.items.push_back({line.substr(2), number, chapter});
    } else {
      chapter = number;
      menu.items.push_back({line.substr(1), number, 0});
    }
  }
  return true;
}

bool ReadTextbookChapter(const std::vector<std::string>& lines, int chapterNo,
                         const std::string& fileName, TextbookChapter& chapter) {
  chapter = {};
  for (size_t k = 0; k < 3; ++k)
    if (2 + k < lines.size()) chapter.headings[k] = TrimBlanks(lines[2 + k]);
  size_t i = 5;
  int counted = 0;
  while (counted < chapterNo && i < lines.size()) {
    const std::string line = TrimBlanks(lines[i]);
    if (IsChapterLine(line)) {
      ++counted;
    } else if (line.find(HeadingMark) != std::string::npos) {
      TakeHeadings(lines, i, chapter.headings);
      i += 4;  // the three headings and the line after them
    }
    ++i;
  }
  // A chapter number beyond the last chapter is no error: the problem list just stays empty.
  if (counted < chapterNo) return true;
  for (; i < lines.size(); ++i) {
    const std::string line = TrimBlanks(lines[i]);
    if (IsChapterLine(line) || line.find(HeadingMark) != std::string::npos) break;
    if (line.empty() || line[0] == ';') continue;
    TextbookProblem problem;
    if (!SplitProblem(line, problem)) {
      SetError(ErrInFile, fileName);
      return false;
    }
    chapter.problems.push_back(problem);
  }
  return true;
}

std::string TextbookModelPath(const std::string& name, const std::string& textbookFolder) {
  if (ClimbsToDataFolder(name)) return DataFolder + "/" + ForwardSlashes(name.substr(3));
  if (IsAbsoluteName(name)) return ForwardSlashes(name);
  return textbookFolder + "/" + ForwardSlashes(name);
}

std::string TextbookHelpPath(const std::string& name, const std::string& textbookFolder) {
  // Returned early, since an empty name would otherwise become the path of the textbook's folder
  // itself.
  if (name.empty()) return "";
  // Has to come before the separator test, which a "..\" name would also meet and then be returned
  // without DataFolder.
  if (ClimbsToDataFolder(name)) return DataFolder + "/" + ForwardSlashes(name.substr(3));
  if (name.find_first_of("/\\") != std::string::npos || IsAbsoluteName(name))
    return ForwardSlashes(name);
  return textbookFolder + "/" + name;
}

bool ReadTextbookFile(const std::string& fileName, std::vector<std::string>& lines) {
  lines.clear();
  if (!FileExistsAnyCase(fileName)) {
    SetErrorArg(1, fileName.substr(0, 120));
    ShowAlert(GetMessageText(ErrFileNotFound), AlertWarning, true);
    return false;
  }
  std::ifstream in(ResolveFilePath(fileName), std::ios::binary);
  // The name was found above, so a failed open is reported as access denied, whatever its cause.
  if (!in) {
    ReportIOError(AccessDeniedError);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  lines = TextbookLines(text.str());
  return true;
}

}  // namespace zol
