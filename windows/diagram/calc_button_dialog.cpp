#include "windows/diagram/calc_button_dialog.h"

#include "core/dialog_state.h"
#include "core/windows/parametric_table_window.h"
#include "diagram/diagram_records.h"
#include "windows/diagram/diagram_bindings.h"

namespace zol {

namespace {

constexpr int FirstUncertaintyAction = 4;

}  // namespace

TCalcButtonDlg::TCalcButtonDlg() { DialogActive = true; }

TCalcButtonDlg::~TCalcButtonDlg() { DialogActive = false; }

void TCalcButtonDlg::FormActivate() {
  activating_ = true;
  Edit1 = theCaption;
  ShowBounds(LB, TB, WB, HB);
  FixCaption();
  LastInd = GlyphInd;
  SkipConfirmsCB = SkipConfirms;

  ParametricTableWindow& tables = WindowOf<ParametricTableWindow>();
  const std::int32_t count = tables.TableCount();
  TableIDBox.clear();
  TableIDBox.push_back(count >= 1 ? "All Parametric Tables" : "No Parametric Table");
  for (std::int32_t n = 1; n <= count; ++n) TableIDBox.push_back(tables.TableCaption(n));
  TableIDIndex = count >= 1 ? tables.TabIndex() + 1 : 0;
  TableIDBoxEnabled = TableIDBox.size() >= 3;
  RadioButton1Click(theAction);
  if (UsesTable(theAction))
    TableIDIndex =
        TableID >= 0 && TableID < static_cast<std::int32_t>(TableIDBox.size()) ? TableID : 0;

  HideB = isHidden;
  NameEdit = VarNo[0] > 0 ? ControlNameOfLeftVariable(VarNo[0]) : std::string();
  activating_ = false;
}

void TCalcButtonDlg::RadioButton1Click(int action) {
  theAction = action;
  TableIDBoxBeside = UsesTable(action) ? action : -1;
  SkipConfirmsEnabled = action < FirstUncertaintyAction;
  if (!SkipConfirmsEnabled) SkipConfirmsCB = false;
}

bool TCalcButtonDlg::OKBtnClick() {
  if (!TakeSharedEntries()) return false;
  SkipConfirms = SkipConfirmsCB;
  TableID = TableIDIndex;
  VarNo[2] = VarNo[3] = 0;
  return true;
}

void TCalcButtonDlg::DeleteBtnClick() {
  theCaption = "Calculate";
  theAction = 0;
}

}  // namespace zol
