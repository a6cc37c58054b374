// SHOWWINDOW PLOT and HIDEWINDOW PLOT without a display: the lines choose
// the plot and show nothing.
#include <gtest/gtest.h>

#include "core/error_state.h"
#include "plot/plot_list.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

TEST(PlotWindowMacro, ShowWindowPlotChoosesThePlot) {
  for (int i = 0; i < 3; ++i) CreateMPRPtr();
  PlotList[1]->UserCaption = "Pressure";
  PlotTabIndex = 0;
  PlotTabControlChange();
  test::TempFolder folder;
  struct Case {
    const char* lines;
    std::int32_t current;
  };
  for (const Case& c :
       {Case{"SHOWWINDOW PLOT 'Pressure'", 2}, Case{"SHOWWINDOW PLOT 3", 3},
        Case{"SHOWWINDOW PLOT 'Nothing'", 3}, Case{"S$ = 'Pressure'\nSHOWWINDOW PLOT S$", 2},
        Case{"SHOWWINDOW PLOT 1\nHIDEWINDOW PLOT", 1}}) {
    test::RunMacroText(folder, c.lines);
    EXPECT_EQ(ErrorState, 0) << c.lines;
    EXPECT_EQ(CurrentPlotNo, c.current) << c.lines;
    EXPECT_EQ(WorkingPlot.PlotWindowNo, c.current) << c.lines;
  }
}

}  // namespace
}  // namespace zol
