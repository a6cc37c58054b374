/*
 * Lists the main block's variables and turns the selected row and the check boxes into a variable
 * number and insert type. FillList must run before OKBtnClick, which finds the number through
 * List.
 */
#include "windows/diagram/insert_variable_dialog.h"

#include "core/dialog_state.h"
#include "core/model.h"
#include "core/sounds.h"

namespace zol {

namespace {

// InUse of a variable that the dialogs' lists leave out.
constexpr SmallInt KeptOutOfLists = -9;

// The insert type of the checked boxes, 0 for none.
std::int32_t InsertTypeOf(bool name, bool value, bool units) {
  // Name with Units but without Value has no type and gives 0, like no box at all.
  if (value) return name ? (units ? 3 : 6) : (units ? 2 : 1);
  if (units) return name ? 0 : 4;
  return name ? 5 : 0;
}

}  // namespace

TInsertVarintoRTFDlg::TInsertVarintoRTFDlg() { DialogActive = true; }

TInsertVarintoRTFDlg::~TInsertVarintoRTFDlg() { DialogActive = false; }

void TInsertVarintoRTFDlg::FillList() {
  List.clear();
  Selected = 0;
  if (MainBlock == nullptr) return;
  const BlockRec& block = *MainBlock;
  // AlphaVar is read from index 1, bounded by both its count and its size; entries that name no
  // existing variable are skipped.
  for (std::int32_t k = 1;
       k <= block.NAlphaVar && k < static_cast<std::int32_t>(block.AlphaVar.size()); ++k) {
    const std::int32_t n = block.AlphaVar[static_cast<std::size_t>(k)];
    if (n < 1 || n > block.NVars) continue;
    const VariableRec& var = *block.Variable[static_cast<std::size_t>(n)];
    if (var.Name.empty() || var.Name.front() == '@' || var.InUse == KeptOutOfLists) continue;
    if (HideArrays && var.Name.back() == ']') continue;
    List.push_back({var.Name, n});
  }
}

bool TInsertVarintoRTFDlg::OKBtnClick() {
  const std::int32_t type = InsertTypeOf(Name, Value, Units);
  if (type == 0) {
    PlayUnexpectedSound();
    return false;
  }
  InsertType = type;
  // With an empty list or no valid row, VarNo keeps its earlier value and OK still succeeds.
  if (Selected >= 0 && Selected < static_cast<std::int32_t>(List.size()))
    VarNo = List[static_cast<std::size_t>(Selected)].VarNo;
  return true;
}

}  // namespace zol
