/*
 * Drives the commands on plot tabs through a PlotWindowModel and checks what they leave behind.
 * The state is spread over globals: PlotList holds the plots in tab order, PlotTabIndex (from 0)
 * and CurrentPlotNo (from 1) name the shown one, and WorkingPlot is the copy being worked on. A
 * command has to keep these, the view and the diagram's plot buttons in step, and clear
 * DocumentSaved when it changes the document. The recording view and buttons take the place of
 * real windows, so results are read from their fields.
 */
#include "windows/plot/plot_window_model.h"

#include <gtest/gtest.h>

#include <array>

#include "core/program_flags.h"
#include "plot/plot_list.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/plot_tab_info.h"

namespace zol {
namespace {

class PlotTabCommands : public ::testing::Test {
 protected:
  // n plots, the first shown.
  void MakePlots(int n) {
    for (int i = 0; i < n; ++i) CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
    // Set last, after the plots are made and shown, so that a test sees whether its own command
    // clears the flag.
    DocumentSaved = true;
  }
  static std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const auto& plot : PlotList) captions.push_back(plot->UserCaption);
    return captions;
  }
  // The view is declared before the model because members are built in that order and the model is
  // constructed with the view.
  test::RecordingPlotView view;
  PlotWindowModel model{view};
  test::RecordingDiagramButtons diagram;
};

TEST_F(PlotTabCommands, TheModelAnswersFromThePlotList) {
  MakePlots(2);
  EXPECT_EQ(model.PlotCount(), 2);
  EXPECT_EQ(model.PlotCaption(2), "Plot 2");
  EXPECT_EQ(model.PlotCaption(3), "");
  EXPECT_EQ(model.CurrentPlotNumber(), 1);
}

// Plot 3 goes to position 1, so the old numbers 1, 2, 3 become 2, 3, 1 and the buttons 3, 1, 2, 3
// read 1, 2, 3, 1. A button may be changed only once: replacing one number after another could
// turn 3 into 1 and then that 1 into 2.
TEST_F(PlotTabCommands, OKMovesThePlotAndItsDiagramButtons) {
  MakePlots(3);
  diagram.buttons = {{true, 3}, {true, 1}, {true, 2}, {true, 3}, {false, 1}};
  // The dialog is opened by tab index from 0, while Position counts from 1, so index 2 is Plot 3.
  PlotTabDialogValues values = model.OpenTabDialog(2);
  EXPECT_EQ(values.Caption, "Information for Plot 3");
  EXPECT_EQ(values.Title, "Plot 3");
  EXPECT_EQ(values.PositionMax, 3);
  EXPECT_TRUE(values.PositionEnabled);
  values.Title = "Pressure";
  values.Description = "p in kPa";
  values.Position = 1;
  ASSERT_TRUE(model.TabDialogOK(values));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Pressure", "Plot 1", "Plot 2"}));
  EXPECT_EQ(PlotTabIndex, 0);
  EXPECT_EQ(CurrentPlotNo, 1);
  EXPECT_EQ(WorkingPlot.UserCaption, "Pressure");
  EXPECT_EQ(WorkingPlot.PlotWInfo.Description, "p in kPa");
  EXPECT_EQ(view.caption, "Pressure");
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(diagram.PlotNumbers(), (std::vector<std::int32_t>{1, 2, 3, 1}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(diagram.buttons[i].changes, 1) << "button " << i;
  EXPECT_EQ(diagram.buttons[4].number, 1);
  EXPECT_EQ(diagram.buttons[4].changes, 0) << "not a plot button";
}

// OK shows the animation panel of an animated plot (a panel never placed
// at the plot's top-left corner, kept inside the client area; Loop down
// for a looping plot) and hides it otherwise.
TEST_F(PlotTabCommands, OKShowsOrHidesTheAnimationPanel) {
  MakePlots(1);
  struct Case {
    std::uint8_t animate;
    SmallPoint stored;
    bool shown;
    bool loop;
    SmallPoint at;
  };
  const SmallPoint corner{WorkingPlot.H0, WorkingPlot.VMax};
  for (const Case& c :
       {Case{1, {0, 0}, true, false, corner}, Case{2, {40, 60}, true, true, {40, 60}},
        Case{1, {700, 390}, true, false, {503, 370}}, Case{0, {40, 60}, false, false, {40, 60}}}) {
    // The panel starts in the opposite state, so a command that leaves it alone fails the check.
    view.panelShown = !c.shown;
    WorkingPlot.PlotWInfo.AnimatePanelLeft = c.stored.X;
    WorkingPlot.PlotWInfo.AnimatePanelTop = c.stored.Y;
    view.panel = c.stored;
    PlotTabDialogValues values = model.OpenTabDialog(0);
    values.Animate = c.animate;
    ASSERT_TRUE(model.TabDialogOK(values));
    const std::string what = "Animate " + std::to_string(c.animate);
    EXPECT_EQ(view.panelShown, c.shown) << what;
    EXPECT_EQ(view.loopDown, c.loop) << what;
    EXPECT_EQ(view.panel.X, c.at.X) << what;
    EXPECT_EQ(view.panel.Y, c.at.Y) << what;
    EXPECT_EQ(WorkingPlot.PlotWInfo.AnimatePanelLeft, c.at.X) << what;
  }
}

// Deleting tab 0 of three leaves Plot 2 and the old third, and tab 1 of these two is shown.
// Deleting the only plot empties the list and closes the window once.
TEST_F(PlotTabCommands, DeleteShowsTheNextTabOrClosesTheWindow) {
  MakePlots(3);
  PlotList[2]->UserCaption = "third";
  ASSERT_TRUE(model.TabDialogDelete());
  EXPECT_EQ(PlotTabIndex, 1);
  EXPECT_EQ(WorkingPlot.UserCaption, "third");
  EXPECT_FALSE(DocumentSaved);

  DisposeAll();
  view.closes = 0;
  MakePlots(1);
  ASSERT_TRUE(model.TabDialogDelete());
  EXPECT_TRUE(PlotList.empty());
  EXPECT_EQ(view.closes, 1);
}

TEST_F(PlotTabCommands, ButtonsKeepTheirPlotsAfterAnEarlierPlotIsDeleted) {
  MakePlots(3);
  diagram.buttons = {{true, 2}, {true, 3}};
  ASSERT_TRUE(model.TabDialogDelete());  // the first plot
  EXPECT_EQ(diagram.PlotNumbers(), (std::vector<std::int32_t>{1, 2}));
  // This must change nothing: the delete has already moved the buttons, and a renumbering from
  // stale numbers would move them a second time.
  RenumberPlotButtons();  // as OK in the tab dialog does
  EXPECT_EQ(diagram.PlotNumbers(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(PlotList[1]->PlotWindowNo, 2);
}

TEST_F(PlotTabCommands, DuplicateShowsTheNewLastTab) {
  MakePlots(2);
  ASSERT_TRUE(model.TabDialogDuplicate());
  EXPECT_EQ(Captions().back(), "Plot 1 (copy)");
  EXPECT_EQ(PlotTabIndex, 2);
  EXPECT_EQ(CurrentPlotNo, 3);
}

TEST_F(PlotTabCommands, RemovedPlotsTakeTheirButtons) {
  diagram.buttons = {{true, 1}, {true, 2}, {false, 2}, {true, 3}, {true, 4}};
  // The higher number goes first. Removing 4 shifts no other button, while removing 2 turns the
  // button of plot 3 into one of plot 2; the other way round, plot 4 would already be number 3.
  RemovePlotButtons(4);
  RemovePlotButtons(2);
  EXPECT_EQ(diagram.PlotNumbers(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(diagram.buttons.size(), 3u) << "the other button stays";
}

TEST_F(PlotTabCommands, DroppedTabsMoveTheShownPlot) {
  MakePlots(3);
  model.OnTab = 0;
  ASSERT_TRUE(model.DropTab(0));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Plot 1", "Plot 2", "Plot 3"}))
      << "dropped on itself";
  EXPECT_TRUE(DocumentSaved);
  model.OnTab = 0;
  // OnTab is the tab being dragged and the argument is the tab it is dropped on. Moving 0 to 2
  // brings the other two plots one place forward, and OnTab and PlotTabIndex both follow the moved
  // plot.
  ASSERT_TRUE(model.DropTab(2));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Plot 2", "Plot 3", "Plot 1"}));
  EXPECT_EQ(PlotTabIndex, 2);
  EXPECT_EQ(model.OnTab, 2);
  EXPECT_EQ(PlotList[2]->PlotWindowNo, 3);
}

// "Show Tool Bar" hides a shown tool bar, and shows a hidden one inside
// the client area; without a plot it does nothing.
TEST_F(PlotTabCommands, ShowToolBarTogglesTheToolBarInsideTheClientArea) {
  EXPECT_FALSE(model.ToggleToolBar());
  MakePlots(1);
  view.toolBarVisible = true;
  ASSERT_TRUE(model.ToggleToolBar());
  EXPECT_FALSE(view.toolBarVisible);
  EXPECT_FALSE(DocumentSaved);
  view.toolBar = {900, -20};
  ASSERT_TRUE(model.ToggleToolBar());
  EXPECT_TRUE(view.toolBarVisible);
  // X 900 is held at the client width and Y -20 at 0.
  EXPECT_EQ(view.toolBar.X, view.client.Width);
  EXPECT_EQ(view.toolBar.Y, 0);
}

// The tab information dialog on a plot's tab: its fields come from the plot
// and each result acts through the model; Cancel and Save change nothing.
TEST_F(PlotTabCommands, TabInfoDialogResults) {
  MakePlots(2);
  TabInfo info = OpenPlotTabInfo(model, 1);
  EXPECT_EQ(PlotTabIndex, 1);
  EXPECT_TRUE(info.isPlotWindow);
  EXPECT_EQ(info.HelpTopic, 7);
  EXPECT_EQ(info.Caption, "Information for Plot 2");
  EXPECT_EQ(info.PrintCaption, "Print Description when printing plot");
  EXPECT_EQ(info.Position, 2);
  for (int result : {TabInfoCancel, TabInfoSave}) {
    info.Title = "Ignored";
    EXPECT_FALSE(ApplyPlotTabInfo(model, info, result));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Plot 1", "Plot 2"}));
    EXPECT_TRUE(DocumentSaved);
  }
  info.Title = "Flow";
  info.Color = 0x0000FF;
  info.Position = 1;
  info.Animate = 2;
  info.AInterval = 40;
  ASSERT_TRUE(ApplyPlotTabInfo(model, info, TabInfoOK));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Flow", "Plot 1"}));
  EXPECT_EQ(PlotList[0]->PlotWInfo.TabColor, 0x0000FFu);
  EXPECT_EQ(WorkingPlot.PlotWInfo.Animate, 2) << "the dialog's time sequence is taken back";
  EXPECT_EQ(WorkingPlot.PlotWInfo.AnimateInterval, 40);
  // Opening a tab's dialog also makes that tab the shown one, and Duplicate and Delete act on it.
  // The copy of tab 0 goes to the end; deleting tab 1 then removes Plot 1.
  ASSERT_TRUE(ApplyPlotTabInfo(model, OpenPlotTabInfo(model, 0), TabInfoDuplicate));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Flow", "Plot 1", "Flow (copy)"}));
  ASSERT_TRUE(ApplyPlotTabInfo(model, OpenPlotTabInfo(model, 1), TabInfoDelete));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Flow", "Flow (copy)"}));
}

// Gives the four sides as an array, which gtest can compare and print as one value.
std::array<int, 4> Sides(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// A new plot rectangle (a template's) carries the text items and the
// unlocked objects along, and is stored in the plot's record.
TEST_F(PlotTabCommands, doaResizeMapsTheItems) {
  MakePlots(1);
  WorkingPlot.PlotWInfo.PlotClipRect = {100, 50, 300, 250};
  WorkingPlot.PlotTextList->push_back(std::make_unique<PlotTextRec>());
  PlotTextRec& text = *WorkingPlot.PlotTextList->back();
  text.theRect = {200, 150, 240, 170};
  for (bool locked : {false, true}) {
    WorkingPlot.PlotObjectList->push_back(std::make_unique<PlotObjectRec>());
    PlotObjectRec& box = *WorkingPlot.PlotObjectList->back();
    box.ObjectType = PlotObjecttype::PBox;
    box.theRect = {150, 100, 200, 150};
    box.Locked = locked;
  }
  ASSERT_TRUE(model.doaResize({100, 50, 500, 450}));
  // The plot doubles from 200 to 400 pixels a side with its corner fixed at (100, 50), so left 200
  // becomes 100 + 2 * 100 = 300 and top 150 becomes 50 + 2 * 100 = 250. A text item's right and
  // bottom are set to 999, not scaled.
  EXPECT_EQ(Sides(text.theRect), (std::array<int, 4>{300, 250, 999, 999}));
  EXPECT_EQ(Sides((*WorkingPlot.PlotObjectList)[0]->theRect),
            (std::array<int, 4>{200, 150, 300, 250}));
  EXPECT_EQ(Sides((*WorkingPlot.PlotObjectList)[1]->theRect),
            (std::array<int, 4>{150, 100, 200, 150}));
  EXPECT_EQ(Sides(PlotList[0]->PlotWInfo.PlotClipRect), (std::array<int, 4>{100, 50, 500, 450}));
  EXPECT_EQ(WorkingPlot.HMax, 500);
  EXPECT_FALSE(DocumentSaved);
}

}  // namespace
}  // namespace zol
