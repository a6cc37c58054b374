/*
 * Changes one column of a Lookup or Parametric table by clearing it, filling it with values or
 * applying an equation. The constructor takes a snapshot of the column and proposes the fields
 * from its settings and data. OKBtnClick confirms added rows, hands over to Clear, FillValues or
 * FillEquation according to Action, and then records the change and refreshes the sums. A refused
 * entry returns false with Focus on the field to correct. CancelBtnClick puts the snapshot back,
 * so whatever the constructor already changed in the column is undone as well.
 */
#include "windows/tables/table_change_dialog.h"

#include <algorithm>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/user_interface.h"
#include "tables/table_form.h"
#include "tables/table_insert.h"
#include "windows/tables/column_equation.h"
#include "windows/tables/table_editing.h"

namespace zol {

namespace {

// Rows count from 1, so slot 0 of Data is never taken for a row.
bool IsSet(const TDataLink& link, std::int32_t row) {
  return row >= 1 && row < static_cast<std::int32_t>(link.Data.size()) &&
         link.Data[row] != UnsetValue;
}

const char* IncTypeWord(IncType kind) {
  switch (kind) {
    // LastValue shares the return below the switch, which also serves a value outside the enum.
    case LastValue: break;
    case Increment: return "Inc=";
    case Multiplier: return "Mult=";
    case LastValuelog: return "Last(log)";
  }
  return "Last=";
}

std::string TabCaption(const TableForm& table) {
  // MultipleTableID counts from 1. An id of 0 wraps to a huge index, fails the size test and gives
  // the table's own name.
  const auto tab = static_cast<std::size_t>(table.MultipleTableID - 1);
  return tab < table.Tabs.size() ? table.Tabs[tab] : table.TableName;
}

}  // namespace

// The snapshot is taken in the initializer list, before the body can clear the column's equation;
// later it would miss that change. Any kind other than Lookup is handled as Parametric. When the
// column has no data link, the remaining fields keep their defaults.
TableChangeForm::TableChangeForm(TableForm& table, std::int32_t column, const TRect& selection)
    : TN(table.TN == LookupKind ? LookupKind : ParametricKind),
      Column(column),
      table_(table),
      snapshot_(TakeColumnSnapshot(table, column)) {
  const std::int32_t rows = TableNR[TN];
  FirstRunMax = std::max(rows, 1);
  LastRunV = rows;
  TDataLink* link = Link();
  if (!link) return;
  std::string name;
  DecForm form = link->LForm;
  table.HeaderInfo(*link, name, form, Units);
  Caption = name + ":  Column " + std::to_string(column);
  isStrVar = link->isStrVar || link->LForm.Style == StrVar;
  EquationOffered = TN == LookupKind && !isStrVar;
  if (!EquationOffered) link->Equation.clear();
  if (!link->Equation.empty()) {
    Action = ChangeAction::Equation;
    EquationEdit = link->Equation;
  }
  TRect s = selection;
  // A selection of a single row counts as no range and is widened to all grid rows below the
  // header.
  if (s.Top == s.Bottom) {
    s.Top = 1;
    s.Bottom = table.Grid.RowCount - 1;
  }
  // Only a selection confined to this column narrows the range. Rows 3 to 7 of a 10-row table give
  // first 3 and last 7; a selection across several columns leaves the full range.
  if (s.Left == column && s.Right == column) {
    FirstRunV = std::max(s.Top, 1);
    if (s.Bottom > s.Top) LastRunV = std::min(s.Bottom, rows);
  }
  // A stored kind beyond the last enum value falls back to LastValue.
  theIncType = link->theIncType <= LastValuelog ? link->theIncType : LastValue;
  // A repeat or apply fill cannot be read back from the data, so its stored entries are shown
  // again. Otherwise the first value comes from row 1 and the second is worked out by
  // ProposedSecond.
  if (link->RepeatApplyChecked) {
    RepeatApplyCB = true;
    RepeatApplyItemIndex = std::clamp(link->RepeatApplyItemIndex, 0, 1);
    RepeatApplyRows = link->RepeatApplyRows;
    FirstValue = Text(link->FirstValueField);
    IncorLast = Text(link->IncorLastValueField);
  } else if (IsSet(*link, 1)) {
    FirstValue = Text(link->Data[1]);
    if (!isStrVar) IncorLast = ProposedSecond(theIncType, LastRunV);
  }
}

TDataLink* TableChangeForm::Link() const { return table_.theDataLink(Column); }

std::string TableChangeForm::Text(Extended value) const {
  const TDataLink* link = Link();
  return ValueToTextPlain(link ? link->LForm : DecForm{}, value);
}

std::string TableChangeForm::ValuesText() const {
  return isStrVar ? "Enter Strings" : "Enter Values";
}

std::string TableChangeForm::ClearText() const {
  return isStrVar ? "Clear Strings" : "Clear Values";
}

std::string TableChangeForm::EquationLabel() const { return "#" + std::to_string(Column) + "="; }

// With 2 and 6 in rows 1 and 2, Increment proposes 4 and Multiplier 3; the two last-value kinds
// propose the value in lastRow. Where a needed row is unset, or a multiplier would divide by zero,
// the present text stays.
std::string TableChangeForm::ProposedSecond(IncType kind, std::int32_t lastRow) const {
  const TDataLink* link = Link();
  if (!link) return IncorLast;
  const bool both = IsSet(*link, 1) && IsSet(*link, 2);
  switch (kind) {
    case Increment:
      if (both) return Text(link->Data[2] - link->Data[1]);
      break;
    case Multiplier:
      if (both && link->Data[1] != 0) return Text(link->Data[2] / link->Data[1]);
      break;
    case LastValue:
    case LastValuelog:
      if (IsSet(*link, lastRow)) return Text(link->Data[lastRow]);
      break;
  }
  return IncorLast;
}

void TableChangeForm::LastIncBoxChange(IncType kind) {
  theIncType = kind;
  // While repeat or apply is on, the second value is the user's own entry and is not replaced by a
  // proposal.
  if (!RepeatApplyCB && !isStrVar) IncorLast = ProposedSecond(kind, TableNR[TN]);
}

void TableChangeForm::RepeatApplyBoxChange(std::int32_t item) {
  RepeatApplyItemIndex = std::clamp(item, 0, 1);
  LastIncBoxChange(theIncType);
}

// Returns false so that a caller can set the focus, sound the alert and fail in one statement.
bool TableChangeForm::Refuse(ChangeField field) {
  Focus = field;
  PlaySoundNumber(FormatInfo.Sounds[1]);
  return false;
}

// With 10 rows and last 15, five rows are inserted after row 10. The result is checked against the
// new row count because the insertion may not have taken place. Callers that use the link
// afterwards fetch it again.
bool TableChangeForm::EnsureRows(std::int32_t last) {
  const std::int32_t rows = TableNR[TN];
  if (last > rows) InsertTableRows(TN, last - rows, rows);
  FirstRunMax = std::max(TableNR[TN], 1);
  return Link() != nullptr && last <= TableNR[TN];
}

// Parses and checks the entries without touching the table, so a refusal leaves the column as it
// was. The caller sets the row range first, because the logarithmic check reads it.
bool TableChangeForm::ReadValues(ColumnFill& fill) {
  if (!TryTextToReal(FirstValue, fill.First)) return Refuse(ChangeField::FirstValue);
  if (!TryTextToReal(IncorLast, fill.Second)) return Refuse(ChangeField::IncorLast);
  fill.Kind = theIncType;
  fill.Pattern = !RepeatApplyCB              ? FillPattern::None
                 : RepeatApplyItemIndex == 0 ? FillPattern::Repeat
                                             : FillPattern::Apply;
  // A pattern spans at least 2 rows; a smaller entry is raised.
  fill.Every = std::max(RepeatApplyRows, 2);
  if (fill.Kind != LastValuelog) return true;
  if (const ChangeField problem = LogFillProblem(fill.First, fill.Second);
      problem != ChangeField::None)
    return Refuse(problem);
  // A plain logarithmic fill runs from the first value to the last, which takes at least two rows.
  // A repeat or apply pattern is exempt.
  if (fill.Pattern == FillPattern::None && fill.FirstRow >= fill.LastRow)
    return Refuse(ChangeField::LastRunV);
  return true;
}

void TableChangeForm::Clear(std::int32_t first, std::int32_t last) {
  TDataLink* link = Link();
  // Stops at the end of Data as well as at last, in case the column holds fewer rows.
  for (std::int32_t row = first; row <= last && row < static_cast<std::int32_t>(link->Data.size());
       ++row) {
    link->Data[row] = UnsetValue;
    link->TableConst[row] = 0;
    if (TN == ParametricKind) table_.ClearTableRun(row);
  }
}

// The order matters: entries are read before rows are added, so a bad number adds none, and the
// link is fetched after EnsureRows, which may change the table.
bool TableChangeForm::FillValues(std::int32_t first, std::int32_t last) {
  ColumnFill fill;
  fill.FirstRow = first;
  fill.LastRow = last;
  if (!isStrVar && !ReadValues(fill)) return false;
  if (!EnsureRows(last)) return false;
  TDataLink* link = Link();
  link->Equation.clear();
  link->theIncType = theIncType;
  std::vector<Extended> values;
  // A string column stores the number of the interned string, the same one in each row.
  if (isStrVar)
    values.assign(static_cast<size_t>(std::max(last - first + 1, 0)),
                  static_cast<Extended>(InternString(FirstValue)));
  else
    values = ColumnFillValues(fill);
  for (std::int32_t row = first; row <= last; ++row) {
    // The values count from 0 at the first row: for rows 3 to 7, row 3 takes values[0] and row 7
    // values[4].
    link->Data[row] = values[static_cast<size_t>(row - first)];
    link->TableConst[row] = 1;
    if (TN == ParametricKind) table_.ClearTableRun(row);
  }
  link->RepeatApplyChecked = RepeatApplyCB;
  if (RepeatApplyCB) {
    link->RepeatApplyItemIndex = RepeatApplyItemIndex;
    // Stores the raised count, not the typed one, so the next opening shows what was applied.
    link->RepeatApplyRows = fill.Every;
    link->FirstValueField = fill.First;
    link->IncorLastValueField = fill.Second;
  }
  return true;
}

// Errors come back through ErrorState, which is why it is cleared first. A translation error stops
// the work before any row is added, and both translation and fill errors end in the one report
// below.
bool TableChangeForm::FillEquation(std::int32_t first, std::int32_t last) {
  ErrorState = 0;
  const std::string translated =
      TranslateColumnEquation(EquationEdit, TabCaption(table_), TableNC[TN], Column);
  if (ErrorState <= 0 && EnsureRows(last))
    FillColumnByEquation(table_, Column, translated, first, last);
  if (ErrorState > 0) {
    ReportError(ErrorState, 0, 0, 0);
    ErrorState = 0;
    Focus = ChangeField::EquationEdit;
    return false;
  }
  // Keeps the text as typed, not the translated form, because the constructor offers it for
  // editing again.
  Link()->Equation = EquationEdit;
  return true;
}

// Reads the row range as applied. Filling rows 1 to 10 of column x in table T from 2 by steps of 4
// gives "AlterValues  'T'  x  Rows=1..10  First=2 Inc=4".
void TableChangeForm::Record(std::int32_t first, std::int32_t last) const {
  if (TN != ParametricKind || !MacroRecording) return;
  std::string line = "AlterValues  '" + TabCaption(table_) + "'  " + Link()->Title +
                     "  Rows=" + std::to_string(first) + ".." + std::to_string(last) + "  ";
  switch (Action) {
    case ChangeAction::Clear: line += "Clear "; break;
    case ChangeAction::Equation: line += EquationEdit; break;
    case ChangeAction::Values:
      line += "First=" + FirstValue + " " + IncTypeWord(theIncType) + IncorLast;
      break;
  }
  MacroMemoAdd(line);
}

// True closes the dialog, also when the column no longer exists; false keeps it open.
bool TableChangeForm::OKBtnClick() {
  Focus = ChangeField::None;
  if (!Link()) return true;
  const std::int32_t rows = TableNR[TN];
  // Asked before anything changes. With 10 rows and last run 15 the question names 5 rows; any
  // answer but yes sets the last run back to 10 and keeps the dialog open.
  if (LastRunV > rows) {
    const std::string question = "Confirmation: Add " + std::to_string(LastRunV - rows) +
                                 " rows to " + TableKindName(TN) + ":" + TabCaption(table_) + "?";
    if (ShowAlert(question, AlertQuestionYesNo, false) != mrYes) {
      LastRunV = rows;
      return false;
    }
  }
  const std::int32_t first = std::max(FirstRunV, 1), last = LastRunV;
  switch (Action) {
    case ChangeAction::Clear:
      if (!EnsureRows(last)) return false;
      Clear(first, last);
      break;
    case ChangeAction::Equation:
      if (!FillEquation(first, last)) return false;
      break;
    case ChangeAction::Values:
      if (!FillValues(first, last)) return false;
      break;
  }
  Record(first, last);
  // The extra rows hold figures derived from the data, so they are worked out again after the
  // change.
  if (TN == ParametricKind && table_.NExtraRows > 0)
    for (std::int32_t c = 1; c <= TableNC[TN]; ++c) table_.FillSumAvg(c);
  DocumentSaved = false;
  return true;
}

// The sums are refreshed after the restore, so they are computed from the restored values.
void TableChangeForm::CancelBtnClick() {
  RestoreColumnSnapshot(table_, snapshot_);
  if (TN == ParametricKind && table_.NExtraRows > 0)
    for (std::int32_t c = 1; c <= TableNC[TN]; ++c) table_.FillSumAvg(c);
}

// A logarithmic fill needs two nonzero ends of the same sign. 1 and 1000 pass, as do -1 and -100;
// -1 and 100 send the user to the first value.
ChangeField LogFillProblem(Extended first, Extended second) {
  if (first == 0) return ChangeField::FirstValue;
  if (second == 0) return ChangeField::IncorLast;
  if ((first < 0) != (second < 0)) return ChangeField::FirstValue;
  return ChangeField::None;
}

TRect TableSelection(const TableForm& table) { return table.Grid.Selection; }

// The undo state is made before the edit is registered and before the dialog can alter the column.
// False means that the edit was refused or that the column has no data link.
bool PrepareTableChange(TableForm& table, std::int32_t column) {
  MakeUndo(table);
  if (!table.RegisterEdit()) return false;
  return table.theDataLink(column) != nullptr;
}

}  // namespace zol
