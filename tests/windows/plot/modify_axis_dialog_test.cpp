/*
 * Runs the axis dialog without a window: a plot is built in the global WorkingPlot, a
 * ModifyAxisForm is opened on an axis number, its controls are set and its handlers are called
 * directly. FormActivate loads the controls from the plot, so the axis is chosen before it and
 * edits come after it. OKBtnClick stores the edits or refuses one and stays open; CancelBtnClick
 * puts the plot back. Axis numbers are 0 upper X, 1 lower X, 2 left Y and 3 right Y, while a
 * curve's own arrays use 1 for X and 2 for Y.
 */
#include "windows/plot/modify_axis_dialog.h"

#include <gtest/gtest.h>

#include "compiler/solve_command.h"
#include "core/equations_text.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "plot/plot_list.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/recording_plot_view.h"
#include "tests/plot/axis_plot_fixture.h"

namespace zol {
namespace test {
extern RecordingUserInterface* CurrentFakeUI;
}
namespace {

class ModifyAxisTest : public ::testing::Test {
 protected:
  void SetUp() override { test::MakeAxisPlot(); }
  static PlotInfoRec& first() { return *WorkingPlot.PlotWInfo.FirstPlotInfo; }
  // Needs a plot of at least two curves. Both accessors walk the current list on each call, so
  // they still fit after MakeAxisPlot has built a new plot, where a reference taken earlier may
  // not.
  static PlotInfoRec& second() { return *first().next; }
  // The number of sounds so far; the next one may sound at once.
  static std::size_t Sounds() {
    // Moves the last beep 5000 ticks into the past, so a sound made right after this call is not
    // held back for following another too closely. Reading the count therefore has a side effect.
    LastBeepTime = TickCount() - 5000;
    return test::CurrentFakeUI->sounds.size();
  }
  test::RecordingPlotView view;
};

TEST_F(ModifyAxisTest, OpeningLoadsTheAxis) {
  // The caption is cut at 96 characters: the prefix "Modify Axis for " takes 16, which leaves room
  // for 80 of the 120 letters.
  WorkingPlot.UserCaption = std::string(120, 'c');
  first().MajorTicks[1] = 4;
  // With no stored interval the dialog derives one from the major ticks: the range 0 to 10 over 4
  // ticks gives the 2.5 expected below.
  first().Interval[1] = 0;
  ModifyAxisForm form;
  form.AxisNo = 1;
  form.FormActivate();
  EXPECT_EQ(form.Caption, ("Modify Axis for " + std::string(120, 'c')).substr(0, 96));
  EXPECT_EQ(WorkingPlot.UndoType, UPlotText | UPlotObjects | UPlotPlots);
  EXPECT_EQ(form.MinVE.Text, "0");
  EXPECT_EQ(form.MaxVE.Text, "10");
  EXPECT_EQ(form.IntervalV.Text, "2.5");
  EXPECT_FALSE(form.AxisRadio[3].Enabled) << "no curve on the right axis";
  EXPECT_FALSE(form.AxisRadio[0].Enabled);

  // Without ticks either, the range is split in five: 10 / 5 = 2.
  first().MajorTicks[1] = 0;
  first().GridLines[1] = true;
  // The sign carries the meaning of the count: negative is grid lines per division, positive is
  // minor ticks. The edit shows 3 without the sign, and the label and GridsorTicks tell which kind
  // it is.
  first().MinorTicks[1] = -3;
  form.SetDefaults();
  EXPECT_EQ(form.IntervalV.Text, "2") << "five intervals when none are stored";
  EXPECT_EQ(form.GridsorTicksC.Text, "# Grids/Division");
  EXPECT_EQ(form.MinorTicksV.Text, "3");
  EXPECT_FALSE(form.GridsorTicks);

  // The radio buttons for axes 3 and 0 follow the curves: one is enabled once a curve has YScale 2
  // or XScale 2. This line and the next change the same curve.
  second().YScale = 2;
  WorkingPlot.PlotWInfo.FirstPlotInfo->next->XScale = 2;
  ModifyAxisForm both;
  both.FormActivate();
  EXPECT_TRUE(both.AxisRadio[3].Enabled);
  EXPECT_TRUE(both.AxisRadio[0].Enabled);

  EXPECT_TRUE(ModifyAxesAvailable());
  first().PlotType = PlotTypeInd::Plot3D;
  EXPECT_FALSE(ModifyAxesAvailable()) << "a 3-D plot has no axes to modify";

  first().PlotType = PlotTypeInd::BandedPlot;
  ModifyAxisForm banded;
  banded.FormActivate();
  for (const AxisDialogControl* c : {&banded.LinearBox, &banded.LogBox, &banded.GridBox,
                                     &banded.ZeroBox, &banded.GridsorTicksC, &banded.MinorTicksV})
    EXPECT_FALSE(c->Visible);
}

TEST_F(ModifyAxisTest, PolarPlotsOfferTheirTwoAxes) {
  first().PlotType = PlotTypeInd::PolarPlot;
  first().MajorTicks[1] = 12;
  ModifyAxisForm form;
  // Axis 1 is asked for on purpose, to show that FormActivate overrides the choice on a polar
  // plot.
  form.AxisNo = 1;
  form.FormActivate();
  EXPECT_EQ(form.AxisNo, 2) << "a polar plot opens on its radial axis";
  EXPECT_EQ(form.AxisRadio[1].Text, "Circumferential");
  EXPECT_EQ(form.AxisRadio[2].Text, "Radial");
  EXPECT_EQ(form.LinearBox.Text, "Deg");
  EXPECT_FALSE(form.MinVE.Enabled);
  form.XaxisClick();
  EXPECT_EQ(form.AxisNo, 1);
  EXPECT_EQ(form.MaxVE.Text, "360");
  EXPECT_FALSE(form.MaxVE.Enabled);
  EXPECT_TRUE(form.SpinSegments.Visible);
  EXPECT_EQ(form.SpinSegments.Value, 12);
  // On the circumferential axis the linear and log choices stand for degrees and radians. The full
  // circle then reads "2p" instead of 360, and the Symbol font draws the p as the Greek letter pi.
  form.ChooseLog();
  EXPECT_EQ(form.MaxVE.Text, "2p");
  EXPECT_TRUE(form.MaxVESymbolFont);
  // Both check boxes share the one field ZeroLine[1], which holds 3 when both are on.
  form.ZeroBox.Checked = form.ClockwiseCB.Checked = true;
  form.SpinSegments.Value = 8;
  form.OKBtnClick();
  EXPECT_EQ(first().ZeroLine[1], 3);
  EXPECT_EQ(first().LogLinear[1], 1) << "radians";
  EXPECT_EQ(first().MajorTicks[1], 8);
}

// Each entry applied on its own: the edit refused (with the error sound, the
// dialog kept open) or the field it stores.
TEST_F(ModifyAxisTest, ApplyRefusesBadEntriesAndKeepsWhatCameBefore) {
  struct Case {
    const char* what;
    void (*enter)(ModifyAxisForm&);
    AxisDialogControl ModifyAxisForm::*refused;  // nullptr: accepted
  };
  // The entries are made on a left Y axis of 0 to 100. An interval of 0.001 would give 100 / 0.001
  // = 100000 divisions, and 40000 is also above 32767, the largest signed 16-bit value. A minimum
  // equal to the maximum is reported on the maximum's edit, not on the one typed into.
  const Case cases[] = {
      {"interval equal to the range", [](ModifyAxisForm& f) { f.IntervalV.Text = "100"; },
       &ModifyAxisForm::IntervalV},
      {"minimum not below the maximum",
       [](ModifyAxisForm& f) { ModifyAxisForm::TypeText(f.MinVE, "100"); }, &ModifyAxisForm::MaxVE},
      {"minor ticks -1", [](ModifyAxisForm& f) { f.MinorTicksV.Text = "-1"; },
       &ModifyAxisForm::MinorTicksV},
      {"minor ticks x", [](ModifyAxisForm& f) { f.MinorTicksV.Text = "x"; },
       &ModifyAxisForm::MinorTicksV},
      {"size 0", [](ModifyAxisForm& f) { f.SizeV.Text = "0"; }, &ModifyAxisForm::SizeV},
      // Counts beyond 16 bits are refused, not wrapped.
      {"100000 intervals", [](ModifyAxisForm& f) { f.IntervalV.Text = "0.001"; },
       &ModifyAxisForm::IntervalV},
      {"minor ticks 40000", [](ModifyAxisForm& f) { f.MinorTicksV.Text = "40000"; },
       &ModifyAxisForm::MinorTicksV},
      {"size 70000", [](ModifyAxisForm& f) { f.SizeV.Text = "70000"; }, &ModifyAxisForm::SizeV},
      {"empty minimum", [](ModifyAxisForm& f) { ModifyAxisForm::TypeText(f.MinVE, ""); },
       &ModifyAxisForm::MinVE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new plot for each case, because a refused OK still leaves the settings applied before the
    // refusal in the working plot.
    test::MakeAxisPlot();
    ModifyAxisForm form;
    form.AxisNo = 2;
    form.FormActivate();
    ModifyAxisForm::TypeText(form.MaxVE, "100");
    form.ChooseLinear();
    c.enter(form);
    // Counted after the dialog is open and the entry made, so the one additional sound can come
    // from OKBtnClick alone.
    const std::size_t sounds = Sounds();
    form.OKBtnClick();
    EXPECT_EQ(form.Refused, &(form.*c.refused));
    EXPECT_EQ(form.ModalResult, ModifyAxisForm::Result::None);
    EXPECT_EQ(Sounds(), sounds + 1);
    EXPECT_EQ(first().LogLinear[2], 0) << "applied before the refusal";
  }

  test::MakeAxisPlot();
  ModifyAxisForm log;
  log.AxisNo = 2;
  log.FormActivate();
  log.ChooseLog();
  // Zero has no logarithm. On a log axis the entry is not refused but replaced by 0.001, and the
  // dialog closes normally.
  ModifyAxisForm::TypeText(log.MinVE, "0");
  log.OKBtnClick();
  EXPECT_EQ(log.ModalResult, ModifyAxisForm::Result::OK);
  EXPECT_EQ(first().MinV[2], 0.001L);
}

TEST_F(ModifyAxisTest, NamesOfVariablesSupplyLimits) {
  EquationsText = "x = 1";
  ASSERT_TRUE(SolveCommand());
  ModifyAxisForm form;
  form.AxisNo = 2;
  form.FormActivate();
  ModifyAxisForm::TypeText(form.MaxVE, "ymax");
  // Queues the reply to the question that OK raises for an unknown name. Answering No refuses the
  // edit and leaves the limit's link at 0, so no variable is tied to the axis.
  test::CurrentFakeUI->answers = {mrNo};
  form.OKBtnClick();
  ASSERT_EQ(test::CurrentFakeUI->alerts.size(), 1u);
  EXPECT_EQ(test::CurrentFakeUI->alerts[0].text,
            "Variable ymax does not exist.  Do you want to allocate variable ymax to be the "
            "maximum for this scale?  (If so, be sure to set ymax to a value in the Equations "
            "window.)");
  EXPECT_EQ(test::CurrentFakeUI->alerts[0].icon, AlertIcon::Warning);
  EXPECT_EQ(form.Refused, &form.MaxVE);
  EXPECT_EQ(WorkingPlot.PlotWInfo.MinMaxVarNo[7], 0);

  // The same form is used again: the refusal left it open with "ymax" still in the edit, so a
  // second OK asks again and this time allocates the variable.
  test::CurrentFakeUI->answers = {mrYes};
  form.OKBtnClick();
  EXPECT_EQ(form.ModalResult, ModifyAxisForm::Result::OK);
  const SmallInt n = WorkingPlot.PlotWInfo.MinMaxVarNo[7];
  ASSERT_GT(n, 0) << "slot 8: the left Y maximum";
  // A newly allocated variable holds -9999 until the equations set it. The next dialog therefore
  // shows a number instead of the name, and the name appears once ymax = 50 has been solved.
  EXPECT_EQ(MainBlock->Variable[n]->Value, -9999);
  ModifyAxisForm unsolved;
  unsolved.AxisNo = 2;
  unsolved.FormActivate();
  EXPECT_NE(unsolved.MaxVE.Text, "ymax") << "shown as the number until the model sets it";
  unsolved.CancelBtnClick();

  EquationsText = "x = 1\r\nymax = 50";
  ASSERT_TRUE(SolveCommand());
  ModifyAxisForm solved;
  solved.AxisNo = 2;
  solved.FormActivate();
  EXPECT_EQ(solved.MaxVE.Text, "ymax");
  EXPECT_FALSE(solved.AutoRescaleCB.Checked);
  EXPECT_FALSE(solved.AutoRescaleCB.Enabled);

  ModifyAxisForm upper;
  second().XScale = 2;
  upper.AxisNo = 0;
  upper.FormActivate();
  ModifyAxisForm::TypeText(upper.MaxVE, "xmax");
  upper.OKBtnClick();
  EXPECT_EQ(upper.Refused, &upper.MaxVE) << "the upper X axis takes numbers only";
}

TEST_F(ModifyAxisTest, GridsPerDivisionAndFonts) {
  // Four different angles show which entries OK writes. Only index 2, the edited axis, may change,
  // although SameFontCB spreads font, size, style and colour to all four axes.
  WorkingPlot.PlotWInfo.Angle = {10, 20, 30, 40};
  ModifyAxisForm form;
  form.AxisNo = 2;
  form.FormActivate();
  form.SetGridLines(true);
  // Switches the count from ticks to grids per division, so the 4 entered next is stored as -4.
  // The second form at the end reads that back as 4 with the grids label.
  form.GridsorTicksCClick();
  form.MinorTicksV.Text = "4";
  form.SFontBox.Value = 2;
  form.SizeV.Text = "12";
  form.BoldBox.Checked = true;
  form.ColorBox.Value = 3;
  form.OrientationEdit.Value = 60;
  form.SameFontCB.Checked = true;
  form.OKBtnClick();
  EXPECT_EQ(first().MinorTicks[2], -4);
  const PlotWInfoRec& info = WorkingPlot.PlotWInfo;
  for (int a = 0; a < 4; ++a) {
    EXPECT_EQ(info.AxisFontNo[a], 2);
    EXPECT_EQ(info.AxisSizeNo[a], 12);
    EXPECT_EQ(info.AxisStyleNo[a], 1);
    EXPECT_EQ(info.AxisColorNo[a], 3);
  }
  EXPECT_EQ(info.Angle, (std::array<SmallInt, 4>{10, 20, 60, 40})) << "the angle is not copied";
  ModifyAxisForm again;
  again.AxisNo = 2;
  again.FormActivate();
  EXPECT_EQ(again.MinorTicksV.Text, "4");
  EXPECT_EQ(again.GridsorTicksC.Text, "# Grids/Division");
}

// Which curves take the edited axis, by axis.
TEST_F(ModifyAxisTest, EditedAxesPropagateToTheirCurves) {
  struct Case {
    int axisNo;
    SmallInt xScale2, xScale3, yScale2, yScale3;
    bool sameScale;
    Extended max2, max3;  // the edited coordinate's maximum afterwards
  };
  // Curves take an edit when they lie on the edited axis. In the third case curve 2 on the left Y
  // axis gets 50, while curve 3 on the right one keeps 100. In the last case curve 3 is on the
  // right axis too, but follows because the form finds SameScale.
  const Case cases[] = {
      {1, 1, 1, 1, 1, false, 50, 50},  {1, 2, 2, 1, 1, false, 10, 10},
      {2, 1, 1, 1, 2, false, 50, 100}, {3, 1, 1, 2, 2, false, 50, 50},
      {2, 1, 1, 1, 2, true, 50, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.axisNo << (c.sameScale ? " same" : ""));
    test::MakeAxisPlot(3);
    PlotInfoRec& b = second();
    PlotInfoRec& d = *b.next;
    b.XScale = c.xScale2;
    d.XScale = c.xScale3;
    b.YScale = c.yScale2;
    d.YScale = c.yScale3;
    // What makes SameScale true here: the right axis shows no numbers and its limits equal those
    // of the left axis, so the two act as one scale.
    if (c.sameScale) {
      d.Style[2] = NoShow;
      d.MinV[2] = first().MinV[2];
      d.MaxV[2] = first().MaxV[2];
    }
    const int coord = c.axisNo <= 1 ? 1 : 2;
    ModifyAxisForm form;
    form.AxisNo = c.axisNo;
    form.FormActivate();
    ASSERT_EQ(form.SameScale, c.sameScale);
    ModifyAxisForm::TypeText(form.MaxVE, "50");
    form.IntervalV.Text = "10";
    form.OKBtnClick();
    ASSERT_EQ(form.ModalResult, ModifyAxisForm::Result::OK);
    // Axis 3 belongs to curves 2 and 3 in that case, so the first curve's maximum is not expected
    // to change.
    if (c.axisNo != 3) {
      EXPECT_EQ(first().MaxV[coord], 50);
    }
    EXPECT_EQ(b.MaxV[coord], c.max2);
    EXPECT_EQ(d.MaxV[coord], c.max3);
  }
}

TEST_F(ModifyAxisTest, CancelRestoresEverythingTheDialogChanged) {
  SmallInt& maxLink = WorkingPlot.PlotWInfo.MinMaxVarNo[4];
  // Cleared before the snapshot below, so that the comparison of the links at the end expects 0
  // here.
  maxLink = 0;
  const PlotInfoRec before = first();
  const PlotWInfoRec settings = WorkingPlot.PlotWInfo;
  ModifyAxisForm form;
  form.AxisNo = 1;
  form.FormActivate();
  ModifyAxisForm::TypeText(form.MaxVE, "20");
  form.IntervalV.Text = "4";
  form.ChooseLog();
  form.SetGridLines(true);
  form.SpinScale.Value = 3;
  form.ReverseCB.Checked = true;
  form.E1Click();
  form.SFontBox.Value = 3;
  form.OrientationEdit.Value = 80;
  // Switching axes applies the pending X edits to the working plot, and XaxisClick below does the
  // same for Y. Cancel thus has to undo two axes, not just the controls on show.
  form.YAxis1Click();
  ASSERT_EQ(form.AxisNo, 2);
  ModifyAxisForm::TypeText(form.MinVE, "-5");
  form.IntervalV.Text = "15";
  form.XaxisClick();
  ASSERT_EQ(first().LogLinear[1], 1);
  ASSERT_EQ(first().MinV[2], -5);
  const int repaints = view.repaints;
  form.CancelBtnClick();
  EXPECT_EQ(first().MinV, before.MinV);
  EXPECT_EQ(first().MaxV, before.MaxV);
  EXPECT_EQ(first().LogLinear, before.LogLinear);
  EXPECT_EQ(first().GridLines, before.GridLines);
  EXPECT_EQ(first().Interval, before.Interval);
  EXPECT_EQ(first().MajorTicks, before.MajorTicks);
  EXPECT_EQ(first().Style, before.Style);
  const PlotWInfoRec& info = WorkingPlot.PlotWInfo;
  EXPECT_EQ(info.ScaleAxisBy, settings.ScaleAxisBy);
  EXPECT_EQ(info.ReverseScale, settings.ReverseScale);
  EXPECT_EQ(info.AxisFontNo, settings.AxisFontNo);
  EXPECT_EQ(info.Angle, settings.Angle);
  EXPECT_EQ(info.MinMaxVarNo, settings.MinMaxVarNo);
  EXPECT_EQ(WorkingPlot.UndoType, 0);
  EXPECT_GT(view.repaints, repaints);
  EXPECT_EQ(form.ModalResult, ModifyAxisForm::Result::Cancel);
}

TEST_F(ModifyAxisTest, OKMapsItemsStoresAndRecordsItsLine) {
  WorkingPlot.UserCaption = "Plot 1";
  WorkingPlot.PlotTextList->push_back(std::make_unique<PlotTextRec>());
  PlotTextRec& item = *WorkingPlot.PlotTextList->back();
  // Value 50 is a quarter of the way up 0 to 200 and half way up 0 to 100. On an axis 300 pixels
  // high that is a move of 75 pixels, from Top 275 to 200.
  item.theRect = {200, 275, 240, 295};  // the value 50 of 0..200 on Y
  first().MaxV[2] = 200;
  WorkingPlot.PlotWInfo.AxisSizeNo[2] = 10;
  WorkingPlot.PlotWInfo.AxisColorNo[2] = 0;
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  std::vector<std::string>& lines = recorded.lines;
  ModifyAxisForm form;
  form.AxisNo = 2;
  form.FormActivate();
  form.XaxisClick();
  form.YAxis1Click();
  EXPECT_TRUE(lines.empty()) << "an axis switch records nothing";
  ModifyAxisForm::TypeText(form.MinVE, "0");
  ModifyAxisForm::TypeText(form.MaxVE, "100");
  form.IntervalV.Text = "20";
  form.BoldBox.Checked = true;
  form.ChooseLinear();
  form.SetGridLines(true);
  form.F1Click();
  form.N01Click(1);
  const int repaints = view.repaints;
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, ModifyAxisForm::Result::OK);
  EXPECT_EQ(lines, std::vector<std::string>{"ModifyAxis Y Name='Plot 1' Min=0 Max=100 Int=20 "
                                            "Size=10 Style=Bold Color=Black Linear Grids=ON "
                                            "Format=F1"});
  EXPECT_EQ(item.theRect.Top, 200) << "the item keeps its value";
  EXPECT_EQ(PlotList[0]->PlotWInfo.AxisStyleNo[2], 1) << "the plot is stored";
  EXPECT_GT(view.repaints, repaints);

  lines.clear();
  second().XScale = 2;
  ModifyAxisForm upper;
  upper.AxisNo = 0;
  upper.FormActivate();
  upper.OKBtnClick();
  EXPECT_EQ(upper.ModalResult, ModifyAxisForm::Result::OK);
  EXPECT_TRUE(lines.empty()) << "the upper X axis has no macro word";
  // The flag is global, so it is cleared here to keep later tests from recording macro lines.
  MacroRecording = false;
}

// The road of the macro command MODIFYAXIS: no view, texts typed into the
// edits, choices through the controls, the automatic choice from the plot.
TEST_F(ModifyAxisTest, TheHiddenRoad) {
  {
    ModifyAxisForm form;
    form.AxisNo = 2;
    form.FormActivate();
    ModifyAxisForm::TypeText(form.MinVE, "0");
    ModifyAxisForm::TypeText(form.MaxVE, "100");
    // A log axis ignores the interval but still accepts the edit: OK succeeds and 20 is not
    // stored.
    ModifyAxisForm::TypeText(form.IntervalV, "20");
    form.ChooseLog();
    form.SetGridLines(true);
    form.TakeAutoScalingFromPlot();
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, ModifyAxisForm::Result::OK);
    EXPECT_EQ(first().LogLinear[2], 1);
    EXPECT_EQ(first().MinV[2], 0.001L);
    EXPECT_EQ(first().MaxV[2], 100);
    EXPECT_TRUE(first().GridLines[2]);
    EXPECT_EQ(first().ZeroLine[2], 0);
    EXPECT_NE(first().Interval[2], 20) << "no interval on a log axis";
    EXPECT_EQ(PlotList[0]->PlotWInfo.FirstPlotInfo->MaxV[2], 100);
  }
  {
    ModifyAxisForm form;
    form.AxisNo = 1;
    form.FormActivate();
    form.BoldBox.Checked = form.ItalicBox.Checked = true;
    form.F1Click();
    form.DigitBox.Text = "2";
    ModifyAxisForm::TypeText(form.MinVE, "0");
    ModifyAxisForm::TypeText(form.MaxVE, "20");
    ModifyAxisForm::TypeText(form.IntervalV, "5");
    form.OKBtnClick();
    // Style is a sum of flags: bold alone stores 1, and bold with italic stores 3.
    EXPECT_EQ(WorkingPlot.PlotWInfo.AxisStyleNo[1], 3);
    EXPECT_EQ(first().Style[1], FixedDecimal);
    EXPECT_EQ(first().PlotDigits[1], 2);
    EXPECT_EQ(first().Interval[1], 5);
    // Derived from the typed values: (20 - 0) / 5 = 4 divisions.
    EXPECT_EQ(first().MajorTicks[1], 4);
  }
  {
    const PlotInfoRec before = first();
    const std::size_t sounds = Sounds();
    ModifyAxisForm form;
    // No curve uses the right axis here, so opening on it sounds an error. OK still closes the
    // dialog, but the 7 typed below reaches no curve.
    form.AxisNo = 3;
    form.FormActivate();
    EXPECT_EQ(Sounds(), sounds + 1) << "the unexpected sound: no right axis";
    ModifyAxisForm::TypeText(form.MaxVE, "7");
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, ModifyAxisForm::Result::OK);
    EXPECT_EQ(first().MaxV, before.MaxV);
    EXPECT_EQ(second().MaxV[2], 100);
  }
}

}  // namespace
}  // namespace zol
