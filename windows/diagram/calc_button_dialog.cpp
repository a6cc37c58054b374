/*
 * Copies a Calculate button's settings into the dialog's entries and back, keeping the table list
 * and the SkipConfirms entry in step with the action chosen.
 */
#include "windows/diagram/calc_button_dialog.h"

#include "core/windows/parametric_table_window.h"

namespace zol {

namespace {

constexpr int FirstUncertaintyAction = 4;

}  // namespace

void TCalcButtonDlg::FormActivate() {
  Edit1 = theCaption;
  ShowEntries();
  SkipConfirmsCB = SkipConfirms;

  ParametricTableWindow& tables = WindowOf<ParametricTableWindow>();
  const std::int32_t count = tables.TableCount();
  TableIDBox.clear();
  TableIDBox.push_back(count >= 1 ? "All Parametric Tables" : "No Parametric Table");
  for (std::int32_t n = 1; n <= count; ++n) TableIDBox.push_back(tables.TableCaption(n));
  TableIDIndex = count >= 1 ? tables.TabIndex() + 1 : 0;
  TableIDBoxEnabled = TableIDBox.size() >= 3;
  // Sets the list's place and the SkipConfirms entry for the stored action; from action 4 on the
  // entry is cleared, so OK then stores false.
  RadioButton1Click(theAction);
  // A stored TableID beyond the list, such as 3 when entries 0 to 2 exist, falls back to 0.
  if (UsesTable(theAction))
    TableIDIndex =
        TableID >= 0 && TableID < static_cast<std::int32_t>(TableIDBox.size()) ? TableID : 0;
  EndActivation();
}

void TCalcButtonDlg::RadioButton1Click(int action) {
  theAction = action;
  TableIDBoxBeside = UsesTable(action) ? action : -1;
  SkipConfirmsEnabled = action < FirstUncertaintyAction;
  if (!SkipConfirmsEnabled) SkipConfirmsCB = false;
}

bool TCalcButtonDlg::OKBtnClick() {
  if (!TakeEntries(true, nullptr)) return false;
  SkipConfirms = SkipConfirmsCB;
  TableID = TableIDIndex;
  return true;
}

void TCalcButtonDlg::DeleteBtnClick() {
  theCaption = "Calculate";
  theAction = 0;
}

}  // namespace zol
