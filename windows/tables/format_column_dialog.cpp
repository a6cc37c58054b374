/*
 * Keeps the state of the column format dialog and computes the column's statistics. The
 * constructor sets up the controls from the caller's fields, and the style and digit handlers then
 * change F.Form in place, each followed by ShowExample to refresh the statistics. Position, width,
 * units and title stay in the model until OKBtnClick writes them to the fields. The fields are
 * held by reference and the table by pointer, so both must outlive the dialog's model.
 */
#include "windows/tables/format_column_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "windows/tables/table_editing.h"

namespace zol {

namespace {

constexpr std::size_t MaxHeaderLength = 30;  // title, line break and units
constexpr char PlusMinus = '\xB1';

// Empty cells and infinity do not count.
bool Counts(Extended v) { return std::fabs(v) / UnsetValue < 0.9999L; }

// A row outside the data reads as UnsetValue, which Counts rejects, so vectors shorter than the
// table need no check of their own.
Extended Cell(const std::vector<Extended>& data, std::int32_t row) {
  return row >= 0 && row < static_cast<std::int32_t>(data.size()) ? data[row] : UnsetValue;
}

}  // namespace

ColumnStatistics SetStatistics(const TableForm* table, std::int32_t colNo, DecForm form) {
  ColumnStatistics shown;
  if (!table) return shown;
  const TDataLink* link = table->theDataLink(colNo);
  if (!link || link->isStrVar) return shown;
  if (form.Style == TimeForm) form = {FixedDecimal, 3};
  const std::int32_t rows = TableNR[table->TN];
  const bool uncertainties = table->ShowUncertainty && !link->UncertData.empty();
  long double sum = 0, sumSquares = 0;
  Extended low = 0, high = 0;
  std::vector<Extended> values;
  for (std::int32_t r = 1; r <= rows; ++r) {
    const Extended v = Cell(link->Data, r);
    if (!Counts(v)) continue;
    if (values.empty() || v < low) low = v;
    if (values.empty() || v > high) high = v;
    values.push_back(v);
    sum += v;
    // Only a row's own uncertainty counts.
    if (uncertainties)
      if (const Extended u = Cell(link->UncertData, r); Counts(u)) sumSquares += u * u;
  }
  if (values.empty()) return shown;
  shown.Sum = ValueToText(form, sum);
  // Independent uncertainties add in quadrature: 3 and 4 give 5.
  const long double root = std::sqrt(sumSquares);
  // The uncertainty is appended only when the table's last row holds a value.
  if (uncertainties && root > 0 && Counts(Cell(link->Data, rows)))
    shown.Sum += PlusMinus + ValueToText(form, root);
  const long double average = sum / static_cast<long double>(values.size());
  shown.Average = ValueToText(form, average);
  // One value has a sum and an average but no deviation; returning here also keeps the divisor
  // below from being zero.
  if (values.size() < 2) return shown;
  long double squares = 0;
  // Sample deviation, dividing by n - 1: 2, 4 and 6 have average 4 and squares summing to 8, so
  // the result is the root of 8 / 2, which is 2.
  for (const Extended v : values) squares += (v - average) * (v - average);
  shown.StdDev =
      ValueToText(form, std::sqrt(squares / static_cast<long double>(values.size() - 1)));
  shown.Minimum = ValueToText(form, low);
  shown.Maximum = ValueToText(form, high);
  return shown;
}

FormatTableForm::FormatTableForm(FormatTableFields& fields, TableForm* table)
    : F(fields), table_(table) {
  HiddenOffered = F.TN == ArraysKind;
  const std::string number = std::to_string(F.ColNo);
  switch (F.TN) {
    case ParametricKind:
      Caption = "Format Parametric Table Column " + number;
      DeleteVisible = true;
      break;
    case LookupKind:
      Caption = "Format Lookup Table Column " + number;
      TitleEnabled = true;
      DeleteVisible = true;
      break;
    case ArraysKind: Caption = "Format Arrays Window Column " + number; break;
    default: Caption = "Format Integral Window Column " + number; break;
  }
  Title = F.TitleStr;
  Units = F.UnitStr;
  // The time style knows only two digit settings, 1 and 2, which DigitText shows as "M" and "S".
  if (F.Form.Style == TimeForm)
    F.Form.Digits = static_cast<SmallInt>(std::clamp<int>(F.Form.Digits, 1, 2));
  Position = F.ColNo;
  const TRect& s = F.SelRect;
  // A selection over several columns replaces the caption set above and takes back the Delete
  // button.
  if (s.Right > s.Left) {
    SeveralColumns = true;
    Caption = "Format Columns " + std::to_string(s.Left) + " to " + std::to_string(s.Right);
    DeleteVisible = false;
  }
  Width = std::clamp(F.ColWidth, MinWidth, MaxWidth);
  // Copied after the digits were clamped, so a later comparison with HoldForm does not see that
  // adjustment as a change.
  F.HoldForm = F.Form;
  ShowExample();
}

void FormatTableForm::ShowExample() { Statistics = SetStatistics(table_, F.ColNo, F.Form); }

std::string FormatTableForm::GroupCaption() const {
  if (F.Form.Style == NoShow) return "Delete Column";
  if (F.Form.Style == StrVar) return "Format";
  return "Format: " + ValueToText(F.Form, F.V == UnsetValue ? ExampleValue : F.V);
}

std::string FormatTableForm::StyleText() const {
  switch (F.Form.Style) {
    case FixedDecimal: return "Fixed decimal";
    case Auto: return "Auto format";
    case StrVar: return "String";
    case EngDecimal: return "Engineering";
    case TimeForm: return "Time";
    case NoShow: return "Hidden";
    default: return "Exponential";
  }
}

std::string FormatTableForm::DigitText() const {
  if (F.Form.Style == TimeForm) return F.Form.Digits <= 1 ? "M" : "S";
  return std::to_string(F.Form.Digits);
}

bool FormatTableForm::ColumnHoldsStrings() const {
  const TDataLink* link = table_ ? table_->theDataLink(F.ColNo) : nullptr;
  if (!link) return false;
  // In the Parametric table the model's variable decides, provided VarNo is a valid index from 1
  // to NVars; otherwise the link's own flag is used.
  if (F.TN == ParametricKind && MainBlock && link->VarNo >= 1 && link->VarNo <= MainBlock->NVars)
    if (const VariableRec* v = MainBlock->Variable[static_cast<std::size_t>(link->VarNo)])
      return v->isStringVar;
  return link->isStrVar;
}

bool FormatTableForm::StyleBoxEnabled() const {
  // A Parametric or Arrays column that holds strings keeps its style, while Lookup columns can
  // always change theirs.
  return !((F.TN == ParametricKind || F.TN == ArraysKind) && ColumnHoldsStrings());
}

bool FormatTableForm::StringItemEnabled() const {
  return !((F.TN == ParametricKind || F.TN == ArraysKind) && F.Form.Style != StrVar);
}

int FormatTableForm::CheckedStyleItem() const {
  // NoShow is itself an entry of StyleItems, so without this return the search would find it and
  // put a check on it.
  if (F.Form.Style == NoShow) return -1;
  const auto at = std::find(std::begin(StyleItems), std::end(StyleItems), F.Form.Style);
  return at == std::end(StyleItems) ? -1 : static_cast<int>(at - std::begin(StyleItems));
}

void FormatTableForm::StyleMenuClick(DisplayStyle style) {
  if (style == NoShow && !HiddenOffered) return;
  F.Form.Style = style;
  if (style == TimeForm)
    F.Form.Digits = static_cast<SmallInt>(std::clamp<int>(F.Form.Digits, 1, 2));
  ShowExample();
}

void FormatTableForm::DigitMenuClick(int digits) {
  F.Form.Digits = static_cast<SmallInt>(std::clamp(digits, 0, 9));
  ShowExample();
}

// The grid has one column more than the table. The floor of 1 keeps the bounds of the clamp in
// ColEditChange in order when there is no table.
std::int32_t FormatTableForm::LastColumn() const {
  const std::int32_t columns = table_ ? table_->Grid.ColCount : 0;
  return std::max<std::int32_t>(1, columns - 1);
}

void FormatTableForm::SpinUp() {
  if (Position < LastColumn()) ++Position;
}

void FormatTableForm::SpinDown() {
  if (Position > 1) --Position;
}

void FormatTableForm::ColEditChange(const std::string& text) {
  std::int32_t typed = 0;
  // Text that is no number becomes 0, which the clamp turns into column 1.
  if (!TextToInt(TrimBlanks(text), typed)) typed = 0;
  Position = std::clamp<std::int32_t>(typed, 1, LastColumn());
}

bool FormatTableForm::OKBtnClick() {
  F.UnitStr = Units;
  if (F.TN == LookupKind) {
    F.TitleStr = TrimBlanks(Title);
    // The 1 stands for the line break: a title of 20 and units of 9 characters make exactly 30 and
    // pass, units of 10 bring the question.
    if (F.TitleStr.size() + 1 + F.UnitStr.size() > MaxHeaderLength) {
      SetErrorArg(1, std::to_string(MaxHeaderLength));
      // Yes returns to the dialog with the position and width not yet written; the title and units
      // are already in the fields.
      if (ShowAlert(GetMessageText(MsgColumnHeaderTooLong), AlertWarningYesNo, true) == mrYes)
        return false;
    }
  }
  F.ColNo = Position;
  DocumentSaved = false;
  F.ColWidth = Width;
  return true;
}

void FormatTableForm::DeleteBtnClick() {
  if (table_) MakeUndo(*table_);
}

}  // namespace zol
