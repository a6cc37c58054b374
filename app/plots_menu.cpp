/*
 * Switches the Plot window's tool bar once no calculation or animation is running and SelectPlot
 * has answered 1.
 */
#include "app/plots_menu.h"

#include "app/windows_menu.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/windows/plot_window.h"

namespace zol {

void ShowToolBar1Click(bool plotInFront) {
  if (AnimationRunning || CalcInProgress) {
    ErrorState = ErrUserCancelled;
    return;
  }
  bool points3D = false;
  if (SelectPlot(points3D, plotInFront) != 1) return;
  // Set before the toggle, so the document counts as changed even when ToggleToolBar answers
  // false.
  DocumentSaved = false;
  PlotWindow& plots = WindowOf<PlotWindow>();
  if (plots.ToggleToolBar()) plots.ShowFocus();
}

}  // namespace zol
