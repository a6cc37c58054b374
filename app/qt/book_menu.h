// The book menu: the menu of a textbook file after the other menus of the
// main window, ticked and named after the book, with one item per chapter.
// It also puts the chosen problem's help item on the Help menu.
#pragma once

#include <QMenu>

#include "app/library_choices.h"
#include "app/textbook_menu.h"

namespace zol {

class TZOL_D;

// Also the menu that the library manager's textbook choices change.
class TBookMenu : public TextbookShell, public LibraryChoiceActions {
 public:
  explicit TBookMenu(TZOL_D& main) : main_(main) { LibraryChoiceActionsSlot().Set(this); }
  ~TBookMenu() override { LibraryChoiceActionsSlot().Set(nullptr); }

  // Builds the menu of TextBookFileName in place of the one shown; a file
  // that cannot be read or has the wrong format leaves no menu.
  void AddTextBookMenu() override;
  // Takes the menu away and cuts the Help menu back to its own items.
  void RemoveTextBookMenu() override;
  // The File menu's Load Textbook.
  void LoadTextbook1Click();
  QMenu* BookMenu() const { return book_; }

  bool RunSelectProblem(SelectProblemModel& dialog) override;
  bool CanClear() override;
  void OpenModel(const std::string& fileName) override;
  void SetProblemHelpItem(const std::string& caption) override;

 private:
  void CutHelpMenu();

  TZOL_D& main_;
  QMenu* book_ = nullptr;
};

}  // namespace zol
