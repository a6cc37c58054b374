// The two dialogs of textbook files.  "Select Problem" (TIndexDlg) lists
// the problems of the chapter chosen from a book's menu, with the chapter's
// heading, and offers each problem's help file.  "Select .TXB file"
// (TSelTXB) chooses one of several textbook files found at start-up.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "files/textbook.h"

namespace zol {

class SelectProblemModel {
 public:
  // Reads chapter menuItemNo of the textbook file.  A malformed entry is
  // reported (421); the list keeps the problems before it.  A chapter of
  // one problem opens with it selected.
  void Activate(const std::string& textbookFile, int menuItemNo);

  std::string Caption;
  std::array<std::string, 3> Headings;
  // The second and third heading lines are links when they begin with
  // "HTTP" in any case; shown blue, a click opens them.
  bool HeadingIsLink(int k) const;
  void HeadingClick(int k) const;

  const std::vector<TextbookProblem>& Problems() const { return chapter_.problems; }
  int Selected = -1;
  bool OkEnabled = false;
  bool HelpShown = false;
  // The help file of the selection, found; "" when there is none.
  std::string HlpFile;
  // A click on a list line.
  void Select(int row);
  // OK: the chosen model file (as the textbook names it) and menu text.
  // On an entry that opens no model ("-") its help shows.
  void Accept();
  std::string FileName;
  std::string MenuStr;
  // The Help button: the selection's help file under "Help for " and its
  // text.
  void HelpClick() const;

 private:
  TextbookChapter chapter_;
  std::string folder_;
};

class SelectTextbookModel {
 public:
  // The names of files without their last four characters, the last one
  // selected.
  explicit SelectTextbookModel(const std::vector<std::string>& files);
  std::string Caption = "Select .TXB file";
  std::vector<std::string> Names;
  int Selected = -1;
};

}  // namespace zol
