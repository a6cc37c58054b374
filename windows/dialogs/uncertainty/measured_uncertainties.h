// The model of "Uncertainties of Measured Variables" (TMeasuredUncertainties):
// one row per measured variable of the selection, with its value, units and
// uncertainty, absolute or relative, as a number or the name of a variable
// that holds it.  Entries go straight into the variables; Cancel puts the
// uncertainties back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

struct VariableRec;

class MeasuredUncertaintiesForm {
 public:
  static constexpr int VariableCol = 0, ValueCol = 1, UnitsCol = 2, AbsoluteCol = 3,
                       RelativeCol = 4, ColCount = 5;
  static constexpr int MaxShownRows = 8;

  // table: a propagation over the Parametric table's runs.  Keeps every
  // measured variable's uncertainty for Cancel and selects row 1.
  explicit MeasuredUncertaintiesForm(bool table);

  const bool Table;
  int HelpContext = 203;
  int SelRow = 1, SelCol = AbsoluteCol;
  std::int32_t EditRow = 0, EditCol = 0;
  std::string EditS;
  bool EditErr = false;

  // The header row and one row per measured variable.
  std::int32_t RowCount() const;
  // Data rows shown at once; more scroll.
  std::int32_t ShownRows() const;
  static std::string LabelText(int pixelsPerInch);
  // The two header lines of a column ("" for the second of most).
  static std::string Header(int col, int line);

  std::string CellText(int row, int col) const;
  // The text an edit of the cell starts with ("" for cells not edited).
  std::string EditText(int row, int col) const;
  bool Editable(int row, int col) const;
  // The text typed into a cell; shiftCtrl: the rows below take it too.
  void SetEditText(int row, int col, const std::string& text, bool shiftCtrl);
  // The last entry checked: false, with the error shown and its cell
  // selected again, when refused.
  bool CheckEntry();
  // Moving to another cell; false while a refused entry holds the cell.
  bool SelectCell(int row, int col);
  // A click in the uncertainty columns switches between absolute and relative.
  void MouseDown(int row, int col);
  // True when every measured variable has an uncertainty.
  bool OKClick();
  void CancelClick();

 private:
  VariableRec& RowVar(int row) const;
  std::int32_t SourceOf(int row) const;
  // The uncertainty column of the row's variable.
  int UncertaintyCol(int row) const;
  std::vector<Extended> backupUncertainty_;
  std::vector<bool> backupRelative_;
};

}  // namespace zol
