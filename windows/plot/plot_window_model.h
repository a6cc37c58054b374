// The Plot window's model: it answers the Plot window interface from the
// plot list, links the view to the plot list while the window is open, and
// runs the commands of the tab strip (the tab dialog's results and the drop
// of a dragged tab), each through RunWindowCommand.
#pragma once

#include <cstdint>
#include <string>

#include "core/windows/plot_window.h"
#include "plot/plot_records.h"
#include "plot/plot_view_link.h"

namespace zol {

// What the tab dialog shows for a plot and gives back.
struct PlotTabDialogValues {
  std::string Caption;  // "Information for Plot " and the tab number
  std::string Title;
  std::string Description;
  bool PrintDescription = false;
  TColor TabColor = ButtonFaceTColor;
  std::int32_t Position = 1;
  std::int32_t PositionMax = 1;
  bool PositionEnabled = false;
  std::uint8_t Animate = 0;
  SmallInt AnimateInterval = 0;
};

// The tool bar of the shown plot hidden when shown, else shown inside the
// client area; false when there is no plot.
bool ToggleShownToolBar();

class PlotWindowModel : public PlotWindow {
 public:
  // The view answers the plot list's questions while the model lives.
  explicit PlotWindowModel(PlotViewLink& view);
  ~PlotWindowModel() override;
  PlotWindowModel(const PlotWindowModel&) = delete;
  PlotWindowModel& operator=(const PlotWindowModel&) = delete;

  // The markers of table run `row` on the curves that follow tables.
  void UpdateAnimate(std::int32_t row) override;
  void Invalidate() override;
  std::int32_t PlotCount() override;
  std::string PlotCaption(std::int32_t n) override;
  std::int32_t CurrentPlotNumber() override;
  // Plot n shown and printed on the print job's page; SelectPlot shows it
  // again afterwards.
  void Print(std::int32_t n) override;
  void SelectPlot(std::int32_t n) override;
  bool PrintSelected(std::int32_t n) override;
  void SetPrintSelected(std::int32_t n, bool on) override;
  bool HoldPrintSelected(std::int32_t n) override;
  void SetHoldPrintSelected(std::int32_t n, bool on) override;

  // The Edit menu: the selected items, and Undo, Cut, Copy, Paste and
  // Select All on them.
  EditFacts EditState() override;
  void Edit(EditCommand command) override;

  // The window becomes active: the current plot is loaded and shown.
  void Activated();
  // The window loses activation or closes: the working copy is stored.
  void Deactivated();
  // The Plots menu's "Show Tool Bar": the tool bar hidden when shown, else
  // shown inside the client area; false when there is no plot.
  bool ToggleToolBar() override;
  std::int32_t SelectedTab() override;
  FirstCurveKind FirstCurve() override;
  bool Has3DPoints() override;
  bool ToolBarVisible() override;
  void SetCurrentPlotNumber(std::int32_t n) override;

  // A right click on tab tabIndex: the shown plot is stored, that tab is
  // shown, and the dialog's values are those of its plot.
  PlotTabDialogValues OpenTabDialog(std::int32_t tabIndex);
  // The dialog's results on the shown plot; each answers whether it ran.
  bool TabDialogOK(const PlotTabDialogValues& values);
  bool TabDialogDuplicate();
  bool TabDialogDelete();

  // The shown plot gets a new plot rectangle (a plot template's); the
  // window is repainted.
  bool doaResize(const SmallRect& newPlotClipRect);

  // The tab strip: tab i's (from 0) caption, hint and colour, the tab
  // shown, and the user's choice of tab i (the plot left is stored first).
  std::string TabCaption(std::int32_t i);
  std::string TabHint(std::int32_t i);
  TColor TabColor(std::int32_t i);
  std::int32_t ShownTab();
  void ChooseTab(std::int32_t i);
  // The tool bar was dragged there: the shown plot keeps the place.
  void ToolBarMoved(int left, int top);
  // The screen's physical dots per inch go into the shown plot.
  void SetScreenDots(int x, int y);
  // Something is selected; the selection cleared; a point of a selected
  // poly-line chosen (the item menu offers Add Point and Delete Point).
  bool HasSelection();
  void ClearSelection();
  bool PolyLinePointChosen();

  // The tab that received the last left-button press (-1: none).
  std::int32_t OnTab = -1;
  // A dragged tab dropped on tab dropIndex (-1: on no tab).
  bool DropTab(std::int32_t dropIndex);

 private:
  PlotViewLink& view_;
};

}  // namespace zol
