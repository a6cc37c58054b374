// Stand-ins of what the plot list reaches above it: the Plot window's view
// (a window of a size the test sets, noting the requests it gets) and the
// Diagram window's buttons.
#pragma once

#include <string>
#include <vector>

#include "core/windows/diagram_window.h"
#include "plot/plot_view_link.h"

namespace zol::test {

class RecordingPlotView : public PlotViewLink {
 public:
  RecordingPlotView() { SetPlotViewLink(this); }
  ~RecordingPlotView() override { SetPlotViewLink(nullptr); }
  RecordingPlotView(const RecordingPlotView&) = delete;
  RecordingPlotView& operator=(const RecordingPlotView&) = delete;

  bool ToolBarVisible() override { return toolBarVisible; }
  SmallPoint ToolBarPosition() override { return toolBar; }
  void ShowToolBar(bool visible, int left, int top) override {
    toolBarVisible = visible;
    toolBar = {static_cast<SmallInt>(left), static_cast<SmallInt>(top)};
  }
  PlotViewSize WindowSize() override { return window; }
  PlotViewSize ClientSize() override { return client; }
  void ResizeWindow(int width, int height) override { window = {width, height}; }
  SmallPoint AnimatePanelPosition() override { return panel; }
  PlotViewSize AnimatePanelSize() override { return panelSize; }
  void PlaceAnimatePanel(int left, int top) override {
    panel = {static_cast<SmallInt>(left), static_cast<SmallInt>(top)};
  }
  void SetAnimatePanel(bool visible, bool loop) override {
    panelShown = visible;
    loopDown = loop;
  }
  void CaptionChanged(const std::string& text) override { caption = text; }
  void Repaint() override { ++repaints; }
  void Close() override { ++closes; }
  PlotViewSize ScreenSize() override { return screen; }

  bool toolBarVisible = false;
  SmallPoint toolBar;
  PlotViewSize window{555, 460};
  PlotViewSize client{600, 400};
  SmallPoint panel;
  PlotViewSize panelSize{97, 30};
  PlotViewSize screen{1024, 768};
  bool panelShown = false;
  bool loopDown = false;
  std::string caption;
  int repaints = 0;
  int closes = 0;
};

// The Diagram window's buttons: plot buttons and others, each with the
// number it shows and how often it was set; freed ones leave the list.
class RecordingDiagramButtons : public DiagramWindow {
 public:
  struct Button {
    bool isPlot = true;
    std::int32_t number = 0;
    int changes = 0;
  };
  RecordingDiagramButtons() { SetWindow<DiagramWindow>(this); }
  ~RecordingDiagramButtons() override { SetWindow<DiagramWindow>(nullptr); }
  RecordingDiagramButtons(const RecordingDiagramButtons&) = delete;
  RecordingDiagramButtons& operator=(const RecordingDiagramButtons&) = delete;

  std::vector<PlotButtonRef> PlotButtons() override {
    std::vector<PlotButtonRef> plots;
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i].isPlot) plots.push_back({static_cast<std::int32_t>(i), buttons[i].number});
    return plots;
  }
  void SetPlotButtonNumber(std::int32_t index, std::int32_t plotNo) override {
    buttons[static_cast<std::size_t>(index)].number = plotNo;
    ++buttons[static_cast<std::size_t>(index)].changes;
  }
  void FreePlotButton(std::int32_t index) override { buttons.erase(buttons.begin() + index); }

  // The numbers shown by the plot buttons, in order.
  std::vector<std::int32_t> PlotNumbers() const {
    std::vector<std::int32_t> numbers;
    for (const Button& b : buttons)
      if (b.isPlot) numbers.push_back(b.number);
    return numbers;
  }

  std::vector<Button> buttons;
};

}  // namespace zol::test
