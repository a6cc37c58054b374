// The "Delete Plot Window" dialog: the plots by their tab captions, the
// chosen ones deleted last first with their Diagram buttons.
#include "windows/plot/delete_plot_dialog.h"

#include <gtest/gtest.h>

#include "core/program_flags.h"
#include "plot/plot_list.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/recording_plot_view.h"

namespace zol {
namespace {

// Four plots with their tabs, the third one current, and a diagram whose buttons refer to them.
// The tests read the result from PlotList and from the recorders for the view and the diagram.
class DeletePlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* caption : {"Temperature", "Pressure", "Volume", "Work"})
      CreateMPRPtr()->UserCaption = caption;
    // The plot number counts from 1 and the tab index from 0, so 3 and 2 both mean Volume.
    CurrentPlotNo = 3;
    PlotTabIndex = 2;
    PlotTabControlChange();
    // Each button is a flag for being a plot button and a number. The third has the number 4 but
    // is no plot button, so deleting plot 4 must leave it alone.
    diagram.buttons = {{true, 2}, {true, 3}, {false, 4}, {true, 4}, {true, 1}};
  }
  static std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const auto& plot : PlotList) captions.push_back(plot->UserCaption);
    return captions;
  }
  static void Choose(DeletePlotDialog& dialog, std::vector<int> items) {
    // Activation has already chosen the current plot, so the choice is cleared before toggling.
    // Items must be filled by then, as it gives the size.
    dialog.Selected.assign(dialog.Items.size(), false);
    for (int i : items) dialog.ToggleItem(i);
  }
  test::RecordingPlotView view;
  test::RecordingDiagramButtons diagram;
};

TEST_F(DeletePlotTest, ListsThePlotsWithTheCurrentOneChosen) {
  DeletePlotDialog dialog;
  dialog.FormActivate();
  EXPECT_EQ(dialog.Items,
            (std::vector<std::string>{" Temperature", " Pressure", " Volume", " Work"}));
  EXPECT_EQ(dialog.Selected, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(dialog.ItemIndex, 2);
}

TEST_F(DeletePlotTest, DeletesTheChosenPlotsAndTheirButtons) {
  test::RecordedMacroLines macro;
  MacroRecording = true;
  DocumentSaved = true;
  DeletePlotDialog dialog;
  dialog.FormActivate();
  // Items count from 0, so these are Pressure, plot 2, and Work, plot 4.
  Choose(dialog, {1, 3});
  dialog.DeleteClick();
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Temperature", "Volume"}));
  EXPECT_EQ(CurrentPlotNo, 1) << "the first tab shows";
  EXPECT_EQ(PlotTabIndex, 0);
  // Volume moves up from number 3 to 2 once Pressure is gone.
  EXPECT_EQ(PlotList[1]->PlotWindowNo, 2);
  // Plot 3's button now shows plot 2; those of plots 2 and 4 are gone; the
  // button that is no plot button stays.
  EXPECT_EQ(diagram.PlotNumbers(), (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(diagram.buttons.size(), 3u);
  // Deleting from the end keeps the positions of the plots still to be deleted valid; the macro
  // lines show that order.
  EXPECT_EQ(macro.lines, (std::vector<std::string>{"DeletePlot 'Work'", "DeletePlot 'Pressure'"}));
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(view.closes, 0);
}

TEST_F(DeletePlotTest, DeletingEveryPlotClosesTheWindow) {
  DeletePlotDialog dialog;
  dialog.FormActivate();
  Choose(dialog, {0, 1, 2, 3});
  dialog.DeleteClick();
  EXPECT_TRUE(PlotList.empty());
  // The window closes once, after the last plot, and not for each plot deleted.
  EXPECT_EQ(view.closes, 1);
}

TEST_F(DeletePlotTest, NothingChosenDeletesNothing) {
  DocumentSaved = true;
  DeletePlotDialog dialog;
  dialog.FormActivate();
  // An empty choice also drops the current plot that activation had chosen; otherwise Volume would
  // be deleted.
  Choose(dialog, {});
  dialog.DeleteClick();
  EXPECT_EQ(PlotList.size(), 4u);
  EXPECT_FALSE(DocumentSaved) << "the document counts as changed";
  EXPECT_EQ(CurrentPlotNo, 1) << "and the first tab shows";
  EXPECT_EQ(diagram.PlotNumbers(), (std::vector<std::int32_t>{2, 3, 4, 1}));
}

}  // namespace
}  // namespace zol
