/*
 * Decides which calculated and measured variables take part in an uncertainty propagation and
 * which buttons may be used. FormActivate fills both lists from the candidates; the click methods
 * then derive the button states from the Selected and Red flags. SetUncertBClick numbers the
 * selected measured variables in the shared list that the uncertainty grid reads, and OKClick
 * submits both selections and says whether to close, stay open or ask for uncertainties. The
 * constructor and destructor bracket the dialog's life with DialogActive, and the destructor also
 * keeps the height and clears the marks.
 */
#include "windows/dialogs/uncertainty/uncertainty_dialog.h"

#include <algorithm>

#include "compiler/uncertainty_propagation.h"
#include "core/dialog_state.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/dialogs/main_variable.h"

namespace zol {

namespace {

constexpr int HelpSingle = 203, HelpTable = 204;

// The two vectors run in parallel, so chosen must be at least as long as vars. A variable whose
// UCXTra is below 0 becomes a red item.
std::vector<UncertaintyItem> Items(const std::vector<std::int32_t>& vars,
                                   const std::vector<bool>& chosen) {
  std::vector<UncertaintyItem> items;
  for (size_t i = 0; i < vars.size(); ++i)
    items.push_back(
        {MainVariableRef(vars[i]).Name, vars[i], MainVariableRef(vars[i]).UCXTra < 0, chosen[i]});
  return items;
}

bool AnySelected(const std::vector<UncertaintyItem>& list) {
  return std::any_of(list.begin(), list.end(), [](const auto& item) { return item.Selected; });
}

}  // namespace

int UncertForm::ConstrainHeight(int height) { return std::clamp(height, MinHeight, MaxHeight); }

UncertForm::UncertForm(bool table) : Table(table) { DialogActive = true; }

UncertForm::~UncertForm() {
  UncertaintyDialogHeight = ClientHeight;
  DialogActive = false;
  ClearUncertaintyMarks();
}

void UncertForm::FormActivate() {
  // Zero or less means no height was kept, and ClientHeight stays as it is.
  if (UncertaintyDialogHeight > 0) ClientHeight = ConstrainHeight(UncertaintyDialogHeight);
  SetUncertEnabled = false;
  CurrentBlock = MainBlock;
  HelpContext = Table ? HelpTable : HelpSingle;
  if (Table) {
    if (const TableForm* form = TableWindows[ParametricKind]) {
      TableIDBox = form->Tabs;
      TableIndex = std::max(form->TabIndex, 0);
    }
    // A single table leaves nothing to choose.
    TableIDBoxEnabled = TableIDBox.size() > 1;
    SpinFirst = FirstRun;
    SpinLast = LastRun;
  }
  OKEnabled = false;
  IncludeVisible = !Table;
  const UncertaintyCandidates lists = ListUncertaintyCandidates(Table);
  ListBox1 = Items(lists.Calculated, lists.CalculatedChosen);
  ListBox2 = Items(lists.Measured, lists.MeasuredChosen);
  // Only the calculated list shows red variables.
  for (UncertaintyItem& item : ListBox2) item.Red = false;
  // Candidates may arrive already chosen, so the button states are worked out as if the lists had
  // been clicked.
  ListBox1Click();
  ListBox2Click();
  SetOKEnabled();
}

bool UncertForm::MoveLabelsVisible() const {
  return !Table &&
         std::any_of(ListBox1.begin(), ListBox1.end(), [](const auto& item) { return item.Red; });
}

void UncertForm::ListBox1Click() {
  IncludeEnabled = std::any_of(ListBox1.begin(), ListBox1.end(),
                               [](const auto& item) { return item.Selected && item.Red; });
  SetOKEnabled();
}

void UncertForm::ListBox2Click() {
  SetUncertEnabled = AnySelected(ListBox2);
  SetOKEnabled();
}

void UncertForm::SetOKEnabled() { OKEnabled = AnySelected(ListBox1) && AnySelected(ListBox2); }

void UncertForm::IncludeBtnClick() {
  // Black items lose their selection first, so the loop below moves red ones alone. With red A and
  // black B selected, A goes to the measured list and B stays behind, deselected.
  for (UncertaintyItem& item : ListBox1)
    if (!item.Red) item.Selected = false;
  std::vector<UncertaintyItem> kept;
  for (UncertaintyItem& item : ListBox1) {
    if (item.Selected)
      ListBox2.push_back(item);
    else
      kept.push_back(item);
  }
  ListBox1 = std::move(kept);
  // Red marks a variable that may still be moved, which no longer holds in the measured list.
  for (UncertaintyItem& item : ListBox2) item.Red = false;
  SortMeasured();
  IncludeEnabled = false;
  // The moved items keep their selection, so the measured list has one without a search.
  SetUncertEnabled = true;
  OKEnabled = true;
}

void UncertForm::SortMeasured() {
  // Case is ignored, so "b" comes after "A"; names equal but for case keep their order.
  std::stable_sort(ListBox2.begin(), ListBox2.end(), [](const auto& a, const auto& b) {
    return UpperCase(a.Text) < UpperCase(b.Text);
  });
}

void UncertForm::TableIDBoxChange(std::int32_t index) {
  TableForm* form = TableWindows[ParametricKind];
  if (!form || index < 0 || index >= static_cast<std::int32_t>(TableIDBox.size())) return;
  TableIndex = index;
  // The index counts from 0 and ShowTable from 1. The run range is read after the switch, so that
  // it is the one in force with the new table shown.
  form->ShowTable(index + 1);
  SpinFirst = FirstRun;
  SpinLast = LastRun;
  SetOKEnabled();
}

void UncertForm::SetUncertBClick() {
  // The old positions are cleared before new ones are given, so a variable no longer selected does
  // not keep its number.
  ClearUncertaintyPos(Table);
  for (const UncertaintyItem& item : ListBox2) {
    // Selected variables beyond MaxUncertVars are passed over.
    if (!item.Selected || UncertaintyMeasCount >= MaxUncertVars) continue;
    // The count goes up before it is used as the index, so it always equals the last filled place,
    // and UncertaintyPos records that place in the variable.
    UncertaintyMeasVars[++UncertaintyMeasCount] = item.VarNo;
    MainBlock->Variable[item.VarNo]->UncertaintyPos = static_cast<SmallInt>(UncertaintyMeasCount);
  }
}

std::vector<std::int32_t> UncertForm::Chosen(const std::vector<UncertaintyItem>& list) {
  std::vector<std::int32_t> vars;
  for (const UncertaintyItem& item : list)
    if (item.Selected) vars.push_back(item.VarNo);
  return vars;
}

UncertForm::OKOutcome UncertForm::OKClick() {
  switch (
      ChooseUncertaintyVariables(Chosen(ListBox1), Chosen(ListBox2), Table, SpinFirst, SpinLast)) {
    case UncertaintyChoice::TooMany: return OKOutcome::StayOpen;
    case UncertaintyChoice::UncertaintiesWanted:
      // The measured variables are numbered before the caller opens the grid, which takes its rows
      // from them.
      SetUncertBClick();
      return OKOutcome::SetUncertainties;
    case UncertaintyChoice::Accepted: break;
  }
  // A single propagation is worked out before closing; for a table this method just accepts the
  // choice.
  if (!Table) PropagateSingleUncertainty();
  return OKOutcome::Close;
}

}  // namespace zol
