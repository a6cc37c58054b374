// TZOL_D, the main window: the frame of the document windows, with the menus,
// the caption, the recent files and the way the program ends.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <array>
#include <string>

#include "app/qt/main_menu.h"
#include "core/qt/window_bases.h"

namespace zol {

class TEquationForm;

class TZOL_D : public QMainWindow {
 public:
  // The form's creation: the program state, the preferences, the fonts and
  // the constants.
  explicit TZOL_D(QWidget* parent = nullptr);
  // Stores the window's placement in "ZOL.ini" (see SaveWindowGeometry).
  ~TZOL_D() override;

  QMdiArea& ClientArea() { return *area_; }
  const MainMenu& Menu() const { return menu_; }

  // Creates the document windows, hidden: Equations, Solution, Residuals,
  // Formatted Equations, Diagram, the first Plot window and Report.
  void CreateDocumentWindows();
  // The form in a slot of WindowTable; null when the slot is empty.
  TGForm* FormInSlot(int slot) const { return forms_[slot]; }
  TEquationForm* EquationForm() const;

  // Opens a plain-text model: the Equations pane shows it and the file
  // becomes the newest recent file.  A file that cannot be read is reported.
  void ReadaFile(const std::string& fileName);
  // Whether the open document may be dropped.
  bool CanClear() { return true; }

  // Sets the caption from DocumentFileName when it changed.
  void SetCaption();
  // Rebuilds the recent-file items of the File menu.
  void FixFileNameList();

  // The Exit command (Ctrl+Q).  During a calculation only a stop request.
  void Exit1Click();
  // Exit went through: the window is closed or closing.
  bool ExitWentThrough() const { return didMenuExit_; }

  QTimer& AutoSaveTimer() { return autoSave_; }
  // The auto-save copy of the open model; deleted at Exit.
  std::string AutoSaveFileName;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CloseVisibleWindows();

  QMdiArea* area_;
  MainMenu menu_;
  std::array<TGForm*, WindowSlotCount> forms_{};
  std::string lastCaption_;
  bool didMenuExit_ = false;
  QTimer autoSave_;
};

}  // namespace zol
