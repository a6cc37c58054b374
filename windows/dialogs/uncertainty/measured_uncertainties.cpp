/*
 * Edits the uncertainties of the variables listed in UncertaintyMeasVars, writing straight into
 * the main block. Rows count from 1 as that array does, and row 0 is the header. SetEditText
 * stores a typed entry and CheckEntry then judges the text kept in EditS; a refusal sets EditErr,
 * which makes SelectCell hold the cell until a later check passes. An uncertainty given by name
 * keeps that variable's number in UncertaintySourceVars, where 0 stands for a plain number.
 * OKClick wants an uncertainty in each row, and CancelClick restores the backups made at
 * construction.
 */
#include "windows/dialogs/uncertainty/measured_uncertainties.h"

#include <algorithm>

#include "compiler/uncertainty_propagation.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr int MaxUnitsLength = 30;
constexpr Extended NoValue = -9999;
const char* const Unspecified = "unspecified";

bool IsMain(std::int32_t varNo) { return varNo >= 1 && varNo <= MainBlock->NVars; }

// The named variable owns a Parametric column whose cell of the first run
// was entered.
bool EnteredInFirstRun(std::int32_t varNo) {
  // Follows the form's column links to the first one for this variable. FirstRun indexes
  // TableConst directly, so its range is checked before the cell is read.
  const TableForm* form = TableWindows[ParametricKind];
  if (!form) return false;
  for (const TDataLink* link = form->FirstDataLink; link; link = link->Next)
    if (link->VarNo == varNo)
      return FirstRun >= 0 && FirstRun < static_cast<std::int32_t>(link->TableConst.size()) &&
             link->TableConst[FirstRun];
  return false;
}

}  // namespace

// The list of measured variables must be filled before this runs, since the backups and the first
// selected cell are taken from it.
MeasuredUncertaintiesForm::MeasuredUncertaintiesForm(bool table) : Table(table) {
  HelpContext = table ? 204 : 203;
  for (std::int32_t row = 1; row <= UncertaintyMeasCount; ++row) {
    // Row 1 is stored at index 0, so CancelClick reads the backups at row - 1.
    backupUncertainty_.push_back(RowVar(row).Uncertainty);
    backupRelative_.push_back(RowVar(row).RelativeUC);
  }
  SelRow = 1;
  SelCol = UncertaintyMeasCount > 0 ? UncertaintyCol(1) : AbsoluteCol;
}

std::int32_t MeasuredUncertaintiesForm::RowCount() const { return UncertaintyMeasCount + 1; }

std::int32_t MeasuredUncertaintiesForm::ShownRows() const {
  return std::min<std::int32_t>(UncertaintyMeasCount, MaxShownRows);
}

std::string MeasuredUncertaintiesForm::LabelText(int pixelsPerInch) {
  return pixelsPerInch > 100 ? "Enter a value or variable name"
                             : "Enter a numerical value or variable name";
}

std::string MeasuredUncertaintiesForm::Header(int col, int line) {
  static const char* const Captions[ColCount] = {"Variable", "Value", "Units", "Absolute",
                                                 "Relative"};
  if (col < 0 || col >= ColCount) return {};
  if (line == 0) return Captions[col];
  return col >= AbsoluteCol ? "Uncertainty" : "";
}

VariableRec& MeasuredUncertaintiesForm::RowVar(int row) const {
  return *MainBlock->Variable[UncertaintyMeasVars[row]];
}

// A number outside 1 to NVars counts as no source, so callers may index MainBlock->Variable with a
// nonzero result.
std::int32_t MeasuredUncertaintiesForm::SourceOf(int row) const {
  const std::int32_t source = UncertaintySourceVars[row];
  return IsMain(source) ? source : 0;
}

int MeasuredUncertaintiesForm::UncertaintyCol(int row) const {
  return RowVar(row).RelativeUC ? RelativeCol : AbsoluteCol;
}

std::string MeasuredUncertaintiesForm::CellText(int row, int col) const {
  if (row < 1 || row > UncertaintyMeasCount) return Header(col, 0);
  // A refused entry is shown as typed instead of the stored value, so that it can be corrected.
  if (EditErr && row == EditRow && col == EditCol) return EditS;
  const VariableRec& v = RowVar(row);
  switch (col) {
    case VariableCol: return v.Name;
    case ValueCol: {
      // Without a current value the held one is shown; when both are missing the cell is blank.
      const Extended value = v.Value != NoValue ? v.Value : v.HoldValue;
      return value == NoValue ? std::string() : ValueToText(v.DisplayF, value);
    }
    case UnitsCol: return v.Units;
    default: break;
  }
  // Of the two uncertainty columns just the one matching RelativeUC has text, and the other stays
  // blank.
  if (col != UncertaintyCol(row)) return {};
  if (v.Uncertainty == UnsetValue) return Unspecified;
  if (const std::int32_t source = SourceOf(row)) return MainBlock->Variable[source]->Name;
  return ValueToText(col == RelativeCol ? DecForm{Auto, 3} : v.DisplayF, v.Uncertainty);
}

bool MeasuredUncertaintiesForm::Editable(int row, int col) const {
  return row >= 1 && row <= UncertaintyMeasCount && col >= UnitsCol && col < ColCount;
}

std::string MeasuredUncertaintiesForm::EditText(int row, int col) const {
  if (!Editable(row, col)) return {};
  return CellText(row, col);
}

void MeasuredUncertaintiesForm::SetEditText(int row, int col, const std::string& text,
                                            bool shiftCtrl) {
  if (!Editable(row, col)) return;
  // With five measured variables, an entry in row 3 with shiftCtrl goes to rows 3, 4 and 5.
  const int last = shiftCtrl ? UncertaintyMeasCount : row;
  // Units return before EditRow, EditCol and EditS are set, so CheckEntry does not judge them.
  if (col == UnitsCol) {
    for (int r = row; r <= last; ++r) {
      RowVar(r).Units = text.substr(0, MaxUnitsLength);
      RowVar(r).AutoSetUnits = false;
    }
    return;
  }
  std::string typed;
  // Blanks are dropped anywhere in the text, so "1 000" is read as "1000".
  for (char c : text)
    if (c != ' ') typed += c;
  EditRow = row;
  EditCol = col;
  EditS = typed;
  // An empty entry leaves the stored uncertainty alone, and the emptied EditS makes CheckEntry
  // accept it.
  if (typed.empty()) return;
  for (int r = row; r <= last; ++r) {
    // The old source is dropped first; otherwise a number typed over a variable name would still
    // be shown as that name.
    UncertaintySourceVars[r] = 0;
    Extended value = 0;
    if (!TryTextToReal(typed, value)) {
      value = 0;
      // The number found is used as an index into MainBlock->Variable, so the search has to run in
      // the main block.
      CurrentBlock = MainBlock;
      if (const std::int32_t found = FindVariable(typed); found > 0) {
        UncertaintySourceVars[r] = static_cast<SmallInt>(found);
        if (MainBlock->Variable[found]->InUse == -1) value = MainBlock->Variable[found]->Value;
      }
    }
    RowVar(r).Uncertainty = value;
  }
}

// The first character decides how the text is judged: "0.5" must parse as a number above zero,
// while "dT" must name a variable. For a table that variable needs an entered cell in the first
// run; otherwise its InUse must not be 0.
bool MeasuredUncertaintiesForm::CheckEntry() {
  ErrorState = 0;
  EditErr = false;
  const std::string text = TrimBlanks(EditS);
  if (text.empty() || EditRow < 1 || EditRow > UncertaintyMeasCount) return true;
  if (std::string("0123456789.").find(text[0]) == std::string::npos) {
    CurrentBlock = MainBlock;
    const std::int32_t found = FindVariable(text);
    if (found == 0) {
      SetError(ErrUnknownVariable, text);
    } else if (Table) {
      if (!EnteredInFirstRun(found)) SetError(ErrUncertaintyNotInTable, text, RowVar(EditRow).Name);
    } else if (MainBlock->Variable[found]->InUse == 0) {
      SetError(ErrUncertaintyValueNotSet, text);
    }
  } else {
    Extended value = 0;
    if (!TryTextToReal(text, value) || value <= 0) SetError(ErrUncertaintyNotPositive);
  }
  if (ErrorState <= 0) return true;
  EditErr = true;
  ShowAlert(GetMessageText(ErrorState), AlertError, true);
  ErrorState = 0;
  // The selection goes back to the refused cell, which may no longer be the selected one.
  SelRow = EditRow;
  SelCol = EditCol;
  return false;
}

bool MeasuredUncertaintiesForm::SelectCell(int row, int col) {
  if (EditErr) return false;
  SelRow = row;
  SelCol = col;
  return true;
}

void MeasuredUncertaintiesForm::MouseDown(int row, int col) {
  if (row < 1 || row > UncertaintyMeasCount) return;
  VariableRec& v = RowVar(row);
  // Named sources and unset uncertainties are not converted, just switched. With a value of 200,
  // an absolute 4 becomes 4 / 200 = 0.02 relative, and switching back gives 0.02 * 200 = 4.
  const bool set = v.Uncertainty != UnsetValue && SourceOf(row) == 0;
  if (col == AbsoluteCol && v.RelativeUC) {
    v.RelativeUC = false;
    if (set) v.Uncertainty *= v.Value;
  } else if (col == RelativeCol && !v.RelativeUC) {
    v.RelativeUC = true;
    // The zero check prevents a division by zero.
    if (set && v.Value != 0) v.Uncertainty /= v.Value;
  }
}

bool MeasuredUncertaintiesForm::OKClick() {
  if (!CheckEntry()) return false;
  // The accepted entry is dropped, so a later CheckEntry has nothing left to judge.
  EditS.clear();
  DocumentSaved = false;
  for (std::int32_t row = 1; row <= UncertaintyMeasCount; ++row) {
    // The first row without an uncertainty stops the loop and is selected, so the user lands on
    // the cell to fill.
    if (RowVar(row).Uncertainty != UnsetValue) continue;
    PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
    SelRow = row;
    SelCol = UncertaintyCol(row);
    return false;
  }
  return true;
}

void MeasuredUncertaintiesForm::CancelClick() {
  for (std::int32_t row = 1; row <= UncertaintyMeasCount; ++row) {
    if (static_cast<size_t>(row) > backupUncertainty_.size()) break;
    RowVar(row).Uncertainty = backupUncertainty_[row - 1];
    RowVar(row).RelativeUC = backupRelative_[row - 1];
  }
}

}  // namespace zol
