// A window places seam for tests: windows with rectangles, shown flags and
// stacking places set by the test, the main window at (10, 50) on a screen
// 1280 wide with the frame, caption and tool bar sizes 4, 42 and 24; every
// change asked of a window is noted as a line ("close 2", "move 1 86 0 400
// 320", "show 7", "front 12", "maximize").
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/window_places.h"
#include "core/windows/debug_window.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/plot_window.h"
#include "core/windows/residuals_window.h"
#include "core/windows/solution_window.h"

namespace zol::test {

class RecordingWindowPlaces : public WindowPlaces {
 public:
  struct Window {
    ScreenRect Rect{110, 150, 510, 450};
    bool Visible = false;
    bool Maximized = false;
    int Position = 0;
  };

  // The plot window's stand-in: its tabs.
  struct Plots : PlotWindow {
    int count = 0, current = 0;
    std::int32_t PlotCount() override { return count; }
    std::int32_t CurrentPlotNumber() override { return current; }
  };

  RecordingWindowPlaces() { SetWindowPlaces(this); }
  ~RecordingWindowPlaces() override {
    SetWindowPlaces(nullptr);
    for (int n = 1; n <= WindowSlotCount; ++n)
      if (WindowTable[n - 1] == Model(n)) WindowTable[n - 1] = nullptr;
  }

  // Window n exists (its WindowTable slot holds a stand-in of its kind); the
  // table windows are the table store's own.
  Window& Open(int n) {
    WindowTable[n - 1] = Model(n);
    return windows[n];
  }

  int MainLeft() override { return 10; }
  int MainTop() override { return 50; }
  ScreenRect Bounds(int n) override { return windows[n].Rect; }
  bool IsVisible(int n) override { return windows[n].Visible; }
  bool IsMaximized(int n) override { return windows[n].Maximized; }
  int ListPosition(int n) override { return windows[n].Position; }
  int FrontWindowNo() override { return front; }
  void Close(int n) override { Note("close " + std::to_string(n)); }
  void Move(int n, int x, int y, int width, int height) override {
    Note("move " + std::to_string(n) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
         std::to_string(width) + " " + std::to_string(height));
  }
  void ShowInFront(int n) override { Note("show " + std::to_string(n)); }
  void MakeFrontWindow(int n) override { Note("front " + std::to_string(n)); }
  void MaximizeFirstWindow() override { Note("maximize"); }
  int SolutionTabIndex() override { return solutionTab; }
  SolutionTabSizes TabSizes() override { return tabSizes; }
  void SetTabSizes(const SolutionTabSizes& sizes) override { tabSizes = sizes; }
  SmallPoint DiagramOffset() override { return diagramOffset; }
  void SetDiagramOffset(SmallPoint offset) override { diagramOffset = offset; }
  void SelectPlotTab(int plotNo) override { Note("plot " + std::to_string(plotNo)); }
  void HomeEquationsEditor() override { Note("home"); }

  std::map<int, Window> windows;
  int front = 0;
  int solutionTab = 0;
  SolutionTabSizes tabSizes;
  SmallPoint diagramOffset;
  std::vector<std::string> calls;
  Plots plots;

 private:
  void Note(const std::string& line) { calls.push_back(line); }
  WindowModel* Model(int n) {
    switch (n) {
      case 1: return &equations_;
      case 2: return &solution_;
      case 3: return &residuals_;
      case 7: return &diagram_;
      case 9: return &plots;
      case 11: return &debug_;
      default: return &others_[n];
    }
  }
  EquationsWindow equations_;
  SolutionWindow solution_;
  ResidualsWindow residuals_;
  DiagramWindow diagram_;
  DebugWindow debug_;
  std::array<WindowModel, WindowSlotCount + 1> others_;
};

}  // namespace zol::test
