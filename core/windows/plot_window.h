// The Plot window as the layers below its view call it.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"
#include "core/windows/window_slots.h"

namespace zol {

// What the Plots menu needs of the shown plot's first curve.
enum class FirstCurveKind {
  None,   // no plot, or a plot without curves
  Plain,  // lines, symbols, bars
  Polar,
  Contour,  // a contour or banded X-Y-Z plot
  Plot3D,
};

class PlotWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = PlotWindowSlot;
  virtual bool IsVisible() { return false; }
  // Draws the shown plot again (variables' names, units or formats changed).
  virtual void Invalidate() {}
  // Moves the markers of the animated curves to that row.
  virtual void UpdateAnimate(std::int32_t /*row*/) {}
  // The plot tabs: their number, the caption of tab n (1-based) and the
  // plot that plot commands address by default (0 when there is none).
  virtual std::int32_t PlotCount() { return 0; }
  virtual std::string PlotCaption(std::int32_t /*n*/) { return {}; }
  virtual std::int32_t CurrentPlotNumber() { return 0; }
  // Makes plot n current and prints it on the print job's page.
  virtual void Print(std::int32_t /*n*/) {}
  // Makes plot n current again after a printout.
  virtual void SelectPlot(std::int32_t /*n*/) {}
  // A plot button of Diagram window windowNo showed this window: its return
  // button shows that Diagram window again.
  virtual void SetCallingDiagramForm(std::int32_t /*windowNo*/) {}
  // Plot n's print flag, and its copy that keeps the last LaTeX report's
  // choice.
  virtual bool PrintSelected(std::int32_t /*n*/) { return false; }
  virtual void SetPrintSelected(std::int32_t /*n*/, bool /*on*/) {}
  virtual bool HoldPrintSelected(std::int32_t /*n*/) { return false; }
  virtual void SetHoldPrintSelected(std::int32_t /*n*/, bool /*on*/) {}
  // The Plots menu's "Show Tool Bar": false when there is no plot.
  virtual bool ToggleToolBar() { return false; }
  // What the menus read of the plot shown: the selected tab (-1 none), its
  // first curve, whether a curve holds 3-D points, and the tool bar.
  virtual std::int32_t SelectedTab() { return -1; }
  virtual FirstCurveKind FirstCurve() { return FirstCurveKind::None; }
  virtual bool Has3DPoints() { return false; }
  virtual bool ToolBarVisible() { return false; }
  // The plot that the plot dialogs address (0: none).
  virtual void SetCurrentPlotNumber(std::int32_t /*n*/) {}
  // The screen's physical dots per inch over its logical ones, across and
  // down: plot sizes typed in inches or centimetres are scaled by them.  1
  // without a window.
  virtual Extended FudgeH() { return 1; }
  virtual Extended FudgeV() { return 1; }
};

}  // namespace zol
