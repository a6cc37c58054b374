/*
 * Chooses the table, the rows and the two columns a plot takes its data from. FormActivate fills
 * the controls from the stored fields, the change handlers refill tabs, row limits and column
 * lists when the table or tab changes, and OKBtnClick writes the controls back. TN, the table
 * kind, steers all of this and decides how a column is recognised: by name for Arrays, by position
 * for Lookup, by variable number otherwise. Unless NSelected is 2 or more, OK is given only after
 * TakeColumn has accepted both columns.
 */
#include "windows/plot/automatic_plot_data_dialog.h"

#include <algorithm>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/user_interface.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr std::size_t LongestMissingName = 47;

// Answers null for a null window, a negative position or a position past the last column.
TDataLink* LinkAt(const TableForm* window, int position) {
  TDataLink* l = window ? window->FirstDataLink : nullptr;
  for (int i = 0; l && i < position; ++i) l = l->Next;
  return position >= 0 ? l : nullptr;
}

const std::string& Chosen(const SetupList& list) {
  // Static, so that the reference returned when nothing is chosen stays valid after the call.
  static const std::string none;
  const int i = list.ItemIndex;
  return i >= 0 && i < list.Count() ? list.Items[static_cast<std::size_t>(i)] : none;
}

}  // namespace

// std::clamp needs an upper bound not below the lower one. With MinValue 1 and an empty table's
// MaxValue 0, the value becomes 1.
void RowSpin::Set(int value) { Value = std::clamp(value, MinValue, std::max(MinValue, MaxValue)); }

int HotWirePropForm::Rows() const {
  // The range test comes first because TN indexes TableNR; kinds outside it and negative counts
  // give 0 rows.
  return TN >= ParametricKind && TN <= IntegralKind ? std::max(TableNR[TN], 0) : 0;
}

void HotWirePropForm::FormActivate() {
  doContinue = false;
  Table.WhichTableBox.Enabled = NSelected < 2;
  TableIDBoxIndex = {};
  SpinFirst.MinValue = 1;
  if (TN == ArraysKind) {
    // In an Arrays table the spins hold array indices, and OffsetRow is the index of its first
    // row; for the other kinds it is 1, so index and row agree.
    OffsetRow = MinArrayNumber;
    SpinFirst.MinValue = MinArrayNumber;
    SpinFirst.MaxValue = SpinLast.MaxValue = LastRowShown();
    SpinLast.MinValue = MinArrayNumber + 1;
    SpinLast.Set(LastRowShown());
  } else {
    OffsetRow = 1;
    SpinLast.MaxValue = Rows();
  }
  SetAllRows(DoAllRows);
  const int kind = Table.FillKinds(TN);
  // FillKinds may answer another kind than the one asked for; 0 leaves TN as it was.
  if (kind != 0) TN = kind;
  const TableForm* window = Table.Window();
  if (TN != IntegralKind || (window && !window->Tabs.empty())) {
    Table.FillTabs(TableID);
    TableIDBoxChange();
  } else {
    Table.TableIDBox.Visible = false;
  }
  // The stored rows go in after the tabs are filled, because TableIDBoxChange sets SpinLast's
  // limit and perhaps its value, and Set clamps to the limits in force.
  SpinFirst.Set(FromRowI);
  SpinLast.Set(ToRowI);
  SetXList();
  SetYList();
  SelectCurveColumn(ListBoxX, 1);
  SelectCurveColumn(ListBoxY, 2);
  if (NSelected >= 2) GroupBox1.Enabled = GroupBox2.Enabled = TableBox.Enabled = false;
}

void HotWirePropForm::SelectCurveColumn(SetupList& list, int axis) {
  const TableForm* window = Table.Window();
  int found = -1, position = 0;
  for (const TDataLink* l = window ? window->FirstDataLink : nullptr; l; l = l->Next, ++position) {
    // A Lookup column is stored by its place counted from 1, so an AxisVar of 3 matches position
    // 2.
    const bool match = TN == ArraysKind   ? DataLinkColumnName(l) == AxisName[axis]
                       : TN == LookupKind ? position == AxisVar[axis] - 1
                                          : l->VarNo == AxisVar[axis];
    if (match && found < 0) found = position;
  }
  // Parametric: the first column when none matches; the others the last.
  if (found < 0) found = TN == ParametricKind ? 0 : list.Count() - 1;
  // An empty list makes found -1, or 0 for Parametric; both fail this test and nothing is chosen.
  if (found >= 0 && found < list.Count()) list.Choose(found);
}

void HotWirePropForm::SetAllRows(bool checked) {
  // An unchanged state returns early, since the click handler would overwrite the rows in both
  // spins.
  if (AllRowsCB.Checked == checked) return;
  AllRowsCB.Checked = checked;
  AllRowsCBClick();
}

void HotWirePropForm::SetXList() {
  // The right side is the number of rows SpinLast asks for. With OffsetRow 1 and SpinLast at 20, a
  // table of 10 rows is too short and all rows are switched on.
  if (Rows() < SpinLast.Value - OffsetRow + 1) SetAllRows(true);
  ListBoxX.ItemIndex = -1;
  FillColumnNames(TN, ListBoxX);
}

void HotWirePropForm::SetYList() {
  ListBoxY.ItemIndex = -1;
  FillColumnNames(TN, ListBoxY);
}

void HotWirePropForm::WhichTableBoxChange() {
  // TN still names the table being left. Its tab, counted from 1, is stored under that kind before
  // TN changes, so that TableIDFill can show it again when the user comes back.
  if (TN > 0 && Table.TableIDBox.Visible)
    TableIDBoxIndex[static_cast<std::size_t>(TN)] = Table.TableIDBox.ItemIndex + 1;
  TN = Table.Kind();
  TableIDFill();
  SetXList();
  SetYList();
}

void HotWirePropForm::TableIDFill() {
  const TableForm* window = Table.Window();
  if (TN != IntegralKind || (window && !window->Tabs.empty())) {
    Table.FillTabs(TableIDBoxIndex[static_cast<std::size_t>(TN)]);
    TableIDBoxChange();
  } else {
    Table.TableIDBox.Visible = false;
  }
  SpinLast.MaxValue = LastRowShown();
  if (AllRowsCB.Checked) SpinLast.Set(SpinLast.MaxValue);
}

void HotWirePropForm::TableIDBoxChange() {
  Table.ShowChosenTab();
  SpinLast.MaxValue = LastRowShown();
  if (AllRowsCB.Checked && TN != ArraysKind) SpinLast.Set(SpinLast.MaxValue);
  // Refilling the lists clears their choices, so the positions are read first and put back where
  // the new list is long enough.
  const int x = ListBoxX.ItemIndex, y = ListBoxY.ItemIndex;
  SetXList();
  SetYList();
  if (x >= 0 && x < ListBoxX.Count()) ListBoxX.Choose(x);
  if (y >= 0 && y < ListBoxY.Count()) ListBoxY.Choose(y);
}

void HotWirePropForm::AllRowsCBClick() {
  SpinFirst.Enabled = SpinLast.Enabled = !AllRowsCB.Checked;
  // Unchecking just enables the spins; their rows stay as they are.
  if (!AllRowsCB.Checked) return;
  SpinFirst.Set(OffsetRow);
  SpinLast.Set(LastRowShown());
}

void HotWirePropForm::OKBtnClick() {
  ModalResult = Result::None;
  TN = Table.Kind();
  FromRowI = SpinFirst.Value;
  ToRowI = SpinLast.Value;
  DoAllRows = AllRowsCB.Checked;
  if (Table.TableIDBox.Visible) TableID = Table.TableIDBox.ItemIndex + 1;
  // The rows must be stored before this, because CheckMissing reads FromRowI and ToRowI. A refusal
  // leaves ModalResult at None, and one on the first column skips the second. For an Integral
  // table TakeColumn(1) replaces the TableID set above with the window's own run.
  if (NSelected < 2 && !(TakeColumn(1) && TakeColumn(2))) return;
  AxisName[1] = Chosen(ListBoxX);
  AxisName[2] = Chosen(ListBoxY);
  ModalResult = Result::OK;
}

bool HotWirePropForm::TakeColumn(int axis) {
  const SetupList& list = axis == 1 ? ListBoxX : ListBoxY;
  const auto a = static_cast<std::size_t>(axis);
  const TableForm* window = Table.Window();
  const TDataLink* chosen = LinkAt(window, list.ItemIndex);
  NoTable = TN == IntegralKind;
  switch (TN) {
    case ParametricKind: {
      // The column whose variable the list names (the table may have
      // changed since the list was filled).
      if (ColumnName(TN, chosen) != Chosen(list)) chosen = nullptr;
      if (chosen) AxisVar[a] = static_cast<SmallInt>(chosen->VarNo);
      if (!chosen) {
        const std::string name = Chosen(list).substr(0, LongestMissingName);
        ShowAlert(axis == 1 ? "Missing data" : "Missing data for " + name, AlertError, true);
        return false;
      }
      return CheckMissing(*chosen, Chosen(list));
    }
    case LookupKind:
      // A Lookup table asks nothing about missing values.
      AxisVar[a] = static_cast<SmallInt>(list.ItemIndex + 1);
      return true;
    case ArraysKind: {
      AxisName[a] = Chosen(list);
      AxisVar[a] = static_cast<SmallInt>(list.ItemIndex + 1);
      const TDataLink* link = nullptr;
      for (const TDataLink* l = window ? window->FirstDataLink : nullptr; l && !link; l = l->Next)
        if (DataLinkColumnName(l) == AxisName[a]) link = l;
      if (!link) {
        ShowAlert(axis == 1 ? "Missing data" : "Missing data for " + AxisName[a], AlertError, true);
        return false;
      }
      return CheckMissing(*link, AxisName[a]);
    }
    case IntegralKind:
      // The run the shown tab holds; 0 (no run) while the runs have no tabs.
      if (window && axis == 1)
        TableID = window->Tabs.empty() ? 0 : window->TabIndex + window->FirstPRun;
      AxisVar[a] = static_cast<SmallInt>(chosen ? chosen->VarNo : 0);
      return true;
    default: return true;
  }
}

bool HotWirePropForm::CheckMissing(const TDataLink& link, const std::string& name) {
  // The Arrays table's rows stand for the array indices FromRowI to ToRowI.
  for (int index = FromRowI; index <= ToRowI && !doContinue; ++index) {
    // With OffsetRow 0, array index 0 is row 1; with OffsetRow 1, index 5 is row 5. A row beyond
    // the column's data counts as missing, just like an unset value.
    const int row = index - OffsetRow + 1;
    const bool set = row >= 0 && static_cast<std::size_t>(row) < link.Data.size() &&
                     link.Data[static_cast<std::size_t>(row)] != UnsetValue;
    if (set) continue;
    SetErrorArg(1, std::to_string(row) + " for " + name + GetMessageText(MsgContinuePlotting));
    SetErrorArg(2, "");
    if (ShowAlert(GetMessageText(ErrMissingDataInRow), AlertWarningYesNo, true) != mrYes)
      return false;
    // One Yes ends this loop and also lets the second column pass unasked, since the flag stays
    // set until FormActivate clears it.
    doContinue = true;
  }
  return true;
}

}  // namespace zol
