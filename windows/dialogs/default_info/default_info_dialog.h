// The Default Variable Information dialog's model (TDVarInfoDlg): the guess,
// limits, display format and units a new variable takes from the first
// letter of its name, edited in a grid of 26 rows, pushed into the existing
// variables, recorded as macro lines and stored in or loaded from ".DVI"
// files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"

namespace zol {

// The ".DVI" name the dialog's file dialogs propose (for the program run).
extern std::string DefaultVarFileChoice;

class DefaultInfoForm {
 public:
  // Backup holds the entries in force at the opening.
  DefaultInfoForm();

  static constexpr int HelpContext = 39;
  static constexpr const char* Caption = "Default Variable Information";
  static constexpr int RowCount = 26, ColCount = 7;
  static constexpr const char* StyleItems[4] = {"&Auto", "&Fixed decimal", "&Exponential",
                                                "&Hidden"};

  // Grid column c of row r (the letter 'A' + r) as drawn, and as edited.
  std::string CellText(int col, int row) const;
  std::string EditText(int col, int row) const;
  // The digits of an Auto entry are drawn grey.
  bool CellGrey(int col, int row) const;
  static bool Selectable(int col) { return col != 0 && col != 4 && col != 5; }
  // An edit of the cell: a number that does not convert is remembered as
  // the error cell and stores nothing.
  void SetEditText(int col, int row, const std::string& text);

  // The cell whose edit did not convert (-1: none).
  int ErrRow = -1, ErrCol = -1;
  // A click on a cell: while an error cell is remembered, any other cell
  // plays the error sound and the focus returns to the error cell, which is
  // then forgotten; false then.
  bool SelectCell(int col, int row);

  // The menus of columns 4 and 5: the checked item, and a choice.
  int StyleItem(int row) const;  // index into StyleItems
  void StyleMenuClick(int row, int item);
  bool DigitMenuOffered(int row) const;
  void DigitMenuClick(int row, int digit);

  // Pushes the changed fields into the variables of the current block and
  // records them; false (error sound) while an error cell is remembered.
  bool Apply();
  // Apply, repaint of the Solution window, document changed; false keeps
  // the dialog open.
  bool OKBtnClick();
  // The entries in force at the opening.
  void CancelBtnClick();
  // Store: true when the dialog closes (a ".DVI" file was written).
  bool StoreClick();
  // Load: the chosen file's entries, or message 2292 for a file that is no
  // ".DVI" file (nothing changes).
  void LoadBTNClick();

  DefaultVarArray Backup;
};

}  // namespace zol
