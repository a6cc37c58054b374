// The column dialog of Alter Values (TTableChgDlg): clears a range of rows of
// one column of a Parametric or Lookup table, fills it from a first value
// and a last value, increment or multiplier, or by an equation over the
// table's other columns (Lookup tables only).
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"
#include "tables/table_store.h"
#include "windows/tables/column_fill.h"
#include "windows/tables/column_snapshot.h"

namespace zol {

class TableForm;

enum class ChangeAction { Clear, Values, Equation };
// The edit that gets the focus after an entry was refused.
enum class ChangeField { None, FirstValue, IncorLast, LastRunV, EquationEdit };

// The value a logarithmic fill from `first` to `second` refuses (both must be
// non-zero and of one sign); None when it takes both.
ChangeField LogFillProblem(Extended first, Extended second);

class TableChangeForm {
 public:
  // The dialog over column `column` of the shown table, with the table's
  // selection as it was when the dialog was opened.  The column's snapshot
  // is taken.
  TableChangeForm(TableForm& table, std::int32_t column, const TRect& selection);

  static constexpr int HelpContext = 172;
  static constexpr std::int32_t MaxRows = 999999;
  // The items of the step list, in IncType order.
  static constexpr const char* IncTypeTexts[4] = {"Last (linear)", "Increment", "Multiplier",
                                                  "Last (log)"};
  static constexpr const char* PatternTexts[2] = {"Repeat pattern every", "Apply pattern every"};

  const int TN;
  const std::int32_t Column;
  std::string Caption;  // the column's name, ":  Column " and its number
  std::string Units;
  bool isStrVar = false;
  // "Enter Equation" is offered (Lookup tables, numeric columns).
  bool EquationOffered = false;

  ChangeAction Action = ChangeAction::Values;
  std::int32_t FirstRunV = 1, LastRunV = 1;
  std::int32_t FirstRunMax = MaxRows;
  std::string FirstValue, IncorLast;
  IncType theIncType = LastValue;
  bool RepeatApplyCB = false;
  std::int32_t RepeatApplyItemIndex = 0;
  std::int32_t RepeatApplyRows = 10;
  std::string EquationEdit;
  // Where the focus goes after a refusal.
  ChangeField Focus = ChangeField::None;

  // "Enter Values" or "Enter Strings" (group and radio button), "Clear
  // Values" or "Clear Strings"; "#" + the column number + "=".
  std::string ValuesText() const;
  std::string ClearText() const;
  std::string EquationLabel() const;
  bool Units2Visible() const { return theIncType != Multiplier; }

  // A new step kind (or pattern item) proposes a second value from the
  // column while no pattern is checked.
  void LastIncBoxChange(IncType kind);
  void RepeatApplyBoxChange(std::int32_t item);

  // OK: false keeps the dialog open (a refusal, a "No" to added rows, or an
  // error of the equation); Apply is the same and never closes.
  bool OKBtnClick();
  void ApplyClick() { OKBtnClick(); }
  // The column as the dialog found it, entered flags included; rows that
  // Apply added stay, empty.
  void CancelBtnClick();

 private:
  TableForm& table_;
  ColumnSnapshot snapshot_;
  TDataLink* Link() const;
  std::string Text(Extended value) const;
  std::string ProposedSecond(IncType kind, std::int32_t lastRow) const;
  // Refused entries play the error sound and name the edit.
  bool Refuse(ChangeField field);
  bool EnsureRows(std::int32_t last);
  bool ReadValues(ColumnFill& fill);
  void Clear(std::int32_t first, std::int32_t last);
  bool FillValues(std::int32_t first, std::int32_t last);
  bool FillEquation(std::int32_t first, std::int32_t last);
  void Record(std::int32_t first, std::int32_t last) const;
};

// The opening of the column dialog from a header's icon or the "Alter
// Values" items: the undo snapshot, the pending edit committed; false when
// the column does not exist or the edit was refused.
bool PrepareTableChange(TableForm& table, std::int32_t column);
// The table's selection as the opener hands it to the dialog.
TRect TableSelection(const TableForm& table);

}  // namespace zol
