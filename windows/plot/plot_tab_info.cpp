/*
 * Carries values between a plot's tab and the tab information dialog. Opening asks the model for
 * the tab's values and copies them into a TabInfo; closing turns the dialog's result into one call
 * on the same model. The plot itself is changed by the model, not here.
 */
#include "windows/plot/plot_tab_info.h"

#include "plot/plot_list.h"

namespace zol {

TabInfo OpenPlotTabInfo(PlotWindowModel& plots, std::int32_t tabIndex) {
  const PlotTabDialogValues values = plots.OpenTabDialog(tabIndex);
  TabInfo info;
  info.Caption = values.Caption;
  info.HelpTopic = 7;
  info.isPlotWindow = true;
  info.TN = 0;
  info.Title = values.Title;
  info.Description = values.Description;
  info.PrintDescription = values.PrintDescription;
  info.PrintCaption = "Print Description when printing plot";
  info.Position = values.Position;
  info.PositionMax = values.PositionMax;
  info.PositionEnabled = values.PositionEnabled;
  info.Color = values.TabColor;
  info.Animate = values.Animate;
  info.AInterval = values.AnimateInterval;
  // Read after OpenTabDialog, which has by then selected the tab.
  info.FileName = plots.TabCaption(tabIndex);
  return info;
}

bool ApplyPlotTabInfo(PlotWindowModel& plots, const TabInfo& fields, int result) {
  switch (result) {
    // Just the editable fields go back; Caption and PositionMax are for display.
    case TabInfoOK: {
      PlotTabDialogValues values;
      values.Title = fields.Title;
      values.Description = fields.Description;
      values.PrintDescription = fields.PrintDescription;
      values.TabColor = fields.Color;
      values.Position = fields.Position;
      values.Animate = fields.Animate;
      values.AnimateInterval = static_cast<SmallInt>(fields.AInterval);
      return plots.TabDialogOK(values);
    }
    case TabInfoDuplicate: return plots.TabDialogDuplicate();
    case TabInfoDelete: return plots.TabDialogDelete();
    default: return false;
  }
}

}  // namespace zol
