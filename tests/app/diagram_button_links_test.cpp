// The windowed program's targets of the Diagram buttons reach the Plot and
// Lookup table windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/diagram_button_links.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/plot_window.h"
#include "windows/diagram/plot_button.h"

namespace zol {
namespace {

// Keeps the calls in one list, so the test sees their order as well as their arguments.
struct PlotsSeen : PlotWindow {
  std::vector<std::string> calls;
  void SelectPlot(std::int32_t n) override { calls.push_back("select " + std::to_string(n)); }
  void ShowFocus() override { calls.push_back("show"); }
  void SetCallingDiagramForm(std::int32_t windowNo) override {
    calls.push_back("from " + std::to_string(windowNo));
  }
};

struct LookupSeen : LookupTableWindow {
  std::vector<std::string> calls;
  // Knows the single tab STEAM and answers 0 for other names, which the button target must turn
  // into false.
  std::int32_t FindTab(const std::string& name) override { return name == "STEAM" ? 2 : 0; }
  std::string OpenLookupFile(const std::string& file, const std::string& format) override {
    calls.push_back(file + "|" + format);
    return "data";
  }
};

TEST(DiagramButtonLinks, ThePlotAndLookupWindowsAreReached) {
  PlotsSeen plots;
  LookupSeen lookup;
  // The windows stand in their table slots before the targets are used, since the calls below have
  // to arrive at them.
  WindowTable[PlotWindow::Slot] = &plots;
  WindowTable[LookupTableWindow::Slot] = &lookup;
  InstallDiagramButtonTargets();
  DiagramButtonTargets& targets = DiagramButtonTargetSlot().Get();

  targets.ShowPlotFromDiagram(2, 1);
  EXPECT_EQ(plots.calls, (std::vector<std::string>{"select 2", "show", "from 1"}));
  EXPECT_TRUE(targets.LookupTabNamed("STEAM"));
  EXPECT_FALSE(targets.LookupTabNamed("data"));
  targets.OpenLookupFile("/tmp/data.csv");
  // Nothing follows the bar: the button passes an empty format along with the file.
  EXPECT_EQ(lookup.calls, (std::vector<std::string>{"/tmp/data.csv|"}));

  // The targets and both slots are cleared because the two windows are locals of this test.
  DiagramButtonTargetSlot().Set(nullptr);
  WindowTable[PlotWindow::Slot] = nullptr;
  WindowTable[LookupTableWindow::Slot] = nullptr;
}

}  // namespace
}  // namespace zol
