// The Modify Plot dialog driven without a view: a plot of three curves from
// a Lookup table with the axis titles and one legend entry a curve, the
// dialog activated, controls set as a user sets them and the handlers run.
#include "windows/plot/modify_plot_dialog.h"

#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/display_names.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "plot/plot_record_codecs.h"
#include "plot/plot_undo.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/recording_plot_view.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace test {
extern RecordingUserInterface* CurrentFakeUI;
}
namespace {

// The plot's upper left corner in pixels. It is not zero, so a position computed without the
// offset shows up as wrong.
constexpr SmallInt Left = 50, Top = 50;

class ModifyPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeLookupTable(3, 2, "Lookup 1");
    // A global that the size test changes to "cm", so it is set again before each test.
    PlotSizeUnits = "in";
    MakePlot(3);
  }
  // The only plot, shown: 384 by 288 pixels at (50, 50), `curves` curves of
  // three points from the Lookup table, the axis titles "x" and "y" and one
  // legend entry a curve.
  static void MakePlot(int curves) {
    // Tests call MakePlot again half way through, so the plots left by the steps before are
    // removed first and PlotList starts with one.
    DisposeAll();
    CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
    PlotWorkingCopy& w = WorkingPlot;
    w.PlotWInfo.PlotClipRect = {Left, Top, Left + 384, Top + 288};
    // Pixels count downward, so V0, the bottom of the axes, is larger than VMax, the top: 338
    // against 50.
    w.H0 = Left, w.HMax = Left + 384, w.VMax = Top, w.V0 = Top + 288;
    // Points at the pointer to fill next, which lets the first curve and the later ones be
    // appended in the same way.
    PlotInfoRec** link = &w.PlotWInfo.FirstPlotInfo;
    for (int i = 1; i <= curves; ++i, link = &(*link)->next) {
      auto* c = new PlotInfoRec;
      c->PlotNo = static_cast<SmallInt>(i);
      c->TableNo = LookupKind;
      c->NPts = 3;
      c->XYData[1] = std::vector<Extended>{1, 2, 3};
      // The first Y value is 10, 20 or 30 for curves 1 to 3, so a copied column tells which curve
      // it came from. The limits are equal on all curves, which the exchange of X and Y requires.
      c->XYData[2] = std::vector<Extended>{10.0L * i, 20, 30};
      c->MinV = {0, 0, 0};
      c->MaxV = {0, 10, 100};
      c->Interval = {0, 2, 20};
      c->AxisName = {"", "x", "y" + std::to_string(i)};
      c->LineNo = 1;
      c->ColorNo = static_cast<SmallInt>(i);
      c->SymbolSize = 6;
      c->SymbolShowEvery = 1;
      *link = c;
    }
    // The order matters: tests index the list with 0 for the X title, 1 for the Y title and 2
    // onward for the legends. A LegendPlotNo of 0 ties a text to no curve.
    AddText("x", 0);
    AddText("y", 0);
    for (int i = 1; i <= curves; ++i) AddText("legend " + std::to_string(i), i);
    MPRFreshen(1);
  }
  static PlotTextRec& AddText(const std::string& text, int legendOf) {
    auto t = std::make_unique<PlotTextRec>();
    t->theText = text;
    t->LegendPlotNo = static_cast<SmallInt>(legendOf);
    t->theRect = {10, 10, 40, 20};
    t->SizeNo = 12;
    WorkingPlot.PlotTextList->push_back(std::move(t));
    // The list holds pointers, so this reference stays good while more texts are added. It lasts
    // only as long as the item itself.
    return *WorkingPlot.PlotTextList->back();
  }
  static PlotInfoRec* Curve(int n) {
    PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo;
    // Counts from 1, like PlotNo, and returns null past the last curve.
    for (int i = 1; c && i < n; ++i) c = c->next;
    return c;
  }
  // Selects the list rows given and clicks the last of them.
  static void Click(ModifyPlotForm& form, std::initializer_list<int> rows) {
    form.PlotListBox.Selected.assign(form.Curves.size(), false);
    for (int r : rows) form.PlotListBox.Selected[static_cast<std::size_t>(r)] = true;
    // The last row given becomes the current one, whose settings the dialog loads, so the order of
    // the rows matters. At least one row is needed.
    form.PlotListBox.ItemIndex = *(rows.end() - 1);
    form.PlotListBoxClick();
  }
  // The plot in the document's bytes: settings, curves with their values,
  // text items and objects.
  static std::vector<std::uint8_t> PlotBytes() {
    // Writes the values and the text characters after their records, so that two results are equal
    // only if the contents agree as well as the settings. That makes one comparison enough to
    // check Cancel.
    ByteWriter out;
    const PlotWorkingCopy& w = WorkingPlot;
    WritePlotWInfoRec(out, w.PlotWInfo, RecordForm::Stored);
    for (const PlotInfoRec* c = w.PlotWInfo.FirstPlotInfo; c; c = c->next) {
      WritePlotInfoRec(out, *c);
      for (const ValueArray* v :
           {&c->XYData[1], &c->XYData[2], &c->Uncertainty[1], &c->Uncertainty[2]})
        if (*v) WriteValueArray(out, **v);
    }
    for (const auto& t : *w.PlotTextList) {
      WritePlotTextRec(out, *t, RecordForm::Stored);
      out.PutBytes(t->theText.data(), t->theText.size());
    }
    for (const auto& o : *w.PlotObjectList) WritePlotObjectRec(out, *o, RecordForm::Stored);
    return out.TakeBytes();
  }
  static std::size_t Sounds() {
    // Lets the next sound through at once, as a beep 5000 ticks old is no longer recent.
    LastBeepTime = TickCount() - 5000;
    return test::CurrentFakeUI->sounds.size();
  }
  test::RecordingPlotView view;
};

TEST_F(ModifyPlotTest, OpeningShowsThePlotAndItsLastCurve) {
  ModifyPlotForm form;
  form.FormActivate();
  EXPECT_EQ(form.Caption, "Modify Plot 1: Plot 1");
  ASSERT_EQ(form.PlotListBox.Count(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(form.PlotListBox.Items[static_cast<std::size_t>(i - 1)], PlotLineName(Curve(i)));
    EXPECT_EQ(Curve(i)->PlotNo, i);
  }
  // The last curve is selected on opening, which is why later tests without a Click expect their
  // changes on the last curve.
  EXPECT_EQ(form.PlotListBox.ItemIndex, 2);
  EXPECT_TRUE(form.PlotListBox.Selected[2]);
  EXPECT_EQ(form.aPlotLinePtr, Curve(3));
  EXPECT_EQ(form.ColorBox.Value, 3);
  EXPECT_TRUE(form.XChange.Visible);
  EXPECT_FALSE(form.AnimationGroup.Visible);
  EXPECT_EQ(WorkingPlot.UndoType, UPlotText | UPlotObjects | UPlotPlots);

  // Plots that offer no exchange of X and Y, and the polar plot's controls.
  struct Row {
    const char* what;
    void (*change)();
  } rows[] = {
      {"different Y limits", [] { Curve(2)->MaxV[2] = 50; }},
      {"colour bands", [] { Curve(3)->PlotType = PlotTypeInd::BandedPlot; }},
      {"polar", [] { Curve(1)->PlotType = PlotTypeInd::PolarPlot; }},
  };
  for (const Row& row : rows) {
    MakePlot(3);
    row.change();
    ModifyPlotForm other;
    other.FormActivate();
    EXPECT_FALSE(other.XChange.Visible) << row.what;
  }
  EXPECT_EQ(ModifyPlotForm().WidthL.Text, "Width");
  // Uses the plot that the last row of the loop left behind, whose first curve is polar. A form
  // that was not activated still says "Width", so the label comes from FormActivate.
  ModifyPlotForm polar;
  polar.FormActivate();
  EXPECT_EQ(polar.WidthL.Text, "Diam.");
  for (const PlotDialogControl* c : {&polar.SmoothingBox, &polar.ErrorBarGB, &polar.XAXISBox,
                                     &polar.YAxisBox, &polar.TickBox, &polar.Height})
    EXPECT_FALSE(c->Visible);

  MakePlot(2);
  WorkingPlot.PlotWInfo.Animate = 1;
  // The sign holds the comparison and the size holds the frame: -4 loads as frame 4 with ">=".
  Curve(2)->AnimateOrder = -4;
  ModifyPlotForm animated;
  animated.FormActivate();
  EXPECT_TRUE(animated.AnimationGroup.Visible);
  EXPECT_EQ(animated.SpinFrame.Value, 4);
  EXPECT_EQ(animated.EqualGreaterCB.Value, 1) << ">=";
}

TEST_F(ModifyPlotTest, SmoothingAndSymbolsStoreTheirCodes) {
  // One byte holds both the kind and its number. 0 is off, 1 is the cubic spline, a moving average
  // of n points is n + 1 and a polynomial fit of n is 256 - n, so 3 gives 4 and 253.
  struct Row {
    bool checked;
    int kind, points, stored;
  } rows[] = {
      {true, ModifyPlotForm::PolyFit, 3, 253},
      {true, ModifyPlotForm::MovingAvg, 3, 4},
      {false, ModifyPlotForm::MovingAvg, 3, 0},
      {true, ModifyPlotForm::CubicSpline, 1, 1},
  };
  for (const Row& row : rows) {
    ModifyPlotForm form;
    form.FormActivate();
    form.SmoothChkBox.Checked = row.checked;
    form.SplineBox.Value = row.kind;
    form.SmoothPts.Value = row.points;
    form.ApplyClick();
    EXPECT_EQ(Curve(3)->DoSpline, row.stored) << row.kind << " " << row.points;
    // Cancel returns the curve to its unsmoothed state, so that each row starts from the same
    // plot.
    form.CancelBtnClick();
  }
  // Loading shows the stored codes.
  for (auto [stored, kind, points] :
       {std::tuple{250, ModifyPlotForm::PolyFit, 6}, std::tuple{5, ModifyPlotForm::MovingAvg, 4}}) {
    // The reverse of the table above: 256 - 250 = 6 for the polynomial, and 5 - 1 = 4 points for
    // the moving average.
    Curve(3)->DoSpline = static_cast<std::uint8_t>(stored);
    ModifyPlotForm form;
    form.FormActivate();
    EXPECT_TRUE(form.SmoothChkBox.Checked);
    EXPECT_EQ(form.SplineBox.Value, kind);
    EXPECT_EQ(form.SmoothPts.Value, points);
    EXPECT_TRUE(form.SmoothPts.Visible);
    form.CancelBtnClick();
  }

  // A fill pattern: no line and no smoothing.
  ModifyPlotForm form;
  form.FormActivate();
  form.SmoothChkBox.Checked = true;
  form.SymbolBox.Value = 17;
  // The handler writes to the curve at once, without Apply. Choosing a pattern clears the line and
  // the smoothing code and also unchecks the box, so a later Apply does not bring the smoothing
  // back.
  form.SymbolBoxChange();
  EXPECT_EQ(Curve(3)->LineNo, 0);
  EXPECT_EQ(Curve(3)->SymbolNo, 17);
  EXPECT_EQ(Curve(3)->DoSpline, 0);
  EXPECT_FALSE(form.SmoothingBox.Visible);
  EXPECT_FALSE(form.SmoothChkBox.Checked);

  // "Show every" stays within 1 and the points less one (3 points: 1 to 2).
  form.SpinShowDownClick();
  EXPECT_EQ(form.SpinShow.Value, 1);
  for (int i = 0; i < 4; ++i) form.SpinShowUpClick();
  EXPECT_EQ(form.SpinShow.Value, 2);
  // Typed numbers are brought into the range when the edit is left: 9 becomes 2, while 0 and an
  // empty edit become 1.
  for (auto [typed, shown] : {std::pair{"9", 2}, std::pair{"0", 1}, std::pair{"", 1}}) {
    form.ShowSymbolEdit.Text = typed;
    form.ShowSymbolEditExit();
    EXPECT_EQ(form.SpinShow.Value, shown) << typed;
  }
}

TEST_F(ModifyPlotTest, CanSmoothItNeedsOneDirection) {
  // A curve needs at least three points whose X keeps moving one way. In {1, 2, 2} the repeat
  // comes after the first pair and fails, {1, 3, 2} turns back, and {3, 2, 1} passes because
  // falling is as good as rising.
  struct Row {
    std::vector<Extended> x;
    bool smooth;
  } rows[] = {
      {{1, 1, 2}, true},  // the first pair only gives the direction
      {{1, 2, 2}, false}, {{3, 2, 1}, true}, {{1, 3, 2}, false}, {{1, 2}, false},
  };
  for (const Row& row : rows) {
    PlotInfoRec c;
    c.NPts = static_cast<SmallInt>(row.x.size());
    c.XYData[1] = row.x;
    EXPECT_EQ(ModifyPlotForm::CanSmoothIt(c), row.smooth) << row.x.size() << " " << row.x[1];
  }
  // A spline copied to a curve it does not fit falls back to straight lines.
  (*Curve(2)->XYData[1])[2] = 2;
  ModifyPlotForm form;
  form.FormActivate();
  // Curve 3 is clicked last, so the spline is set for it and copied to curve 2. The line above
  // made the X values of curve 2 1, 2, 2, which cannot be smoothed, so its code becomes 0 while
  // curve 3 keeps 1.
  Click(form, {1, 2});
  form.SmoothChkBox.Checked = true;
  form.SplineBox.Value = ModifyPlotForm::CubicSpline;
  form.ApplyClick();
  EXPECT_EQ(Curve(3)->DoSpline, 1);
  EXPECT_EQ(Curve(2)->DoSpline, 0);
}

TEST_F(ModifyPlotTest, SizeIsShownInEitherUnitAndRefusedBelowHalfAnInch) {
  ModifyPlotForm form;
  form.FormActivate();
  // The screen counts 96 pixels to the inch: 384 / 96 = 4 and 288 / 96 = 3. In centimetres the
  // width is 4 * 2.54 = 10.16.
  EXPECT_EQ(form.Width.Text, "4.00");
  EXPECT_EQ(form.Height.Text, "3.00");
  form.WidthUnitsClick();
  EXPECT_EQ(form.WidthUnits.Text, "cm");
  EXPECT_EQ(form.HeightLabel.Text, "cm");
  EXPECT_EQ(form.Width.Text, "10.16");
  form.CancelBtnClick();
  PlotSizeUnits = "cm";
  ModifyPlotForm inCm;
  inCm.FormActivate();
  // A dialog opened in centimetres shows one decimal, which rounds 10.16 to 10.2. Apply must
  // therefore not turn an untouched text back into pixels.
  EXPECT_EQ(inCm.Width.Text, "10.2");
  EXPECT_EQ(inCm.Height.Text, "7.6");
  inCm.ApplyClick();
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Right, Left + 384)
      << "a size left as shown keeps its pixels (10.2 cm would give 386)";
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Bottom, Top + 288);
  inCm.CancelBtnClick();
  PlotSizeUnits = "in";

  // Refused widths keep the dialog open with nothing after them applied.
  for (auto [units, text] : {std::pair{"in", "abc"}, std::pair{"in", "0.4"},
                             std::pair{"cm", "1.26"}, std::pair{"in", "1E30"}}) {
    ModifyPlotForm refused;
    refused.FormActivate();
    // Sets the unit's text directly instead of calling WidthUnitsClick, which would convert the
    // number in the edit.
    refused.WidthUnits.Text = units;
    refused.Width.Text = text;
    refused.XChange.Checked = true;
    const std::size_t sounds = Sounds();
    refused.OKBtnClick();
    EXPECT_EQ(refused.ModalResult, ModifyPlotForm::Result::None) << text;
    EXPECT_EQ(refused.Refused, &refused.Width);
    EXPECT_EQ(test::CurrentFakeUI->sounds.size(), sounds + 1);
    EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Right, Left + 384);
    EXPECT_EQ(Curve(1)->MinV[1], 0) << "the exchange comes after the size";
    refused.CancelBtnClick();
  }
  // The smallest size allowed is itself accepted: 0.5 inch is 48 pixels, and 1.27 cm is the same
  // length. The refused 1.26 above lies just below it.
  for (auto [units, width, right] :
       {std::tuple{"in", "0.5", Left + 48}, std::tuple{"cm", "1.27", Left + 48}}) {
    ModifyPlotForm accepted;
    accepted.FormActivate();
    accepted.WidthUnits.Text = units;
    accepted.Width.Text = width;
    accepted.Height.Text = width;
    EXPECT_TRUE(accepted.ApplyChanges(false));
    EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Right, right) << units;
    // The axis limits of the working plot have to follow the new rectangle, otherwise curves would
    // still be laid out for the old width.
    EXPECT_EQ(WorkingPlot.HMax, right);
    accepted.CancelBtnClick();
  }
}

TEST_F(ModifyPlotTest, SelectedCurvesTakeTheChangedSettingsOnly) {
  // Gives curve 2 a line kind different from curve 3, the one loaded into the controls, so an
  // unwanted copy of the line setting would show.
  Curve(2)->LineNo = 4;
  ModifyPlotForm form;
  form.FormActivate();
  Click(form, {1, 2});
  EXPECT_EQ(form.NSelected, 2);
  EXPECT_FALSE(form.XAXISBox.Enabled);
  EXPECT_FALSE(form.ErrorBarGB.Enabled);
  // Apply copies only settings that differ from what was loaded. The colour goes from 3 to 9 and
  // reaches both selected curves; the line kind is still 1 in the control, so curve 2 keeps its 4.
  form.ColorBox.Value = 9;
  form.ApplyClick();
  EXPECT_EQ(Curve(2)->ColorNo, 9);
  EXPECT_EQ(Curve(3)->ColorNo, 9);
  EXPECT_EQ(Curve(1)->ColorNo, 1) << "not selected";
  EXPECT_EQ(Curve(2)->LineNo, 4) << "the line kind did not change";
  form.LineBox.Value = 3;
  form.AutoUpdate.Checked = true;
  form.ApplyClick();
  EXPECT_EQ(Curve(2)->LineNo, 3);
  EXPECT_TRUE(Curve(2)->HotWire);
  form.CancelBtnClick();

  // A curve whose table has no window does not take the automatic update;
  // frames copy their number and every selected curve takes the sign.
  MakePlot(3);
  Curve(2)->TableNo = ParametricKind;
  WorkingPlot.PlotWInfo.Animate = 1;
  Curve(2)->AnimateOrder = 2;
  ModifyPlotForm frames;
  frames.FormActivate();
  Click(frames, {1, 2});
  frames.AutoUpdate.Checked = true;
  frames.ApplyClick();
  EXPECT_FALSE(Curve(2)->HotWire);
  frames.SpinFrame.Value = 3;
  frames.EqualGreaterCB.Value = 1;  // ">="
  frames.ApplyClick();
  EXPECT_EQ(Curve(3)->AnimateOrder, -3);
  EXPECT_EQ(Curve(2)->AnimateOrder, -3);
  // Only the comparison changes here, not the frame number, and the selected curves still have to
  // turn from -3 to 3.
  frames.EqualGreaterCB.Value = 0;
  frames.ApplyClick();
  EXPECT_EQ(Curve(2)->AnimateOrder, 3) << "the sign follows";
}

TEST_F(ModifyPlotTest, ASecondYAxisGetsItsTitle) {
  MakePlot(1);
  ModifyPlotForm one;
  one.FormActivate();
  // With a single curve there is nothing to put on a second Y axis, so the choice is disabled.
  EXPECT_FALSE(one.Y2RB.Enabled);
  one.CancelBtnClick();

  MakePlot(2);
  // Stored units do not reach the title of a Lookup curve: the expected text below is the name and
  // two blanks, without kPa.
  Curve(2)->AxisUnits[2] = "kPa";
  Curve(1)->Style[1] = 2;
  WorkingPlot.PlotWInfo.AxisSizeNo[2] = 11;
  WorkingPlot.PlotWInfo.AxisColorNo[2] = 4;
  FormatInfo.AxisSizeNo[2] = 18;
  ModifyPlotForm form;
  form.FormActivate();
  EXPECT_TRUE(form.Y2RB.Enabled);
  // Both flags are set by hand, to leave the pair as a click on the second button would.
  form.Y1RB.Checked = false;
  form.Y2RB.Checked = true;
  form.ApplyClick();
  const PlotInfoRec& c = *Curve(2);
  EXPECT_EQ(c.YScale, 2);
  EXPECT_EQ(c.Style[2], c.Style[1]);
  const PlotWInfoRec& info = WorkingPlot.PlotWInfo;
  // A new right axis starts with automatic scaling and takes its number size and colour from the
  // left axis, here 11 and 4.
  EXPECT_TRUE(info.AutoAxisScaling[3]);
  EXPECT_EQ(info.AxisSizeNo[3], 11);
  EXPECT_EQ(info.AxisColorNo[3], 4);
  const PlotTextRec& title = *WorkingPlot.PlotTextList->back();
  EXPECT_EQ(title.theText, "y2  ") << "a Lookup curve: the name and two blanks";
  EXPECT_EQ(title.IsAxisTitle, 3);
  EXPECT_EQ(title.Orientation, OrientationType::Vertical);
  EXPECT_EQ(title.StyleNo, 1);
  EXPECT_EQ(title.SizeNo, 22);
  EXPECT_EQ(title.theRect.Left, WorkingPlot.HMax + 55);
  const std::size_t texts = WorkingPlot.PlotTextList->size();
  // Called again directly: a title marked for axis 3 is already in the list, so no second one is
  // added.
  form.AddY2AxisTitle();
  EXPECT_EQ(WorkingPlot.PlotTextList->size(), texts) << "one title";

  // Deleting the only curve on Y2 removes its title; Cancel brings it back.
  form.CancelBtnClick();
  // Cancel has put the curve back on the left axis, so the right axis and its title are built by
  // hand. The form opened next then finds them as part of the plot it must restore.
  Curve(2)->YScale = 2;
  AddText("y2", 0).IsAxisTitle = 3;
  ModifyPlotForm del;
  del.FormActivate();
  EXPECT_TRUE(del.HasY2);
  Click(del, {1});
  del.DeleteClick();
  for (const auto& t : *WorkingPlot.PlotTextList) EXPECT_NE(t->IsAxisTitle, 3);
  del.CancelBtnClick();
  EXPECT_EQ(WorkingPlot.PlotTextList->back()->IsAxisTitle, 3);
  EXPECT_EQ(CurveCount(WorkingPlot.PlotWInfo.FirstPlotInfo), 2);

  // A Parametric curve's title carries its variable's units, and is centred
  // on the axis by its full width.
  MakePlot(2);
  Curve(2)->TableNo = ParametricKind;
  // The curve refers to its variable by number, and the title's units are read from that variable.
  Curve(2)->AxisVar[2] = static_cast<SmallInt>(test::AddMainVariable("y2", "kPa"));
  ModifyPlotForm units;
  units.FormActivate();
  units.Y1RB.Checked = false;
  units.Y2RB.Checked = true;
  units.ApplyClick();
  const PlotTextRec& withUnits = *WorkingPlot.PlotTextList->back();
  EXPECT_EQ(withUnits.theText, "y2  [kPa]");
  // A vertical title runs along the axis by its text width, so it starts half that width above the
  // middle. The middle is (338 + 50) / 2 = 194, and the width includes the units.
  EXPECT_EQ(withUnits.theRect.Top,
            (WorkingPlot.V0 + WorkingPlot.VMax) / 2 - NameDisplayWidth("y2  [kPa]") / 2);
  units.CancelBtnClick();
}

TEST_F(ModifyPlotTest, ACurveMovedToX2TakesItsScale) {
  MakePlot(2);
  ModifyPlotForm without;
  without.FormActivate();
  EXPECT_FALSE(without.X2RB.Enabled) << "no X2 axis yet";
  without.CancelBtnClick();
  // Curve 2 opens the X2 axis with limits, interval, digits and style that differ from those of
  // curve 1, so each copied field can be told from one that was left alone.
  PlotInfoRec& upper = *Curve(2);
  upper.XScale = 2;
  upper.MinV[1] = 5;
  upper.MaxV[1] = 50;
  upper.Interval[1] = 9;
  upper.PlotDigits[1] = 2;
  upper.Style[1] = 3;
  ModifyPlotForm form;
  form.FormActivate();
  EXPECT_TRUE(form.X2RB.Enabled);
  EXPECT_TRUE(form.X2RB.Checked);
  // Opening selected curve 2, which already lies on X2. Curve 1 has to be picked before the
  // buttons are changed.
  Click(form, {0});
  form.X1RB.Checked = false;
  form.X2RB.Checked = true;
  form.ApplyClick();
  const PlotInfoRec& moved = *Curve(1);
  EXPECT_EQ(moved.XScale, 2);
  EXPECT_EQ(moved.MinV[1], 5);
  EXPECT_EQ(moved.MaxV[1], 50);
  EXPECT_EQ(moved.Interval[1], 9);
  EXPECT_EQ(moved.PlotDigits[1], 2);
  EXPECT_EQ(moved.Style[1], 3);
}

TEST_F(ModifyPlotTest, CheckX2Y2ScalesKeepsTheFirstCurveOnThePrimaryAxes) {
  // An axis may not be used as the second one while the first is empty. When all curves are on X2
  // they return to X1; when the first is on Y2 and the other on Y1, the two change places. A first
  // curve on the primary axes changes nothing.
  struct Row {
    const char* what;
    std::vector<int> xScales, yScales;
    std::vector<int> xAfter, yAfter;
  } rows[] = {
      {"all on X2", {2, 2}, {1, 1}, {1, 1}, {1, 1}},
      {"first on Y2", {1, 1}, {2, 1}, {1, 1}, {1, 2}},
      {"as they are", {1, 2}, {1, 2}, {1, 2}, {1, 2}},
  };
  for (const Row& row : rows) {
    MakePlot(2);
    WorkingPlot.PlotWInfo.ShiftAxis = {5, 5, 5, 5};
    for (int i = 1; i <= 2; ++i) {
      Curve(i)->XScale = static_cast<SmallInt>(row.xScales[static_cast<std::size_t>(i - 1)]);
      Curve(i)->YScale = static_cast<SmallInt>(row.yScales[static_cast<std::size_t>(i - 1)]);
    }
    ModifyPlotForm form;
    // Works on WorkingPlot alone, so the form is not activated first.
    form.CheckX2Y2Scales();
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(Curve(i)->XScale, row.xAfter[static_cast<std::size_t>(i - 1)]) << row.what;
      EXPECT_EQ(Curve(i)->YScale, row.yAfter[static_cast<std::size_t>(i - 1)]) << row.what;
    }
    // Moving curves off X2 also clears the shift of the upper axis at index 0. Otherwise the 5 set
    // above stays.
    const bool moved = row.xScales[0] == 2;
    EXPECT_EQ(WorkingPlot.PlotWInfo.ShiftAxis[0], moved ? 0 : 5) << row.what;
  }
}

TEST_F(ModifyPlotTest, ExchangeXYSwapsTheAxesAndTurnsTextsInside) {
  // Fixed character sizes keep the text positions checked below independent of the screen font.
  ScreenAveCharWidth = 7;
  ScreenLineHeight = 16;
  Curve(1)->LogLinear = {0, 1, 0};
  Curve(1)->Style = {0, 0, 2};
  PlotTextRec& centre = AddText("abc", 0);
  // Starts at the middle of the plot, 192 of 384 across and 144 of 288 down, so trading the two
  // directions leaves its anchor where it was. Turning the 30 pixel wide text then moves its top
  // up by half, 15 pixels.
  centre.theRect = {Left + 192, Top + 144, Left + 222, Top + 160};
  PlotTextRec& onEdge = AddText("edge", 0);
  // Lies exactly on the left edge, which does not count as inside: the text is neither moved nor
  // turned.
  onEdge.theRect = {Left, Top + 100, Left + 30, Top + 116};
  PlotTextRec& outside = AddText("out", 0);
  outside.theRect = {5, 5, 30, 20};
  ModifyPlotForm form;
  form.FormActivate();
  form.ExchangeXY();
  const PlotInfoRec& c = *Curve(1);
  EXPECT_EQ(*c.XYData[1], (std::vector<Extended>{10, 20, 30}));
  EXPECT_EQ(c.MaxV[1], 100);
  EXPECT_EQ(c.Interval[2], 2);
  EXPECT_EQ(c.AxisName[1], "y1");
  EXPECT_EQ(c.LogLinear[2], 1);
  EXPECT_EQ(c.Style[1], 2);
  // A plain exchange would leave Style[2] at 0, the old X style. X first takes the 2 from Y, and
  // that value is then carried over to Y as well.
  EXPECT_EQ(c.Style[2], 2) << "a style 2 on X carries to Y";
  const TextItemList& texts = *WorkingPlot.PlotTextList;
  // The titles trade their texts while the items keep their places in the list, so each title
  // stays at its own axis.
  EXPECT_EQ(texts[0]->theText, "y");
  EXPECT_EQ(texts[1]->theText, "x");
  EXPECT_EQ(centre.Orientation, OrientationType::Vertical);
  EXPECT_EQ(centre.theRect.Left, Left + 192 - 12);
  EXPECT_EQ(centre.theRect.Top, Top + 144 - 15);
  EXPECT_EQ(onEdge.theRect.Left, Left);
  EXPECT_EQ(onEdge.Orientation, OrientationType::Horizontal);
  EXPECT_EQ(outside.theRect.Top, 5);
}

TEST_F(ModifyPlotTest, CancelGivesBackThePlotExactly) {
  Curve(1)->PlotNo = 5;  // the list renumbers; Cancel must not keep that
  // Adds an object, so that the list of objects is not empty in the bytes compared and Cancel has
  // to restore it too.
  WorkingPlot.PlotObjectList->push_back(std::make_unique<PlotObjectRec>());
  const std::vector<std::uint8_t> before = PlotBytes();
  ModifyPlotForm form;
  form.FormActivate();
  form.ColorBox.Value = 12;
  form.ApplyClick();
  Click(form, {1});
  form.DeleteClick();
  form.Y1RB.Checked = false;
  form.Y2RB.Checked = true;
  form.Width.Text = "5";
  form.WhiteBG.Checked = true;
  form.XChange.Checked = true;
  form.ApplyClick();
  // Makes sure the edits really reached the plot, since otherwise the equality after Cancel would
  // prove nothing.
  ASSERT_NE(PlotBytes(), before);
  form.CancelBtnClick();
  EXPECT_EQ(PlotBytes(), before);
  EXPECT_EQ(WorkingPlot.UndoType, 0);
  EXPECT_EQ(form.ModalResult, ModifyPlotForm::Result::Cancel);
}

TEST_F(ModifyPlotTest, OKKeepsTheChangesUndoablyAndRecordsTheSize) {
  const std::vector<std::uint8_t> before = PlotBytes();
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  {
    ModifyPlotForm form;
    form.FormActivate();
    form.ColorBox.Value = 12;
    form.TitleEdit.Text = "Pressures";
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, ModifyPlotForm::Result::OK);
  }
  MacroRecording = false;
  ASSERT_EQ(recorded.lines.size(), 1u);
  EXPECT_EQ(recorded.lines[0], "ModifyPlot Name='Pressures' Width=4.00 in Height=3.00 in");
  EXPECT_EQ(Curve(3)->ColorNo, 12);
  EXPECT_EQ(PlotList[0]->UserCaption, "Pressures");
  // OK marks the document as changed and keeps the undo data taken on opening, so doUndo below
  // brings colour 3 back. Cancel leaves UndoType at 0 instead.
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(WorkingPlot.UndoType, UPlotText | UPlotObjects | UPlotPlots);
  doUndo();
  EXPECT_EQ(Curve(3)->ColorNo, 3);

  // Bars that are off and unused are freed at OK.
  MakePlot(1);
  Curve(1)->Uncertainty[2] = std::vector<Extended>{1, 1, 1};
  Curve(1)->ErrorBarButtonNo[2] = 2;
  Curve(1)->DoUncertainty[2] = true;
  // The X bars have values and a kind but are turned off through the handler, while the Y bars
  // stay on. OK drops the values of the first and sets its kind to -9999; the second keeps both.
  Curve(1)->Uncertainty[1] = std::vector<Extended>{1, 1, 1};
  Curve(1)->ErrorBarButtonNo[1] = 1;
  ModifyPlotForm bars;
  bars.FormActivate();
  EXPECT_TRUE(bars.ErrorBarsYCB.Checked);
  bars.ErrorBarsXCB.Checked = false;
  bars.ErrorBarsClick(1);
  EXPECT_EQ(Curve(1)->ErrorBarButtonNo[1], -1) << "off keeps the kind negative";
  bars.OKBtnClick();
  EXPECT_FALSE(Curve(1)->Uncertainty[1]);
  EXPECT_EQ(Curve(1)->ErrorBarButtonNo[1], -9999);
  EXPECT_TRUE(Curve(1)->Uncertainty[2]) << "bars shown stay";
  EXPECT_EQ(Curve(1)->ErrorBarButtonNo[2], 2);
}

TEST_F(ModifyPlotTest, DeletingEveryCurveRemovesThePlot) {
  // Adds a second plot, so that removing the first leaves one to show.
  CreateMPRPtr();
  {
    ModifyPlotForm form;
    form.FormActivate();
    Click(form, {0, 1, 2});
    form.DeleteClick();
    EXPECT_EQ(form.PlotListBox.Count(), 0);
    // OK on a plot without curves removes the plot from the list instead of storing it. The same
    // happens below to the remaining plot, after which PlotList is empty.
    form.OKBtnClick();
  }
  ASSERT_EQ(PlotList.size(), 1u) << "the other plot is shown";
  EXPECT_EQ(CurrentPlotNo, 1);
  ModifyPlotForm last;
  last.FormActivate();
  EXPECT_EQ(last.PlotListBox.Count(), 0) << "the new plot has no curves";
  last.OKBtnClick();
  EXPECT_TRUE(PlotList.empty());
}

TEST_F(ModifyPlotTest, DeleteAndReorderKeepLegendsWithTheirCurves) {
  PlotTextRec& integral = AddText("integral", 0);
  // A negative VarNo ties the text to a curve by number, here curve 3. When curve 2 is deleted
  // that curve becomes number 2, so the reference has to change to -2 along with the legends.
  integral.VarNo = -3;
  ModifyPlotForm form;
  form.FormActivate();
  Click(form, {1});
  form.DeleteClick();
  ASSERT_EQ(form.PlotListBox.Count(), 2);
  EXPECT_EQ(Curve(2)->AxisName[2], "y3");
  EXPECT_EQ(Curve(2)->PlotNo, 2);
  std::vector<std::string> texts;
  for (const auto& t : *WorkingPlot.PlotTextList) texts.push_back(t->theText);
  EXPECT_EQ(texts, (std::vector<std::string>{"x", "y", "legend 1", "legend 3", "integral"}));
  // Index 3 held "legend 2", which went with its curve. "legend 3" moved up into its place and now
  // belongs to curve 2.
  EXPECT_EQ((*WorkingPlot.PlotTextList)[3]->LegendPlotNo, 2);
  EXPECT_EQ(integral.VarNo, -2);
  form.CancelBtnClick();

  // The right button drags the first curve below the last.
  ModifyPlotForm order;
  order.FormActivate();
  order.PlotListBoxMouseDown(false, 0, 10, 5);
  EXPECT_FALSE(order.PlotListBoxMouseMove(10, 40)) << "the left button never drags";
  order.PlotListBoxMouseDown(true, 0, 10, 5);
  // A move of 2 by 3 pixels with the button down is still a click; the 35 pixels of the next move
  // start the drag.
  EXPECT_FALSE(order.PlotListBoxMouseMove(12, 8));
  EXPECT_TRUE(order.PlotListBoxMouseMove(10, 40));
  order.PlotListDragDrop(2);
  EXPECT_TRUE(order.Reordered.Visible);
  order.ApplyClick();
  EXPECT_FALSE(order.Reordered.Visible);
  // Dropping the first row on row 2 gives the order y2, y3, y1. The curves are then renumbered
  // from 1, so the legends of y1 and y2 now carry 3 and 1.
  EXPECT_EQ(Curve(3)->AxisName[2], "y1");
  EXPECT_EQ(Curve(3)->PlotNo, 3);
  EXPECT_EQ(Curve(1)->PlotNo, 1);
  EXPECT_EQ((*WorkingPlot.PlotTextList)[2]->LegendPlotNo, 3) << "legend 1 follows its curve";
  EXPECT_EQ((*WorkingPlot.PlotTextList)[3]->LegendPlotNo, 1);
  order.OKBtnClick();
}

TEST_F(ModifyPlotTest, GetDataMakesALookupTableACurve) {
  // A blank X name cannot title a column, so the table is expected to use "X" instead.
  Curve(3)->AxisName[1] = " ";
  std::vector<std::string> titles;
  // One reply for each question: a new name, a name already in use, which only sounds, and an
  // empty one, which makes no table.
  std::vector<std::string> answers = {"Third", "Lookup 1", ""};
  ModifyPlotForm form;
  form.AskName = [&](const std::string& title, const std::string& prompt) {
    titles.push_back(title + "|" + prompt);
    // Takes the replies in order and must not be called more often than there are entries, as
    // front needs a list that is not empty.
    std::string a = answers.front();
    answers.erase(answers.begin());
    return std::optional<std::string>(a);
  };
  form.FormActivate();
  Click(form, {0, 1, 2});
  const std::size_t sounds = Sounds();
  form.DumpDataBtnClick();
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_EQ(titles[0], "Lookup Table name for the plot data|Lookup Table Name: ");
  EXPECT_EQ(test::CurrentFakeUI->sounds.size(), sounds + 1) << "Lookup 1 is taken";
  EXPECT_EQ(form.ModalResult, ModifyPlotForm::Result::OK);
  TableForm& table = *TableWindows[LookupKind];
  std::int32_t n = 0;
  ASSERT_TRUE(table.ExistingName("Third", n));
  EXPECT_EQ(table.TableName, "Third");
  // One row for each of the three points of the curve.
  EXPECT_EQ(TableNR[LookupKind], 3);
  EXPECT_EQ(test::TableColumn(table, 1).Title, "X") << "a blank name";
  EXPECT_EQ(test::TableColumn(table, 2).Title, "y3");
  EXPECT_EQ(test::TableColumn(table, 1).Data[3], 3);
  // Rows count from 1. The first Y value is 10 * 3 = 30, which shows that the first name asked for
  // was given to curve 3.
  EXPECT_EQ(test::TableColumn(table, 2).Data[1], 30);
}

}  // namespace
}  // namespace zol
