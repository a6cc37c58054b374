/*
 * Holds the state behind the two textbook dialogs. Activate clears the last pick and reads the
 * chapter, Select marks a problem and finds its help file, and Accept copies the pick out as
 * FileName and MenuStr. Selected is an index into the chapter's problems, and while it is -1
 * Accept and HelpClick do nothing.
 */
#include "windows/dialogs/textbook/textbook_dialogs.h"

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/help_topic.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/text_helpers.h"

namespace zol {

namespace {

// The found path of a help file; "" when none is found.
std::string FoundHelpFile(const std::string& path) {
  if (path.empty()) return "";
  const auto found = FoundFilePath(path);
  return found ? PathText(*found) : "";
}

}  // namespace

void SelectProblemModel::Activate(const std::string& textbookFile, int menuItemNo) {
  Caption = "Select File";
  FileName.clear();
  MenuStr.clear();
  HlpFile.clear();
  HelpShown = false;
  OkEnabled = false;
  Selected = -1;
  folder_ = FolderPart(textbookFile);
  std::vector<std::string> lines;
  chapter_ = {};
  if (!ReadTextbookFile(textbookFile, lines)) return;
  ErrorState = 0;
  if (!ReadTextbookChapter(lines, menuItemNo, textbookFile, chapter_)) {
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
    ErrorState = 0;
  }
  Headings = chapter_.headings;
  // Select also enables OK, so a lone problem can be accepted at once.
  if (chapter_.problems.size() == 1) Select(0);
}

bool SelectProblemModel::HeadingIsLink(int k) const {
  return (k == 1 || k == 2) && StartsWithNoCase(Headings[k], "HTTP");
}

void SelectProblemModel::HeadingClick(int k) const {
  if (HeadingIsLink(k)) OpenURLInBrowser(Headings[k]);
}

void SelectProblemModel::Select(int row) {
  if (row < 0 || row >= static_cast<int>(chapter_.problems.size())) return;
  Selected = row;
  OkEnabled = true;
  const TextbookProblem& problem = chapter_.problems[row];
  // An entry with "-" gets no help file here, so HelpShown is false; Accept finds the file when OK
  // is pressed.
  HlpFile =
      problem.modelFile == "-" ? "" : FoundHelpFile(TextbookHelpPath(problem.helpFile, folder_));
  HelpShown = !HlpFile.empty();
}

void SelectProblemModel::Accept() {
  if (Selected < 0) return;
  const TextbookProblem& problem = chapter_.problems[Selected];
  MenuStr = problem.text;
  FileName = problem.modelFile;
  if (FileName != "-") return;
  HlpFile = FoundHelpFile(TextbookHelpPath(problem.helpFile, folder_));
  HelpClick();
}

void SelectProblemModel::HelpClick() const {
  if (HlpFile.empty() || Selected < 0) return;
  ShowHelpFile(HlpFile, GetMessageText(MsgHelpFor) + chapter_.problems[Selected].text);
}

SelectTextbookModel::SelectTextbookModel(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    const std::string name = FilePart(file);
    // "HEAT.TXB" gives "HEAT". A name of four characters or fewer gives "" but still takes its
    // place, so the indexes of Names match those of files.
    Names.push_back(name.size() > 4 ? name.substr(0, name.size() - 4) : "");
  }
  // An empty list gives 0 - 1 = -1, which is no selection.
  Selected = static_cast<int>(Names.size()) - 1;
}

}  // namespace zol
