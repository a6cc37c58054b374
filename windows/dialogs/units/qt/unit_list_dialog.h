// The unit-string picker on screen (TSelUnitsDlg): a sorted list of unit
// strings with Paste and Cancel, and the list commands in a group.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>

#include "core/qt/window_bases.h"
#include "windows/dialogs/units/unit_list_dialog.h"

namespace zol {

class TSelUnitsDlg : public TDlgForm {
 public:
  explicit TSelUnitsDlg(QWidget* parent = nullptr);

  SelUnitsForm Form;
  QListWidget* ListBox1;
  QPushButton* PasteB;
  QPushButton* CancelBtn;
  QGroupBox* GroupBox1;
  QPushButton* Load;
  QPushButton* SaveB;
  QPushButton* IncludeBtn;
  QPushButton* MergeB;
  QPushButton* ExcludeBtn;
  QPushButton* ClearB;
  QPushButton* ExitB;

  // Ignore: Exit and Save close the dialog without picking.
  static constexpr int Ignore = 5;

 protected:
  void done(int result) override;

 private:
  void Reload();
  void TakeSelection();
};

// Shows the picker with its top left at the point, kept on the screen the
// caller is on; the picked string after OK.
std::optional<std::string> PickUnits(QWidget* caller, QPoint topLeft);

// The Equations window's picker: its left edge at the mouse and its middle
// at the mouse's height, kept on the screen.
std::optional<std::string> PickUnitsAtMouse(QWidget* caller, QPoint mouse);

// Where a dialog's unit picker opens: beside the dialog (its left edge plus
// the width of the part the picker sits beside plus 5) and 36 pixels above
// it.
QPoint PickerBeside(const QWidget& dialog, int besideWidth);

// A units edit of a dialog: its pop-up menu ("Units List", "Undo", "Cut",
// "Copy", "Paste", "Select All") and a double click open the picker beside
// the dialog (besideWidth: the width of the part it sits beside); the
// picked units replace the edit's text.
void AttachUnitsList(QLineEdit& edit, QWidget& dialog, std::function<int()> besideWidth);

}  // namespace zol
