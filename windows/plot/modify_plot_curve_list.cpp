// The Modify Plot dialog's commands on the curve list: Delete, reordering
// with the right button, and Get Data.
#include <cstdlib>

#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/plot/modify_plot_dialog.h"

namespace zol {

namespace {

// A right-button move becomes a drag only when the horizontal and vertical travel add up to more
// than this. Going 3 across and 2 down makes 5 and is still a click; one pixel more starts the
// drag.
constexpr int DragDistance = 5;

}  // namespace

// Goes through the rows from the bottom up. Removing curve n lowers only the numbers above n, so
// the rows still to be visited keep the number k + 1 by which the text items know them. Curves
// itself stays unchanged during the loop, and FillCurveList rebuilds it afterwards.
void ModifyPlotForm::DeleteClick() {
  if (Curves.empty()) return;
  PlotWInfoRec& info = ModifiedPlot().PlotWInfo;
  // The grid line flags are kept on the first curve, which may be among those deleted. This copy
  // is given to whichever curve heads the list afterwards.
  const std::array<bool, 3> grid =
      info.FirstPlotInfo ? info.FirstPlotInfo->GridLines : std::array<bool, 3>{};
  TextItemList& texts = *ModifiedPlot().PlotTextList;
  for (int k = static_cast<int>(Curves.size()) - 1; k >= 0; --k) {
    if (!SelectedAt(k)) continue;
    const int n = k + 1;
    for (auto& t : texts) {
      // A negative VarNo ties the item to the curve whose number is its absolute value. When curve
      // 2 goes, -2 is marked for removal, -3 becomes -2 and -1 stays.
      if (t->VarNo < 0) {
        const int b = -t->VarNo;
        if (b == n)
          t->MarkIt = 1;
        else if (b > n && b > 1)
          t->VarNo = static_cast<SmallInt>(-(b - 1));
        continue;
      }
      const int c = std::abs(t->LegendPlotNo);
      if (c == n) {
        t->MarkIt = 1;
        continue;
      }
      t->MarkIt = 0;
      // The number moves one step toward zero and keeps its sign: with curve 2 deleted, 4 becomes
      // 3 and -4 becomes -3. Zero belongs to no curve and stays.
      if (c > n) t->LegendPlotNo += t->LegendPlotNo > 0 ? -1 : 1;
    }
    // The marked items leave the plot; OK frees them, Cancel restores the
    // list from the copies.
    for (auto it = texts.begin(); it != texts.end();) {
      if ((*it)->MarkIt == 0) {
        ++it;
        continue;
      }
      // Both selection pointers must be compared before the item is moved out, because the list
      // entry is null after the move.
      if (ModifiedPlot().SelectedText == it->get()) ModifiedPlot().SelectedText = nullptr;
      if (ModifiedPlot().FirstSelectedText == it->get()) ModifiedPlot().FirstSelectedText = nullptr;
      backupTextList_.push_back(std::move(*it));
      it = texts.erase(it);
    }
    PlotInfoRec* curve = Curves[static_cast<std::size_t>(k)];
    if (!curve) return;
    // The curve is unlinked below but not freed. It waits in deleted_ until OK or Cancel runs
    // FreeDeletedCurves.
    deleted_.push_back(curve);
    if (info.FirstPlotInfo == curve) {
      info.FirstPlotInfo = curve->next;
    } else {
      for (PlotInfoRec* p = info.FirstPlotInfo; p; p = p->next)
        if (p->next == curve) {
          p->next = curve->next;
          break;
        }
    }
    curve->next = nullptr;
    if (aPlotLinePtr == curve) aPlotLinePtr = nullptr;
  }
  CheckX2Y2Scales();
  // Renumbers the remaining curves from 1 in list order, which agrees with the numbers already
  // given to the text items above.
  FillCurveList();
  if (info.FirstPlotInfo) info.FirstPlotInfo->GridLines = grid;
  PlotView().Repaint();
}

// --- reordering

void ModifyPlotForm::PlotListBoxMouseDown(bool rightButton, int row, int x, int y) {
  RightButtonDown = isDrag = false;
  if (rightButton && row >= 0 && row < PlotListBox.Count()) {
    PlotListBox.Selected.assign(PlotListBox.Items.size(), false);
    PlotListBox.Selected[static_cast<std::size_t>(row)] = true;
    PlotListBox.ItemIndex = row;
    RightButtonDown = true;
  }
  XDown = x;
  YDown = y;
}

bool ModifyPlotForm::PlotListBoxMouseMove(int x, int y) {
  if (!RightButtonDown || isDrag) return false;
  if (std::abs(x - XDown) + std::abs(y - YDown) <= DragDistance) return false;
  isDrag = true;
  return true;
}

void ModifyPlotForm::PlotListBoxMouseUp(bool rightButton) {
  if (!rightButton) return;
  isDrag = RightButtonDown = false;
}

// Moves one row of the list box together with its entry in Curves. The chain of curves is not
// touched here; making Reordered visible is the signal for ApplyCurveOrder to relink it at the
// next apply.
void ModifyPlotForm::PlotListDragDrop(int row) {
  int moved = -1;
  if (PlotListBox.SelectedCount() == 1) {
    for (int i = 0; i < PlotListBox.Count(); ++i)
      if (SelectedAt(i)) moved = i;
  } else if (PlotListBox.SelectedCount() > 1) {
    moved = PlotListBox.ItemIndex;
  }
  if (moved < 0 || moved >= PlotListBox.Count()) return;
  // A drop above the list counts as the first row and one below it as the last.
  row = std::max(0, std::min(row, PlotListBox.Count() - 1));
  if (row == moved) return;
  const auto from = static_cast<std::size_t>(moved), to = static_cast<std::size_t>(row);
  const std::string name = PlotListBox.Items[from];
  PlotInfoRec* curve = Curves[from];
  PlotListBox.Items.erase(PlotListBox.Items.begin() + moved);
  Curves.erase(Curves.begin() + moved);
  // The row is the final index, counted after the removal: moving A from row 0 to row 2 in A B C D
  // gives B C A D. Items and Curves must change alike, since a row number is used to index both.
  PlotListBox.Items.insert(PlotListBox.Items.begin() + row, name);
  Curves.insert(Curves.begin() + row, curve);
  PlotListBox.Selected.assign(PlotListBox.Items.size(), false);
  PlotListBox.Selected[to] = true;
  PlotListBox.ItemIndex = row;
  isDrag = RightButtonDown = false;
  Reordered.Visible = true;
}

// Rebuilds the chain from Curves and renumbers it from 1. The marks are cleared first because
// RenumberLegendEntries reads them as "already renumbered", and again at the end so that none is
// left behind.
void ModifyPlotForm::ApplyCurveOrder() {
  TextItemList& texts = *ModifiedPlot().PlotTextList;
  for (auto& t : texts) t->MarkIt = 0;
  if (Reordered.Visible) {
    PlotInfoRec* previous = nullptr;
    for (std::size_t i = 0; i < Curves.size(); ++i) {
      PlotInfoRec* c = Curves[i];
      if (previous)
        previous->next = c;
      else
        ModifiedPlot().PlotWInfo.FirstPlotInfo = c;
      c->next = nullptr;
      const int position = static_cast<int>(i) + 1;
      // Must run while PlotNo still holds the old number, as that is how the legend entries are
      // found.
      RenumberLegendEntries(c->PlotNo, position);
      c->PlotNo = static_cast<SmallInt>(position);
      PlotListBox.Items[i] = PlotLineName(c);
      previous = c;
    }
  }
  Reordered.Visible = false;
  for (auto& t : texts) t->MarkIt = 0;
}

// The mark keeps an entry from being renumbered twice in one pass. When curves 1 and 2 change
// places, the entries of 2 become 1 and are marked; the next call, from 1 to 2, then passes over
// them instead of turning them back.
void ModifyPlotForm::RenumberLegendEntries(int Old, int New) {
  for (auto& t : *ModifiedPlot().PlotTextList) {
    if (t->MarkIt != 0 || t->LegendPlotNo != Old) continue;
    t->LegendPlotNo = static_cast<SmallInt>(New);
    t->MarkIt = 1;
  }
}

// --- Get Data

void ModifyPlotForm::DumpDataBtnClick() {
  if (Curves.empty() || !AskName) return;
  bool named = false;
  for (int k = static_cast<int>(Curves.size()) - 1; k >= 0; --k) {
    if (!SelectedAt(k)) continue;
    const PlotInfoRec* c = Curves[static_cast<std::size_t>(k)];
    if (!c) return;
    std::optional<std::string> answer =
        AskName("Lookup Table name for the plot data", "Lookup Table Name: ");
    std::string name = answer.value_or("");
    TrimLeft(name);
    // A cancelled question and a blank name both end up as an empty string, and that curve is
    // skipped while the loop goes on.
    if (name.empty()) continue;
    named = true;
    if (!CreateDumpTable(2, c->NPts, name)) continue;
    TableForm& table = *TableWindows[LookupKind];
    for (int a = 1; a <= 2; ++a) {
      TDataLink* link = table.theDataLink(a);
      if (!link) continue;
      const std::string& axis = c->AxisName[static_cast<std::size_t>(a)];
      link->Title = TrimBlanks(axis).empty() ? (a == 1 ? "X" : "Y") : axis;
      const ValueArray& values = c->XYData[static_cast<std::size_t>(a)];
      // Table rows count from 1 and the array from 0. The loop stops at the shorter of NPts and
      // the array, and a missing array writes nothing.
      for (int r = 1; values && r <= c->NPts && static_cast<std::size_t>(r) <= values->size(); ++r)
        table.SetmyCell(0, (*values)[static_cast<std::size_t>(r - 1)], LookupKind, r, a, 1);
    }
    table.MultipleTableRefresh();
  }
  if (named) ModalResult = Result::OK;
}

// Makes a lookup table with the given size and name and brings its window forward. If the name is
// already in use it plays a sound and returns false before changing the table sizes.
bool ModifyPlotForm::CreateDumpTable(int Columns, int Rows, const std::string& Name) {
  TableForm* existing = TableWindows[LookupKind];
  std::int32_t n = 0;
  if (existing && existing->ExistingName(Name, n)) {
    PlaySoundNumber(FormatInfo.Sounds[1]);
    return false;
  }
  if (existing) existing->MultipleTableRefresh();
  TableNR[LookupKind] = Rows;
  TableNC[LookupKind] = Columns;
  TableForm& made = NewTable(LookupKind);
  made.TableName = Name;
  if (made.TabIndex >= 0 && static_cast<std::size_t>(made.TabIndex) < made.Tabs.size())
    made.Tabs[static_cast<std::size_t>(made.TabIndex)] = Name;
  made.MultipleTableRefresh();
  if (made.Screen) {
    made.Screen->ShowFocus();
    made.Screen->BringToFront();
  }
  DocumentSaved = false;
  return true;
}

}  // namespace zol
