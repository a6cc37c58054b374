// The tab information dialog on a plot's tab: what it shows for the plot,
// and what each of its results does, through the Plot window's model.  The
// dialog's plot side while it is open is PlotTabInfoForm.
#pragma once

#include <cstdint>
#include <string>

#include "windows/dialogs/tab_info/plot_tab_side.h"
#include "windows/dialogs/tab_info/tab_info.h"
#include "windows/plot/plot_window_model.h"

namespace zol {

// Stores the shown plot, selects tab tabIndex and gives what the dialog
// shows for it.
TabInfo OpenPlotTabInfo(PlotWindowModel& plots, std::int32_t tabIndex);
// Acts on the dialog's result with the fields as the user left them: OK
// applies them, Duplicate and Delete act on the plot, anything else changes
// nothing.  False when nothing changed.
bool ApplyPlotTabInfo(PlotWindowModel& plots, const TabInfo& fields, int result);

}  // namespace zol
