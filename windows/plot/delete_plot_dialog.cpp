/*
 * Fills the list from PlotList when the dialog opens and deletes the chosen plots by position,
 * item i standing for plot number i + 1, so PlotList must not change between FormActivate and
 * DeleteClick.
 */
#include "windows/plot/delete_plot_dialog.h"

#include "core/macro_recording.h"
#include "core/program_flags.h"
#include "plot/plot_list.h"

namespace zol {

void DeletePlotDialog::FormActivate() {
  Items.clear();
  for (const auto& plot : PlotList) Items.push_back(" " + plot->UserCaption);
  Selected.assign(Items.size(), false);
  const int current = CurrentPlotNo - 1;
  ItemIndex = current >= 0 && current < static_cast<int>(Items.size()) ? current : 0;
  if (Items.empty()) {
    ItemIndex = -1;
    return;
  }
  if (current == ItemIndex) Selected[static_cast<std::size_t>(current)] = true;
}

void DeletePlotDialog::ToggleItem(int i) {
  if (i < 0 || i >= static_cast<int>(Selected.size())) return;
  Selected[static_cast<std::size_t>(i)] = !Selected[static_cast<std::size_t>(i)];
  ItemIndex = i;
}

void DeletePlotDialog::DeleteClick() {
  // Goes from the last item to the first, so a deleted plot does not move the lower positions
  // still to be visited.
  for (std::size_t i = Selected.size(); i-- > 0;) {
    if (!Selected[i] || i >= PlotList.size()) continue;
    const std::int32_t n = static_cast<std::int32_t>(i) + 1;
    // The macro line comes before DisposePlot because it reads the caption from the plot.
    if (MacroRecording) MacroMemoAdd("DeletePlot '" + PlotList[i]->UserCaption + "'");
    DisposePlot(n);
    RemovePlotButtons(n);
  }
  DocumentSaved = false;
  if (PlotList.empty()) return;
  PlotTabIndex = 0;
  PlotTabControlChange();
}

void RegisterDeletePlotOpener(DialogOpener* opener) {
  RegisterDialogOpener(PendingDialog::DeletePlotWindow, opener);
}

}  // namespace zol
