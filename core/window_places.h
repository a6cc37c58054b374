// Where the document windows stand, as a model document records them: the
// seam through which the document's window positions are read from the open
// windows and put back, and the front window as the last document read it.
// The numbers are window numbers (1 Equations ... 12 Report, slot + 1 of
// WindowTable).  Every method does nothing by default, which is a run
// without a display.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace zol {

// The front window as the last model document stored it, sign included
// (negative when it was maximised; 12 the Report window).
extern std::int16_t StoredFrontWindowNo;

// A window's place in its document record, kept by a window that has no
// screen window of its own (the table windows): its bounds relative to the
// main window, its shown flag and its stacking order.  The defaults are the
// record of a missing window.
struct StoredWindowPlace {
  SmallRect Bounds{20, 20, 40, 40};
  bool Shown = false;
  SmallInt Order = 0;
};

struct ScreenRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The Solution window's remembered sizes per tab position 1..20 (entry 0
// unused).
struct SolutionTabSizes {
  std::array<int, 21> Width{};
  std::array<int, 21> Height{};
};

class WindowPlaces {
 public:
  virtual ~WindowPlaces() = default;

  // The main window's top-left corner on the screen, and the width of the
  // main screen.
  virtual int MainLeft() { return 0; }
  virtual int MainTop() { return 0; }
  virtual int ScreenWidth() { return 1280; }
  // What stands between the main window's corner and its client area: the
  // frame at the left, the caption and menu at the top, and the tool bar
  // below them while it is shown.
  virtual int FrameWidth() { return 4; }
  virtual int CaptionHeight() { return 42; }
  virtual int ToolBarHeight() { return 24; }

  // An open window (its WindowTable slot holds it): its outer rectangle on
  // the screen, whether it is shown and maximised, and its 1-based place
  // among the main window's document windows, the front one first (0 when it
  // is not listed).
  virtual ScreenRect Bounds(int /*windowNo*/) { return {}; }
  virtual bool IsVisible(int /*windowNo*/) { return false; }
  virtual bool IsMaximized(int /*windowNo*/) { return false; }
  virtual int ListPosition(int /*windowNo*/) { return 0; }
  // The number of FrontWindow; 0 when there is none.
  virtual int FrontWindowNo() { return 0; }

  virtual void Close(int /*windowNo*/) {}
  // Moves the window to x, y of the client area with that outer size,
  // without repainting it.
  virtual void Move(int /*windowNo*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  // Shows the window and brings it to the front.
  virtual void ShowInFront(int /*windowNo*/) {}
  virtual void MakeFrontWindow(int /*windowNo*/) {}
  // Maximises the main window's first document window when it is shown.
  virtual void MaximizeFirstWindow() {}

  // What rides in the records' spare values.
  virtual int SolutionTabIndex() { return 0; }
  virtual SolutionTabSizes TabSizes() { return {}; }
  virtual void SetTabSizes(const SolutionTabSizes& /*sizes*/) {}
  virtual SmallPoint DiagramOffset() { return {}; }
  virtual void SetDiagramOffset(SmallPoint /*offset*/) {}
  virtual void SelectPlotTab(int /*plotNo*/) {}
  // The Equations editor scrolled to the top with an empty selection at the
  // start.
  virtual void HomeEquationsEditor() {}
};

// The implementation in force; the one without a display until the program
// installs another.
WindowPlaces& Places();
// Installs places (not owned; nullptr restores the default).
void SetWindowPlaces(WindowPlaces* places);
// Whether a display's places are installed: without them no window can tell
// where it stands, even when a window object exists.
bool WindowPlacesInstalled();

}  // namespace zol
