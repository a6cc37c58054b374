// Textbook files (".TXB"): a menu of a book's example problems.  Line 1 is
// the menu's caption, line 2 the format number 1, lines 3 to 5 the default
// heading of the problem list, line 6 is skipped.  From line 7 a line that
// begins with ">" is a chapter (">>" a sub-item of the chapter above), the
// lines after it the chapter's problems ("text|model|help|figure|", the
// help and the figure optional), ";" a comment, and a line holding "@@@@@"
// gives the chapters after it the next three lines as their heading.
// Lines are cut to 255 characters; CR LF, LF and CR all end a line.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zol {

inline constexpr int TextbookLineLength = 255;

// The text of a textbook file, split into its lines (each cut to 255).
std::vector<std::string> TextbookLines(const std::string& text);

struct TextbookMenuItem {
  std::string caption;
  int tag = 0;     // the item's number, counted over every ">" line from 1
  int parent = 0;  // a sub-item's chapter (its tag); 0 for a top-level item
};

struct TextbookMenu {
  std::string caption;
  std::vector<TextbookMenuItem> items;
};

// The book's menu.  False, with ErrorState 394, when line 2 is not the
// number 1.  A ">>" line before any ">" line adds no item but keeps its
// number, so the numbers stay those the problem list counts.
bool ReadTextbookMenu(const std::vector<std::string>& lines, TextbookMenu& menu);

struct TextbookProblem {
  std::string text;
  std::string modelFile;  // "-": the entry opens no model
  std::string helpFile;   // "" when the entry has none
  std::string figure;     // kept, not used
};

struct TextbookChapter {
  std::array<std::string, 3> headings;
  std::vector<TextbookProblem> problems;
};

// The problems of chapter chapterNo (its ">" line counted from 1) with its
// heading.  An entry without the "|" after its text or its model ends the
// list: false, with ErrorState 421 and the file's name as its argument;
// the problems before it are kept.  An "@@@@@" line ends the chapter's
// list too, its heading belongs to the chapters after it.
bool ReadTextbookChapter(const std::vector<std::string>& lines, int chapterNo,
                         const std::string& fileName, TextbookChapter& chapter);

// A model or help file named in a textbook: "..\" counts from DataFolder, a
// name that begins with "/" or "\" (or has ":" as its second character) is
// taken as it stands, any other from the textbook's folder.
std::string TextbookModelPath(const std::string& name, const std::string& textbookFolder);
// A help name with a folder part other than "..\" is taken as it stands.
std::string TextbookHelpPath(const std::string& name, const std::string& textbookFolder);

// Reads a textbook file's lines.  A missing file is reported with 374, one
// that cannot be read with its input-output error; false then.
bool ReadTextbookFile(const std::string& fileName, std::vector<std::string>& lines);

}  // namespace zol
