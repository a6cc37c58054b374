// "Format Selected Variables" on screen (TFormatSolnDlg): the style, digit,
// highlight and complex boxes that open their menus when pressed, the units
// edit with its menu and the unit picker, the two colour lists and the
// key-variable box with its comment.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/qt/color_list_box.h"
#include "core/qt/window_bases.h"
#include "windows/solution/format_variables_dialog.h"
#include "windows/solution/solution_selection.h"

namespace zol {

class TSolutionForm;

class TFormatSolnDlg : public TDlgForm {
 public:
  // The form's fields are set; the opening runs here.
  explicit TFormatSolnDlg(FormatSolnForm& form, QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  QLabel* FormatL;
  QPushButton* Stylebox;
  QPushButton* DigitBox;
  QLabel* UnitsLabel;
  QLineEdit* Unitstr;
  QLabel* HiliteLabel;
  QPushButton* HiliteBox;
  QLabel* FGLabel;
  QLabel* BGLabel;
  ColorListBox* FColorBox;
  ColorListBox* BColorBox;
  QPushButton* ComplexStyleBox;
  QCheckBox* KeyVariableCB;
  QPlainTextEdit* Memo1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QMenu* StylePopUp;
  QMenu* DigitPopUp;
  QMenu* TimePopup;
  QMenu* HilitePopup;
  QMenu* ComplexStylePopUp;

 private:
  void Update();
  FormatSolnForm& form_;
};

// Shows the dialog modally over the form's fields; OK applies them.
bool ShowFormatSolnDlg(FormatSolnForm& form, QWidget* parent);

// The Solution window's opener: variable varNo of the block of its current
// tab; the window is made again after OK.
bool FormatSolutionVariable(TSolutionForm& window, BlockRec* block, std::int32_t varNo);
// The same for a block variable or a routine's local variable.
bool FormatSolutionVariable(TSolutionForm& window, const SolutionFormatTarget& target);

}  // namespace zol
