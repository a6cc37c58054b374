// Plot buttons and pictures of plots without a display: the plot-access
// tool with "Show Plot Window Button", the picture it makes from the Plot
// window's copy and its refresh, the picture's double click, and the right
// click on a plot button.
#include "windows/diagram/diagram_plot_picture.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/program_flags.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "diagram/button_glyph.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_renderer.h"
#include "tests/support/fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/plot_button.h"
#include "windows/diagram/plot_button_dialog.h"

namespace zol::test {
namespace {

// Draws every plot as the text "EMF <caption> <n>", n counting the pictures.
struct CaptionRenderer : PlotPictureRenderer {
  // Raised with each picture, so the number in the text tells a newly drawn picture from an old
  // one that was kept.
  int drawn = 0;
  bool Available() override { return true; }
  std::string Drawing(PictureKind, int, int, double, const std::string& title,
                      const std::string&) override {
    return "EMF " + title + " " + std::to_string(++drawn);
  }
};

// Stands in for the user: counts the call, works the dialog through steps, then closes it with
// result. An empty steps accepts the dialog as it was filled.
struct AnsweringPlotDialogs : PlotButtonDialogs {
  std::function<void(TDiagPlotButtonDlg&)> steps;
  int result = ButtonDialogOK;
  int shown = 0;
  int ShowPlotButtonDialog(TDiagPlotButtonDlg& dialog) override {
    ++shown;
    if (steps) steps(dialog);
    // OK passes through the dialog's own check first. If that refuses, 0 is returned, which the
    // caller takes as no change, where a person would still see the dialog open. Other results,
    // such as delete, skip the check.
    if (result == ButtonDialogOK && !dialog.OKBtnClick()) return 0;
    return result;
  }
};

// An absent picture becomes "none", so a failed comparison prints something readable.
std::string Text(const std::optional<std::vector<std::uint8_t>>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : "none";
}

std::array<int, 4> Corners(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

class DiagramPlotPictureTest : public DiagramFixture {
 protected:
  CaptionRenderer renderer;
  AnsweringPlotDialogs dialogs;

  void SetUp() override {
    DiagramFixture::SetUp();
    // The renderer and the dialogs are registered by address, and TearDown sets both back to null
    // before these members are destroyed.
    PlotPictureRenderers().Set(&renderer);
    PlotButtonDialogRunners().Set(&dialogs);
    DisposeAll();
  }
  void TearDown() override {
    PlotPictureRenderers().Set(nullptr);
    PlotButtonDialogRunners().Set(nullptr);
    DisposeAll();
    DiagramFixture::TearDown();
  }
  // Two plots, "Pressure" 400 by 300 and "Flow" 200 by 100, the second
  // shown.
  void MakePlots() {
    for (const auto& [caption, width, height] :
         {std::tuple{"Pressure", 400, 300}, std::tuple{"Flow", 200, 100}}) {
      MultiplePlotRec& plot = *CreateMPRPtr();
      plot.UserCaption = caption;
      plot.H0 = 50;
      // For "Pressure" the limits are 450 and 320. The dialog has to show 400 by 300, so the
      // starting offsets of 50 and 20 prove that a difference is taken and not the limit itself.
      plot.HMax = static_cast<SmallInt>(50 + width);
      plot.VMax = 20;
      plot.V0 = static_cast<SmallInt>(20 + height);
    }
    // Tabs count from 0, so 1 is "Flow"; the call after it makes that plot the working one. A
    // button's Tag and a picture's DiagPlotWindowNo count from 1.
    PlotTabIndex = 1;
    PlotTabControlChange();
  }
  DiagramButtonRec& PlotButton(std::int32_t plotNo, const std::string& caption) {
    DiagramButtonRec& button = AddButtonItem(TButtonType::PlotBButton, 30, 40, 20, 25);
    button.Caption = caption;
    button.Tag = plotNo;
    button.ShowsGlyph = true;
    return button;
  }
};

TEST_F(DiagramPlotPictureTest, WithoutPlotsTheToolAndTheRightClickDoNothing) {
  EXPECT_FALSE(PlotButtonClick(model, Main()));
  DiagramButtonRec& button = PlotButton(1, "Show");
  model.ButtonRightButtonDown(Main(), button);
  // The button exists, but with no plot to choose from its dialog must not open; the list still
  // holds just the button added here.
  EXPECT_EQ(0, dialogs.shown);
  EXPECT_EQ(1u, Diagram.ButtonList.size());
}

TEST_F(DiagramPlotPictureTest, NewButtonDialogOffersALinkButton) {
  MakePlots();
  TDiagPlotButtonDlg dialog;
  dialog.FormActivate();
  EXPECT_EQ((std::vector<std::string>{"1. Pressure", "2. Flow"}), dialog.PlotNameList);
  // The index counts from 0, while the names shown count from 1.
  EXPECT_EQ(0, dialog.PlotNameIndex);
  EXPECT_EQ("Show plot", dialog.Edit1);
  EXPECT_FALSE(dialog.DeleteVisible);
  EXPECT_TRUE(dialog.doLinkRB);
  EXPECT_TRUE(dialog.KindEnabled);
  EXPECT_TRUE(dialog.ButtonGroupVisible);
  EXPECT_FALSE(dialog.PlotGroupVisible);

  // The picture takes the plot's size, the button 75 by 25.
  dialog.showPlotRBClick();
  EXPECT_EQ("400", dialog.WidthE);
  EXPECT_EQ("300", dialog.HeightE);
  // In picture mode the size follows the plot chosen, so 400 by 300 gives way to 200 by 100. Going
  // back to the link button brings back 75 by 25.
  dialog.PlotNameListChange(1);
  EXPECT_EQ("200", dialog.WidthE);
  EXPECT_EQ("100", dialog.HeightE);
  EXPECT_FALSE(dialog.ButtonGroupVisible);
  EXPECT_TRUE(dialog.PlotGroupVisible);
  dialog.doLinkRBClick();
  EXPECT_EQ("75", dialog.WidthE);
  EXPECT_EQ("25", dialog.HeightE);
}

TEST_F(DiagramPlotPictureTest, ToolMakesAButtonWidenedToItsCaption) {
  MakePlots();
  dialogs.steps = [](TDiagPlotButtonDlg& dialog) {
    dialog.PlotNameListChange(1);
    dialog.Edit1 = "Show the flow plot";
  };
  ASSERT_TRUE(PlotButtonClick(model, Main()));
  ASSERT_EQ(1u, Diagram.ButtonList.size());
  const DiagramButtonRec& button = *Diagram.ButtonList[0];
  EXPECT_EQ(TButtonType::PlotBButton, button.ButtonType);
  // List index 1 is stored as plot number 2.
  EXPECT_EQ(2, button.Tag);
  EXPECT_EQ("Show the flow plot", button.Caption);
  EXPECT_EQ(10, button.HoldLeft);
  EXPECT_EQ(25, button.Height);
  // Compared with the measuring function and not with a fixed number, because the width depends on
  // the window's text metrics.
  EXPECT_EQ(SizeButtonCaption(model.Metrics(Main()), button.Caption, true), button.Width);
  EXPECT_EQ((StandardPicture{StandardPictureKind::Plot, 0}), StandardPictureOf(button));
  EXPECT_FALSE(DocumentSaved);

  // A picture face keeps the width typed, though its caption, the file's
  // path, needs more, and the right click does not widen it either.
  const std::string picture = FixturePath("button_pictures/red_blue_40x20.bmp");
  dialogs.steps = [&](TDiagPlotButtonDlg& dialog) {
    // The file name has to be queued before the picture choice on the next line, which takes it as
    // the answer to its question for a file. The size is typed after that choice, so the choice
    // cannot overwrite it.
    FakeUI().chosenFiles.push_back(picture);
    dialog.GlyphIndBChange(2);
    dialog.WidthE = "20";
    dialog.HeightE = "20";
  };
  ASSERT_TRUE(PlotButtonClick(model, Main()));
  // New buttons are appended, so the second one is at the back.
  DiagramButtonRec& pictured = *Diagram.ButtonList.back();
  EXPECT_EQ(20, pictured.Width);
  ASSERT_NE(nullptr, pictured.Glyph);
  EXPECT_EQ(20, pictured.Glyph->Width);
  std::string shownWidth;
  // Replaces the earlier steps, which would type 20 again and so hide a widening. The width is
  // copied out because the dialog is not reachable after the call.
  dialogs.steps = [&](TDiagPlotButtonDlg& dialog) { shownWidth = dialog.WidthE; };
  model.ButtonRightButtonDown(Main(), pictured);
  EXPECT_EQ("20", shownWidth);
  EXPECT_EQ(20, pictured.Width);
}

TEST_F(DiagramPlotPictureTest, ToolMakesAPictureOfThePlotAndShowsTheTabBefore) {
  MakePlots();
  dialogs.steps = [](TDiagPlotButtonDlg& dialog) {
    // Switching to picture mode comes first, so that choosing the plot next fills in its 200 by
    // 100.
    dialog.showPlotRBClick();
    dialog.PlotNameListChange(1);
    dialog.LeftE = "30";
    dialog.TopE = "40";
    dialog.MaintainAspectCB = true;
    // A name and the hide box are filled in on purpose: for a picture neither may lead to
    // variables, so HideVarNo and VarNo stay zero below.
    dialog.NameEdit = "Valve";
    dialog.HideB = true;
  };
  ASSERT_TRUE(PlotButtonClick(model, Main()));
  EXPECT_TRUE(Diagram.ButtonList.empty());
  ASSERT_EQ(1u, DiagramObjects.ObjectList.size());
  const PlotObjectRec& picture = *DiagramObjects.ObjectList[0];
  EXPECT_EQ(PlotObjecttype::PMeta, picture.ObjectType);
  // Left and top as typed, plus the plot's size: 30 + 200 = 230 and 40 + 100 = 140. The aspect
  // ratio is height over width, 100 / 200.
  EXPECT_EQ((std::array{30, 40, 230, 140}), Corners(picture.theRect));
  EXPECT_EQ(Corners(picture.theRect), Corners(picture.myCopyRect));
  EXPECT_FLOAT_EQ(0.5f, picture.AspectRatio);
  EXPECT_EQ(2, picture.DiagPlotWindowNo);
  EXPECT_TRUE(picture.SingleArrow);
  EXPECT_EQ(0, picture.HideVarNo);
  EXPECT_EQ(decltype(picture.VarNo){}, picture.VarNo);
  EXPECT_FALSE(picture.Hide);
  EXPECT_EQ("EMF Flow 1", Text(picture.aMeta));
  EXPECT_EQ(static_cast<std::int32_t>(picture.aMeta->size()), picture.aMetaSize);
  EXPECT_EQ(1, PlotTabIndex);
  EXPECT_EQ("Flow", WorkingPlot.UserCaption);

  // Drawn again from the plot, as the Plot window shows it then.
  PlotTabIndex = 0;
  PlotTabControlChange();
  // "Pressure" is on show now, yet the picture belongs to plot 2. The refresh must draw "Flow" and
  // then leave the tab and the working plot as they were.
  model.UpdateDiagPlots();
  EXPECT_EQ("EMF Flow 2", Text(picture.aMeta));
  EXPECT_EQ(0, PlotTabIndex);
  EXPECT_EQ("Pressure", WorkingPlot.UserCaption);
}

TEST_F(DiagramPlotPictureTest, DoubleClickEditsThePictureKeepingItsAspect) {
  MakePlots();
  TDiagPlotButtonDlg made;
  made.isButton = false;
  made.PlotWindowNo = 2;
  made.LB = 30;
  made.TB = 40;
  made.WB = 200;
  made.HB = 100;
  made.MaintainAspect = true;
  // Makes the picture straight from the dialog's fields, without showing the dialog. This uses up
  // drawing number 1.
  AddPlotPicture(Main(), made);
  dialogs.steps = [](TDiagPlotButtonDlg& dialog) {
    EXPECT_TRUE(dialog.showPlotRB);
    EXPECT_FALSE(dialog.KindEnabled);
    EXPECT_TRUE(dialog.DeleteVisible);
    EXPECT_TRUE(dialog.MaintainAspectCB);
    EXPECT_EQ(1, dialog.PlotNameIndex);
    dialog.WidthE = "300";
    // Leaving the width box applies the kept aspect: 300 * 100 / 200 = 150.
    dialog.WidthEExit();
    EXPECT_EQ("150", dialog.HeightE);
    dialog.HeightE = "x";
    // With "x" as height there is nothing to calculate from, so the width must stay 300. A number
    // is put back afterwards, as OK would otherwise be refused.
    dialog.HeightEExit();
    EXPECT_EQ("300", dialog.WidthE);
    dialog.HeightE = "150";
  };
  // The point 100,80 lies inside the picture, which spans 30 to 230 across and 40 to 140 down.
  model.DoubleClick(Main(), {}, 100, 80);
  ASSERT_EQ(1, dialogs.shown);
  const PlotObjectRec& picture = *DiagramObjects.ObjectList[0];
  EXPECT_EQ((std::array{30, 40, 330, 190}), Corners(picture.theRect));
  // Number 2 shows that accepting the dialog drew the picture again for its new size.
  EXPECT_EQ("EMF Flow 2", Text(picture.aMeta));

  // Delete is a change to save, and Undo brings the picture back.
  dialogs.steps = nullptr;
  dialogs.result = TDiagPlotButtonDlg::DeleteResult;
  // Set to true first, so that false afterwards can only come from the delete.
  DocumentSaved = true;
  model.DoubleClick(Main(), {}, 100, 80);
  EXPECT_TRUE(DiagramObjects.ObjectList.empty());
  EXPECT_FALSE(DocumentSaved);
  model.RestoreBackup(Main());
  ASSERT_EQ(1u, DiagramObjects.ObjectList.size());
  EXPECT_EQ(2, DiagramObjects.ObjectList[0]->DiagPlotWindowNo);
}

TEST_F(DiagramPlotPictureTest, RightClickEditsAPlotButton) {
  MakePlots();
  DiagramButtonRec& button = PlotButton(1, "Pressure plot");
  // Measured before the right click, since the steps change the caption to "Flow".
  const std::int32_t wanted = SizeButtonCaption(model.Metrics(Main()), "Pressure plot", true);
  dialogs.steps = [&](TDiagPlotButtonDlg& dialog) {
    // Filled from the button, widened to its caption first.
    EXPECT_EQ("Pressure plot", dialog.Edit1);
    EXPECT_EQ(std::to_string(wanted), dialog.WidthE);
    EXPECT_EQ("30", dialog.LeftE);
    EXPECT_EQ(StandardGlyph, dialog.GlyphIndB);
    EXPECT_TRUE(dialog.doLinkRB);
    EXPECT_FALSE(dialog.KindEnabled);
    EXPECT_TRUE(dialog.DeleteVisible);
    dialog.PlotNameListChange(1);
    dialog.Edit1 = "Flow";
    dialog.TopE = "60";
    // The index goes to the end of the variable's name: "Valve[2]" gives "Valve.left[2]" for the
    // left position.
    dialog.NameEdit = "Valve[2]";
    dialog.GlyphIndBChange(PlainGlyph);
  };
  model.ButtonRightButtonDown(Main(), button);
  EXPECT_EQ(2, button.Tag);
  EXPECT_EQ("Flow", button.Caption);
  EXPECT_EQ(60, button.HoldTop);
  EXPECT_FALSE(StandardPictureOf(button).has_value());
  // Stops the test if no variable was made, because the next line uses the number as an index.
  ASSERT_GT(button.VarNo[0], 0);
  EXPECT_EQ("Valve.left[2]", MainBlock->Variable[button.VarNo[0]]->Name);

  // A box without a whole number keeps the dialog open.
  dialogs.steps = [](TDiagPlotButtonDlg& dialog) {
    LastBeepTime = TickCount() + 5000;
    dialog.LeftE = "abc";
  };
  // Earlier steps may have made sounds, so the count is taken here and exactly one more is
  // expected. The refused OK returns 0, and the button keeps its left position of 30.
  const std::size_t sounds = FakeUI().sounds.size();
  model.ButtonRightButtonDown(Main(), button);
  EXPECT_EQ(sounds + 1, FakeUI().sounds.size());
  EXPECT_EQ(30, button.HoldLeft);

  dialogs.steps = nullptr;
  dialogs.result = TDiagPlotButtonDlg::DeleteResult;
  // The button is removed by this call, so its reference must not be used afterwards; only the
  // list is checked.
  model.ButtonRightButtonDown(Main(), button);
  EXPECT_TRUE(Diagram.ButtonList.empty());
}

}  // namespace
}  // namespace zol::test
