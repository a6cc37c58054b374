/*
 * Moves error-bar settings between one curve's record and the two sides of the dialog.
 * FormActivate loads both sides through LoadSide, and the click and change handlers keep buttons,
 * edits, tab box and column list in step. OKBtnClick sends the sides through ReadSide, which
 * computes constant and relative errors itself and leaves table values to ReadTable. The caller
 * sets the curve, the axis and the point count first, and the same curve must stay in place until
 * OK.
 */
#include "windows/plot/error_bar_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "plot/curve_names.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr std::size_t AxisEntries = 2;  // the minus entry of axis a is a + 2
constexpr int TableSource = 3;

// The edits show and read plain decimal text with a point.
const DecForm EditForm{FixedDecimal, 4};

std::string EditText(Extended value) {
  const Held<char> point(DecimalChar, '.');
  return FormatDecForm(EditForm, value);
}

}  // namespace

void ErrorBarForm::FormActivate() {
  PlotInfoRec* c = aPlotInfoPtr;
  if (!c) return;
  const auto a = static_cast<std::size_t>(Axis);
  ScratchDecForm = EditForm;
  // LoadSide fills only the edit of the stored source, so both edits get a zero first and show a
  // number if the user changes the source.
  for (Side* side : {&Upper, &Lower}) side->AbsEdit.Text = side->RelEdit.Text = EditText(0);
  LoadSide(Upper, a);
  LoadSide(Lower, a + AxisEntries);
  // A new form is already checked, narrow and without its lower group, so the layout handler is
  // needed only when the curve says otherwise.
  if (IdenticalCB.Checked != c->IdenticalUpperandLowerUncertainty) {
    IdenticalCB.Checked = c->IdenticalUpperandLowerUncertainty;
    IdenticalCBClick();
  }
  Caption = "Specify Error Bar Information for " + c->AxisName[a];
}

void ErrorBarForm::LoadSide(Side& side, std::size_t entry) {
  const PlotInfoRec& c = *aPlotInfoPtr;
  // Code 1 loads its constant and falls through to the Absolute click. Any other code outside 2
  // and 3 ends there too, with the zero text left in the edit.
  switch (c.ErrorBarButtonNo[entry]) {
    case 2:
      SourceClick(side, Source::Relative);
      side.RelEdit.Text = EditText(c.UncertValueConst[entry]);
      break;
    case TableSource: SourceClick(side, Source::Table); break;
    case 1: side.AbsEdit.Text = EditText(c.UncertValueConst[entry]); [[fallthrough]];
    default: SourceClick(side, Source::Absolute);
  }
  // The table, tab and column are loaded whatever the source is, so a later click on the table
  // button finds the curve's stored choice.
  const int kind = side.Table.FillKinds(c.ErrorBarTableNo[entry]);
  TableForm* window = side.Table.Window();
  if (kind == ParametricKind || kind == LookupKind) {
    side.Table.FillTabs(c.ErrorBarTableIDNo[entry]);
    TableIDBoxChange(side);
  } else {
    side.Table.TableIDBox.Visible = false;
    // An Integral table of several tabs shows its first one again.
    if (kind == IntegralKind && window && window->Tabs.size() > 1) {
      side.Table.FillTabs(1);
      side.Table.TableIDBox.Visible = false;
      TableIDBoxChange(side);
    } else {
      FillColumnList(side);
    }
  }
  // Stored columns count from 1 and list items from 0, so column 3 chooses item 2, while 0 leaves
  // nothing chosen. This must follow the filling of the list, since FillColumnList clears the
  // choice.
  const int column = c.ErrorBarColumnNo[entry];
  if (column >= 1 && column <= side.Columns.Count()) side.Columns.Choose(column - 1);
}

void ErrorBarForm::SourceClick(Side& side, Source source) {
  side.AbsoluteRB.Checked = source == Source::Absolute;
  side.RelativeRB.Checked = source == Source::Relative;
  side.TableRB.Checked = source == Source::Table;
  side.AbsEdit.Enabled = source == Source::Absolute;
  side.RelEdit.Enabled = source == Source::Relative;
  const bool table = source == Source::Table;
  side.Columns.Enabled = side.Table.WhichTableBox.Enabled = side.Table.TableIDBox.Enabled = table;
}

void ErrorBarForm::IdenticalCBClick() {
  LowerGB.Visible = !IdenticalCB.Checked;
  FormWidth = IdenticalCB.Checked ? NarrowWidth : WideWidth;
  UpperGB.Text = IdenticalCB.Checked ? "Uncertainty Value" : "Upper Uncertainty Value";
}

void ErrorBarForm::WhichTableBoxChange(Side& side) {
  FillTableIDBox(side);
  // Needed for a table without tabs, where FillTableIDBox returns before it reaches the column
  // list.
  FillColumnList(side);
}

void ErrorBarForm::FillTableIDBox(Side& side) {
  const TableForm* window = side.Table.Window();
  const int kind = side.Table.Kind();
  const bool tabs = kind == ParametricKind || kind == LookupKind ||
                    (kind == IntegralKind && window && window->Tabs.size() >= 2);
  if (!tabs) {
    side.Table.TableIDBox.Visible = false;
    return;
  }
  side.Table.FillTabs(1);
  TableIDBoxChange(side);
}

void ErrorBarForm::TableIDBoxChange(Side& side) {
  side.Table.ShowChosenTab();
  FillColumnList(side);
}

void ErrorBarForm::FillColumnList(Side& side) {
  side.Columns.ItemIndex = -1;
  FillColumnNames(side.Table.Kind(), side.Columns);
}

void ErrorBarForm::OKBtnClick() {
  PlotInfoRec* c = aPlotInfoPtr;
  ModalResult = Result::None;
  Refused = nullptr;
  if (!c) return;
  const auto a = static_cast<std::size_t>(Axis);
  // The upper side is stored before the lower one is read, so a refusal of the lower side leaves
  // the new upper values in the curve. ModalResult then stays None.
  if (!ReadSide(Upper, a, c->Uncertainty[a], true)) return;
  c->IdenticalUpperandLowerUncertainty = IdenticalCB.Checked;
  if (!IdenticalCB.Checked && !ReadSide(Lower, a + AxisEntries, c->MUncertainty[a], false)) return;
  ModalResult = Result::OK;
}

bool ErrorBarForm::ReadNumber(ErrorBarControl& edit, Extended& value) {
  // No thousands separator either: "1,5" is no number here.
  const Held<char> point(DecimalChar, '.'), noSeparator(ThousandsChar, '\0');
  int errorPos = 0;
  value = TextToReal(edit.Text, errorPos);
  if (errorPos == 0) return true;
  Refused = &edit;
  PlayErrorSound();
  return false;
}

bool ErrorBarForm::ReadSide(Side& side, std::size_t entry, ValueArray& values, bool plus) {
  PlotInfoRec& c = *aPlotInfoPtr;
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  const auto n = static_cast<std::size_t>(std::max(NPts, 0));
  if (side.AbsoluteRB.Checked || side.RelativeRB.Checked) {
    const bool relative = side.RelativeRB.Checked;
    Extended value = 0;
    if (!ReadNumber(relative ? side.RelEdit : side.AbsEdit, value)) return false;
    c.UncertValueConst[entry] = value;
    values.emplace(n, value);
    if (relative) {
      // Maps the entry back to its axis: entry 3 gives (3 - 1) % 2 + 1 = 1 and entry 4 gives 2.
      // With a relative value of 0.5, a coordinate of -8 gives an error of 4; a point without a
      // coordinate gets 0.
      const ValueArray& coordinates = c.XYData[(entry - 1) % AxisEntries + 1];
      for (std::size_t i = 0; i < n; ++i)
        (*values)[i] =
            coordinates && i < coordinates->size() ? std::fabs(value * (*coordinates)[i]) : 0;
    }
    c.ErrorBarButtonNo[entry] = static_cast<SmallInt>(relative ? 2 : 1);
    return true;
  }
  const int kind = side.Table.Kind();
  c.ErrorBarTableNo[entry] = static_cast<SmallInt>(kind);
  // Tabs are stored from 1, and 0 says that the table had no tab box showing.
  c.ErrorBarTableIDNo[entry] = static_cast<SmallInt>(
      side.Table.TableIDBox.Visible ? side.Table.TableIDBox.ItemIndex + 1 : 0);
  const auto column = static_cast<SmallInt>(side.Columns.ItemIndex + 1);
  c.ErrorBarColumnNo[entry] = column;
  if (plus) {
    if (side.Table.TableIDBox.Visible) side.Table.ShowChosenTab();
    // The minus entry takes the plus column as well; if the lower side is then read from a table,
    // it stores its own choice over this one.
    c.ErrorBarColumnNo[entry + AxisEntries] = column;
  }
  // Starts from zeros because ReadTable may fill fewer than n points, or none when the table has
  // no window.
  values.emplace(n, Extended(0));
  const std::int32_t rows = kind >= ParametricKind && kind <= IntegralKind ? TableNR[kind] : 0;
  // Only the plus side asks: 40 rows for 50 points bring up the question, and Yes leaves the last
  // 10 errors at 0. A short table on the minus side leaves zeros without asking.
  if (plus && rows < static_cast<std::int32_t>(n) &&
      ShowAlert(GetMessageText(MsgTooFewUncertainties), AlertWarningYesNo, true) != mrYes)
    return false;
  ReadTable(side, entry, *values, plus);
  return true;
}

// Row FirstRun + i - 1 of the chosen column gives point i; a Parametric
// table's plus values take the uncertainty it holds for the row where it
// holds one.  A value not set counts as 0.
void ErrorBarForm::ReadTable(Side& side, std::size_t entry, CurveValues& values, bool plus) {
  PlotInfoRec& c = *aPlotInfoPtr;
  const int kind = side.Table.Kind();
  TableForm* window = side.Table.Window();
  if (!window) return;
  std::int32_t column = c.ErrorBarColumnNo[entry];
  if (column == 0) {
    // No column chosen: the curve's own column of that axis.
    const std::size_t axis = (entry - 1) % AxisEntries + 1;
    const TDataLink* own = CurveColumn(*window, kind, c.AxisVar[axis]);
    column = own ? own->Column : 0;
  }
  const std::int32_t id = side.Table.TableID();
  // Stops at the shorter of the two counts, so the points beyond it keep the 0 from ReadSide.
  const auto points = std::min<std::size_t>(values.size(), static_cast<std::size_t>(TableNR[kind]));
  for (std::size_t i = 0; i < points; ++i) {
    const auto row = static_cast<std::int32_t>(c.FirstRun + static_cast<std::int32_t>(i));
    bool entered = false;
    Extended value = UnsetValue;
    // The negated column number asks for the uncertainty kept with that column; if it is unset,
    // the next line reads the column's value.
    if (plus && kind == ParametricKind) value = window->ReadCell(id, row, 2, entered, -column);
    if (value == UnsetValue) value = window->ReadCell(id, row, 2, entered, column);
    values[i] = value == UnsetValue ? 0 : value;
    c.ErrorBarButtonNo[entry] = TableSource;
  }
}

}  // namespace zol
