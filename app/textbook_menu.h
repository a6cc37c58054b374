// The commands of a textbook's menu without their windows: reading the
// book's menu, choosing a problem from a chapter (which opens its model and
// gives the Help menu an item for the problem's help) and that help item.
#pragma once

#include <string>

#include "files/textbook.h"
#include "windows/dialogs/textbook/textbook_dialogs.h"

namespace zol {

// The chosen problem's help file ("" none) and its text.
extern std::string TextBookHlpFile;
extern std::string TextBookProbName;

// What the textbook commands ask of the main window.
class TextbookShell {
 public:
  virtual ~TextbookShell() = default;
  // Shows "Select Problem" modally; true when it ended with OK.
  virtual bool RunSelectProblem(SelectProblemModel& /*dialog*/) { return false; }
  // Whether the open model may be dropped (a changed one asks first).
  virtual bool CanClear() { return true; }
  // Opens a model file and compiles it (not with Ctrl held), the editor
  // without undo history.
  virtual void OpenModel(const std::string& /*fileName*/) {}
  // The Help menu back to its own items, then, unless caption is empty, a
  // separator and the problem's help item.
  virtual void SetProblemHelpItem(const std::string& /*caption*/) {}
};

// The menu of TextBookFileName.  A file that is missing or cannot be read,
// or whose format is not 1 (394), is reported; false then: no menu.
bool ReadBookMenu(TextbookMenu& menu);

// Load Textbook: the chosen file becomes TextBookFileName and its folder is
// remembered; false when none was chosen (the menu stays as it is).
bool LoadTextbook1Click();

// A chapter of the book's menu was chosen: its problem list, then the
// chosen problem's model.  During a calculation only a stop request.
void TextBookItemClick(int tag, TextbookShell& shell);

// The problem's help item: its help file, or the unexpected-event sound
// when the file has gone.
void doTextBookHelp();

}  // namespace zol
