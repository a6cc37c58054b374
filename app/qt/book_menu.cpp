/*
 * Builds the book's menu from what ReadBookMenu returns, and takes it down again. book_ points at
 * the menu shown and is null when there is none, so every change goes through RemoveTextBookMenu
 * first. Clicked items pass this object to TextBookItemClick as the shell, and the overrides below
 * do the shell's work on the main window. The Help menu is shared: what lies beyond its first
 * helpItems entries belongs to the book and goes with it.
 */
#include "app/qt/book_menu.h"

#include <QMenuBar>
#include <map>

#include "app/file_commands.h"
#include "app/qt/main_window.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/textbook/qt/textbook_dialogs.h"

namespace zol {

void TBookMenu::AddTextBookMenu() {
  RemoveTextBookMenu();
  TextbookMenu menu;
  if (!ReadBookMenu(menu)) return;
  book_ = new QMenu(ToQString(menu.caption), main_.menuBar());
  book_->menuAction()->setCheckable(true);
  book_->menuAction()->setChecked(true);
  // A chapter's item becomes a sub-menu with its first sub-item.
  std::map<int, QAction*> chapters;
  std::map<int, QMenu*> subMenus;
  const auto addItem = [this](QMenu* into, const TextbookMenuItem& item) {
    QAction* action = into->addAction(ToQString(item.caption));
    QObject::connect(action, &QAction::triggered, book_,
                     [this, tag = item.tag] { TextBookItemClick(tag, *this); });
    return action;
  };
  for (const TextbookMenuItem& item : menu.items) {
    if (item.parent == 0) {
      chapters[item.tag] = addItem(book_, item);
      continue;
    }
    // The reference writes the new sub-menu back into the map. With a chapter of tag 5 and two
    // items of parent 5, the first finds null and makes the sub-menu, the second finds it made. A
    // chapter has to come before its sub-items, as chapters is filled in this same pass.
    QMenu*& sub = subMenus[item.parent];
    if (sub == nullptr) {
      QAction* chapter = chapters[item.parent];
      sub = new QMenu(chapter->text(), book_);
      // Inserted before the plain item while that is still there, so the sub-menu takes the
      // chapter's position.
      book_->insertMenu(chapter, sub);
      book_->removeAction(chapter);
      chapter->deleteLater();
    }
    addItem(sub, item);
  }
  main_.menuBar()->addMenu(book_);
}

void TBookMenu::RemoveTextBookMenu() {
  if (book_ != nullptr) {
    main_.menuBar()->removeAction(book_->menuAction());
    book_->deleteLater();
    book_ = nullptr;
  }
  CutHelpMenu();
}

void TBookMenu::CutHelpMenu() {
  QMenu* help = main_.Menu().help;
  // With helpItems at 7 and a separator and one item added, the size is 9 and two entries go, last
  // first.
  while (help->actions().size() > main_.Menu().helpItems) {
    QAction* last = help->actions().back();
    help->removeAction(last);
    last->deleteLater();
  }
}

void TBookMenu::LoadTextbook1Click() {
  if (zol::LoadTextbook1Click()) AddTextBookMenu();
}

bool TBookMenu::RunSelectProblem(SelectProblemModel& dialog) {
  TIndexDlg view(dialog, &main_);
  return view.exec() == QDialog::Accepted;
}

bool TBookMenu::CanClear() { return main_.CanClear(); }

void TBookMenu::OpenModel(const std::string& fileName) {
  OpenFileName(fileName);
  main_.SetCaption();
}

void TBookMenu::SetProblemHelpItem(const std::string& caption) {
  CutHelpMenu();
  if (caption.empty()) return;
  QMenu* help = main_.Menu().help;
  help->addSeparator();
  QAction* item = help->addAction(ToQString(caption));
  QObject::connect(item, &QAction::triggered, help, [] { doTextBookHelp(); });
}

}  // namespace zol
