/*
 * Answers what is asked about the Plot window from the settings in WorkingPlot; SetPlotViewLink
 * puts another PlotViewLink in the slot that PlotView reads.
 */
#include "plot/plot_view_link.h"

#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "plot/plot_list.h"

namespace zol {

int PlotTabHeight = 20;

namespace {

HandlerSlot<PlotViewLink> Link;

void ResetTabHeight() { PlotTabHeight = 20; }
ZOL_RESET_HOOK(ResetTabHeight)

}  // namespace

void SetPlotViewLink(PlotViewLink* link) { Link.Set(link); }
PlotViewLink& PlotView() { return Link.Get(); }

bool PlotViewLink::ToolBarVisible() { return WorkingPlot.PlotWInfo.ShowToolBar; }

SmallPoint PlotViewLink::ToolBarPosition() {
  return {WorkingPlot.PlotWInfo.ToolBar_Left, WorkingPlot.PlotWInfo.ToolBar_Top};
}

PlotViewSize PlotViewLink::WindowSize() {
  return {WorkingPlot.PlotWInfo.PlotWindowWidth, WorkingPlot.PlotWInfo.PlotWindowHeight};
}

// Without a window no frame is known to take off, so the outer size serves. WindowSize is virtual:
// a link overriding it alone changes this answer too.
PlotViewSize PlotViewLink::ClientSize() { return WindowSize(); }

SmallPoint PlotViewLink::AnimatePanelPosition() {
  return {WorkingPlot.PlotWInfo.AnimatePanelLeft, WorkingPlot.PlotWInfo.AnimatePanelTop};
}

}  // namespace zol
