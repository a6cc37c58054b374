// What the plot list needs of the Plot window's view: the tool bar, the
// window's size, the animation panel, the caption, a repaint and a close.
// The Plot window's model registers a link while the window is open; the
// defaults answer from the working copy's settings and ignore the requests,
// so that the plot list works without a window.
#pragma once

#include <string>

#include "core/types.h"

namespace zol {

struct PlotViewSize {
  int Width = 0;
  int Height = 0;
};

class PlotViewLink {
 public:
  virtual ~PlotViewLink() = default;
  // The floating tool bar.
  virtual bool ToolBarVisible();
  virtual SmallPoint ToolBarPosition();
  virtual void ShowToolBar(bool /*visible*/, int /*left*/, int /*top*/) {}
  virtual PlotViewSize ToolBarSize() { return {}; }
  // The window's outer size and its client area.
  virtual PlotViewSize WindowSize();
  virtual PlotViewSize ClientSize();
  virtual bool MinimizedOrMaximized() { return false; }
  virtual void ResizeWindow(int /*width*/, int /*height*/) {}
  // The floating animation panel.
  virtual SmallPoint AnimatePanelPosition();
  virtual PlotViewSize AnimatePanelSize() { return {}; }
  virtual void PlaceAnimatePanel(int /*left*/, int /*top*/) {}
  // Shows the panel with Stop down and Loop down or up as loop says, or
  // hides it.
  virtual void SetAnimatePanel(bool /*visible*/, bool /*loop*/) {}
  // The window's caption is now caption (PlotWindowCaption).
  virtual void CaptionChanged(const std::string& /*caption*/) {}
  virtual void Repaint() {}
  // The screen's dots per inch; 0 without a display.
  virtual SmallPoint DotsPerInch() { return {}; }
  // The screen's size in pixels (a common screen without a display).
  virtual PlotViewSize ScreenSize() { return {1024, 768}; }
  // The last plot went: the window closes.
  virtual void Close() {}
};

// Registers link (not owned; nullptr: the defaults again).
void SetPlotViewLink(PlotViewLink* link);
PlotViewLink& PlotView();

// The height of the window's tab strip: set by the view when it makes the
// strip, 20 without one.
extern int PlotTabHeight;

}  // namespace zol
