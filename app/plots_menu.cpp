#include "app/plots_menu.h"

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/windows/plot_window.h"

namespace zol {

void ShowToolBar1Click() {
  if (AnimationRunning || CalcInProgress) {
    ErrorState = ErrUserCancelled;
    return;
  }
  PlotWindow& plots = WindowOf<PlotWindow>();
  if (plots.ToggleToolBar()) plots.ShowFocus();
}

}  // namespace zol
