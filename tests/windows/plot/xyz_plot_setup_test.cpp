// The X-Y-Z set-up driven without a view, as a user fills it in: a Lookup
// table of x and y on a 5 x 5 lattice with z = x + y, the dialog activated,
// columns chosen and OK pressed; questions answered through the recording
// user interface.
#include "windows/plot/xyz_plot_setup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/plot_rectangle.h"
#include "tests/support/recording_plot_view.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace test {
// The recorder of alerts, sounds and prepared answers; ui() follows this pointer at each call, so
// it is not tied to one recorder.
extern RecordingUserInterface* CurrentFakeUI;
}

namespace {

// Marks a cell without a value.
constexpr Extended U = UnsetValue;

// Drives ContourSetupForm by its handlers alone. FormActivate fills in the proposals, a test
// changes fields or calls click handlers, and OKBtnClick either builds a plot in PlotList and
// WorkingPlot or refuses, leaving ModalResult at None. The recorder tells what the user was shown,
// asked or warned of.
class XYZPlotSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { test::UseTestPlotRectangle(); }
  // The Lookup table of x, y on the lattice 0 .. 4 and z = x + y, 25 rows;
  // a fourth column of text when asked.
  TableForm& Lattice(bool withText = false) {
    TableForm& t = test::MakeLookupTable(25, withText ? 4 : 3, "Lookup 1");
    std::vector<Extended> x, y, z;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        // y runs fastest, so row 5i + j + 1 holds the point (i, j): row 8 has x = 1, y = 2 and z =
        // 3.
        x.push_back(i);
        y.push_back(j);
        z.push_back(i + j);
      }
    const char* titles[] = {"x", "y", "z", "label"};
    for (int c = 1; c <= (withText ? 4 : 3); ++c) test::TableColumn(t, c).Title = titles[c - 1];
    test::EnterColumn(t, 1, x);
    test::EnterColumn(t, 2, y);
    test::EnterColumn(t, 3, z);
    // The text column gets its type but no values, which is enough to test that it is refused.
    if (withText) test::TableColumn(t, 4).isStrVar = true;
    return t;
  }
  static RecordingUserInterface& ui() { return *test::CurrentFakeUI; }
  static const PlotInfoRec* First() { return WorkingPlot.PlotWInfo.FirstPlotInfo; }
  // Gives an empty text when nothing was shown, so a comparison fails cleanly where back() on an
  // empty list would be undefined.
  static std::string LastAlert() { return ui().alerts.empty() ? "" : ui().alerts.back().text; }
  // The qualifier is needed: inside the class the plain name finds this member and hides the
  // function of the namespace.
  static int CurveCount() { return zol::CurveCount(First()); }

  test::RecordingPlotView view;
};

TEST_F(XYZPlotSetupTest, IsolinesFromThreeColumns) {
  Lattice();
  ContourSetupForm form;
  // Proposes the first three columns and their limits; the test's own entries come after it so
  // that they replace the proposals.
  form.FormActivate();
  EXPECT_EQ(form.ListBoxX.ItemIndex, 0);
  EXPECT_EQ(form.ListBoxY.ItemIndex, 1);
  EXPECT_EQ(form.ListBoxZ.ItemIndex, 2);
  EXPECT_EQ(form.TitleEdit.Text, "Plot 1");
  // The Z axis keeps the data's limits and a tenth of their range.
  EXPECT_EQ(form.MinZV.Text, "0");
  EXPECT_EQ(form.MaxZV.Text, "8");
  EXPECT_EQ(form.IntervalVZ.Text, "0.8");
  form.SmoothIndic.Value = 2;
  form.MinZV.Text = "1";
  form.MaxZV.Text = "7";
  form.IntervalVZ.Text = "1";
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, ContourSetupForm::Result::OK);
  ASSERT_EQ(PlotList.size(), 1u);
  // Levels 1 to 7 in steps of 1 give seven isolines, one curve each.
  ASSERT_EQ(CurveCount(), 7);
  EXPECT_EQ(First()->PlotNo, 2);
  EXPECT_EQ(First()->PlotType, PlotTypeInd::ContourPlot);
  EXPECT_EQ(First()->CanSmooth, 2);
  // The titles: x below the plot, y left of it; then one label a level.
  const TextItemList& texts = *WorkingPlot.PlotTextList;
  ASSERT_EQ(texts.size(), 2u + 7u);
  const SmallRect& R = WorkingPlot.PlotWInfo.PlotClipRect;
  EXPECT_EQ(texts[0]->theText, "x");
  // Screen coordinates grow downward, so a larger Top means below the plot.
  EXPECT_GT(texts[0]->theRect.Top, R.Bottom);
  EXPECT_EQ(texts[1]->theText, "y");
  EXPECT_LT(texts[1]->theRect.Left, R.Left);
  EXPECT_EQ(texts[1]->Orientation, OrientationType::Vertical);
  // The test leaves ResolutionInd alone, so this is the proposed value, stored when OK is pressed.
  EXPECT_EQ(ContourResolution, 25);
}

TEST_F(XYZPlotSetupTest, ColourBandsMakeOneBandedCurve) {
  Lattice();
  ContourSetupForm form;
  form.FormActivate();
  form.BandsBClick();
  form.ResolutionInd.Value = 25;
  form.LegendBox.Checked = true;
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, ContourSetupForm::Result::OK);
  ASSERT_EQ(CurveCount(), 1);
  const PlotInfoRec& c = *First();
  EXPECT_EQ(c.PlotType, PlotTypeInd::BandedPlot);
  EXPECT_EQ(c.NPts, 3972);
  EXPECT_TRUE(WorkingPlot.PlotWInfo.BandedLegend);
  const CurveValues& y = *c.XYData[2];
  const Extended stored[] = {999, 0, 0, 1, 2};
  // The index counts from 0, while the number printed on a failure counts elements from 1.
  for (std::size_t e = 0; e < 5; ++e) EXPECT_EQ(y[20 + e], stored[e]) << 21 + e;
  EXPECT_EQ(y[7], 1);  // the X source: column 1
  EXPECT_EQ(y[11], -5);
}

// The smallest interval depends on the kind of plot. Over a range of 1 the bands allow 249 steps,
// 1/249 = 0.004016, and the isolines 49 steps, 1/49 = 0.02041, so 0.003 and 0.02 both fall just
// short.
TEST_F(XYZPlotSetupTest, TooManyLevelsAreRefusedButAMacroBuildsThem) {
  struct Case {
    bool bands;
    const char* interval;
    const char* smallest;
  };
  for (const Case& c : {Case{true, "0.003", "0.004016"}, Case{false, "0.02", "0.02041"}}) {
    // The second case must not see the first one's plot or alerts, and the plot rectangle is set
    // up again after the reset.
    ResetAllGlobalState();
    SetUp();
    Lattice();
    ContourSetupForm form;
    form.FormActivate();
    if (c.bands) form.BandsBClick();
    form.MinZV.Text = "0";
    form.MaxZV.Text = "1";
    form.IntervalVZ.Text = c.interval;
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, ContourSetupForm::Result::None);
    EXPECT_EQ(LastAlert(), std::string("The interval is too small.  For the specified range, the "
                                       "lower limit for the interval is ") +
                               c.smallest + ".");
    EXPECT_EQ(ui().alerts.back().icon, AlertIcon::Warning);
    // The typed value stays in the box, with the focus on it, for the user to correct.
    EXPECT_EQ(form.IntervalVZ.Text, c.interval);
    EXPECT_EQ(form.Focused, &form.IntervalVZ);
    EXPECT_TRUE(PlotList.empty());
    // The same form with the same entries is pressed again, so the macro flag alone makes the
    // difference.
    form.DrivenByMacro = true;
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, ContourSetupForm::Result::OK);
    EXPECT_EQ(PlotList.size(), 1u);
  }
  ContourSetupForm form;
  form.FormActivate();
  form.IntervalVZ.Text = "0";
  form.OKBtnClick();
  EXPECT_EQ(form.Focused, &form.IntervalVZ);
  // An interval of 0 could never reach the upper limit; it is refused, and the plot from the last
  // case stays the only one.
  EXPECT_EQ(PlotList.size(), 1u);
}

TEST_F(XYZPlotSetupTest, MissingCellsAskOnce) {
  TableForm& t = Lattice();
  // Data counts rows from 1, so this empties row 3, the row named in the question.
  test::TableColumn(t, 3).Data[3] = U;
  test::TableColumn(t, 3).Data[7] = U;
  ContourSetupForm form;
  form.FormActivate();
  // The answer is queued first, because the question is asked and answered inside OKBtnClick.
  ui().answers = {mrNo};
  form.OKBtnClick();
  EXPECT_EQ(form.ModalResult, ContourSetupForm::Result::None);
  ASSERT_GE(ui().alerts.size(), 2u);
  // No gives two alerts, the question and then an error naming the column, so the question is the
  // last but one.
  EXPECT_EQ(ui().alerts[ui().alerts.size() - 2].text,
            "Missing data in row 3 for z.  Continue plotting all remaining data? ");
  EXPECT_EQ(LastAlert(), "z");
  EXPECT_EQ(ui().alerts.back().icon, AlertIcon::Error);
  EXPECT_TRUE(PlotList.empty());
  // Yes: no more questions while the dialog lives; the rows are left out.
  ui().answers = {mrYes};
  form.OKBtnClick();
  EXPECT_EQ(form.ModalResult, ContourSetupForm::Result::OK);
  // Counted after the Yes, so a further question from the next press would show as a larger
  // number.
  const std::size_t asked = ui().alerts.size();
  form.OKBtnClick();
  EXPECT_EQ(ui().alerts.size(), asked);
  // Of the 25 rows, the two with an empty height are left out.
  EXPECT_EQ(form.Samples.Count(), 23);
  EXPECT_EQ(PlotList.size(), 2u);
  // A macro asks nothing.
  ContourSetupForm macro;
  macro.DrivenByMacro = true;
  macro.FormActivate();
  macro.OKBtnClick();
  EXPECT_EQ(macro.ModalResult, ContourSetupForm::Result::OK);
  // The macro form is new and has no earlier Yes to rely on, yet it plots without asking.
  EXPECT_EQ(ui().alerts.size(), asked);
}

TEST_F(XYZPlotSetupTest, TwoDimensionalTableData) {
  // A block of 5 columns and 4 rows: the cells are the heights.
  TableForm& t = test::MakeLookupTable(4, 5, "Block");
  // The cell in column c and row r holds 10c + r, so a height tells where it came from: 32 is
  // column 3, row 2.
  for (int c = 1; c <= 5; ++c)
    test::EnterColumn(t, c, {10.0L * c + 1, 10.0L * c + 2, 10.0L * c + 3, 10.0L * c + 4});
  ContourSetupForm form;
  form.FormActivate();
  // Switches to reading the table as a block, where the limits proposed are the column numbers 1
  // to 5 and the row numbers 1 to 4.
  form.TableRBClick();
  EXPECT_EQ(form.MinXV.Text, "1");
  EXPECT_EQ(form.MaxXV.Text, "5");
  EXPECT_EQ(form.IntervalVX.Text, "1");
  EXPECT_EQ(form.MaxYV.Text, "4");
  form.MinXV.Text = "0";
  form.MaxXV.Text = "10";
  form.MinYV.Text = "1";
  form.MaxYV.Text = "1000";
  form.LogYClick();
  // Typed again after the switch to a log axis, so that these limits hold whatever the switch put
  // in the boxes.
  form.MinYV.Text = "1";
  form.MaxYV.Text = "1000";
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, ContourSetupForm::Result::OK);
  ASSERT_EQ(form.Samples.Count(), 20);
  // Column 3, row 2: x halfway, y one third of the way in logarithm.
  bool found = false;
  // Looks the sample up by its height, so the test does not depend on the order of the samples.
  for (int k = 0; k < 20; ++k)
    if (form.Samples.Z[k] == 32) {
      found = true;
      // Columns 1 to 5 are spread over 0 to 10, so column 3 lies at 10 * 2/4 = 5. Rows 1 to 4 are
      // spread over three decades, so row 2 lies at 1000 to the power 1/3 = 10.
      EXPECT_NEAR(form.Samples.X[k], 5, 1E-15);
      EXPECT_NEAR(form.Samples.Y[k], 10, 1E-14);
    }
  // Without this the test would pass when no sample has the height 32.
  EXPECT_TRUE(found);
  const TextItemList& texts = *WorkingPlot.PlotTextList;
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0]->theText, "Column");
  EXPECT_EQ(texts[1]->theText, "Row");

  // 19 cells are too few.
  ContourSetupForm small;
  small.FormActivate();
  small.TableRBClick();
  small.LastCol2D.Text = "5";
  small.LastRow2D.Text = "4";
  small.FirstRow2D.Text = "1";
  test::TableColumn(t, 5).Data[4] = U;  // still 20 cells asked for
  // Columns 2 to 5 still include the cell just emptied, so at most 15 heights remain.
  small.FirstCol2D.Text = "2";          // 4 x 4 = 16 cells
  small.OKBtnClick();
  EXPECT_EQ(small.ModalResult, ContourSetupForm::Result::None);
  EXPECT_EQ(LastAlert(), "There is not enough data to prepare the contour plot.");
  // Too little data counts as an error and leaves its number behind, unlike an abort by the user,
  // after which ErrorState is 0.
  EXPECT_EQ(ErrorState, 100);
  EXPECT_EQ(PlotList.size(), 1u);
}

TEST_F(XYZPlotSetupTest, RefusedEntriesKeepTheDialogOpenAndMakeNoPlot) {
  Lattice();
  struct Case {
    const char* name;
    // Makes one entry bad after the form has been filled in.
    void (*change)(ContourSetupForm&);
    // Gives the control that must hold the focus after the refusal. It is an untyped address
    // because the spin boxes and the edits have different types, and it takes the form because
    // each case makes a new one.
    const void* (*field)(const ContourSetupForm&);
  };
  const Case cases[] = {
      {"first row outside the table", [](ContourSetupForm& f) { f.SpinFirst.Value = 26; },
       [](const ContourSetupForm& f) -> const void* { return &f.SpinFirst; }},
      {"last row not above the first",
       [](ContourSetupForm& f) {
         // Equal rows are refused too: the last row must lie strictly after the first.
         f.SpinFirst.Value = 5;
         f.SpinLast.Value = 5;
       },
       [](const ContourSetupForm& f) -> const void* { return &f.SpinLast; }},
      {"log limit of 0",
       [](ContourSetupForm& f) {
         // The axis is made logarithmic first, since the switch proposes limits of its own and
         // could replace the 0.
         f.LogXClick();
         f.MinXV.Text = "0";
       },
       [](const ContourSetupForm& f) -> const void* { return &f.MinXV; }},
      {"maximum not above the minimum", [](ContourSetupForm& f) { f.MaxYV.Text = "0"; },
       [](const ContourSetupForm& f) -> const void* { return &f.MaxYV; }},
      {"limit no number", [](ContourSetupForm& f) { f.MinZV.Text = "abc"; },
       [](const ContourSetupForm& f) -> const void* { return &f.MinZV; }},
      {"negative interval", [](ContourSetupForm& f) { f.IntervalVZ.Text = "-1"; },
       [](const ContourSetupForm& f) -> const void* { return &f.IntervalVZ; }},
      {"levels above every height",
       [](ContourSetupForm& f) {
         // The heights run from 0 to 8, so no level from 20 to 30 meets the surface. The numbers
         // are valid in themselves, and the focus goes to the minimum.
         f.MinZV.Text = "20";
         f.MaxZV.Text = "30";
         f.IntervalVZ.Text = "1";
       },
       [](const ContourSetupForm& f) -> const void* { return &f.MinZV; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContourSetupForm form;
    form.FormActivate();
    c.change(form);
    // Moves the last beep well into the past, so that a beep in this case is not held back for
    // following the previous one too closely.
    LastBeepTime = TickCount() - 5000;
    const std::size_t sounds = ui().sounds.size();
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, ContourSetupForm::Result::None);
    EXPECT_EQ(form.Focused, c.field(form));
    EXPECT_GT(ui().sounds.size(), sounds);
    EXPECT_TRUE(PlotList.empty());
  }
}

TEST_F(XYZPlotSetupTest, ChoicesAreRememberedUntilANewModel) {
  TableForm& t = Lattice(true);
  {
    // The form is destroyed at the end of this block, so what the next one proposes must have been
    // kept outside it.
    ContourSetupForm form;
    form.FormActivate();
    // Choose sets the row and the click handler acts on it, the two steps of a user's click; x and
    // y are swapped to differ from the proposal.
    form.ListBoxX.Choose(1);
    form.ListBoxXClick();
    form.ListBoxY.Choose(0);
    form.ListBoxYClick();
    form.MethodBox.ItemIndex = 1;
    form.ResolutionInd.Value = 40;
    form.OKBtnClick();
    ASSERT_EQ(form.ModalResult, ContourSetupForm::Result::OK);
  }
  {
    ContourSetupForm again;
    again.FormActivate();
    EXPECT_EQ(again.ListBoxX.ItemIndex, 1);
    EXPECT_EQ(again.ListBoxY.ItemIndex, 0);
    EXPECT_EQ(again.ListBoxZ.ItemIndex, 2);
    EXPECT_EQ(again.MethodBox.ItemIndex, 1);
    EXPECT_EQ(again.ResolutionInd.Value, 40);
    // A string column cannot be chosen.
    LastBeepTime = TickCount() - 5000;
    const std::size_t sounds = ui().sounds.size();
    again.ListBoxZ.Choose(3);
    again.ListBoxZClick();
    // Refusing the text column clears the choice instead of going back to the earlier one, and
    // without a z column OK is disabled.
    EXPECT_EQ(again.ListBoxZ.ItemIndex, -1);
    EXPECT_FALSE(again.OKBtn.Enabled);
    EXPECT_GT(ui().sounds.size(), sounds);
    // Ctrl held keeps the typed limits.
    again.MinXV.Text = "-7";
    // The recorder stands for the keyboard here, so the key counts as held until the flag is
    // cleared.
    ui().ctrlDown = true;
    again.ListBoxX.Choose(0);
    again.ListBoxXClick();
    EXPECT_EQ(again.MinXV.Text, "-7");
    ui().ctrlDown = false;
    // Clicking the same column again without Ctrl proposes its limits anew, and the typed -7 gives
    // way to 0.
    again.ListBoxXClick();
    EXPECT_EQ(again.MinXV.Text, "0");
  }
  // Runs what a new model runs: the columns and the method go back to their first proposals.
  RunModelResetHooks();
  ContourSetupForm fresh;
  fresh.FormActivate();
  EXPECT_EQ(fresh.ListBoxX.ItemIndex, 0);
  EXPECT_EQ(fresh.ListBoxY.ItemIndex, 1);
  EXPECT_EQ(fresh.MethodBox.ItemIndex, 0);
  // The resolution is not tied to the model and keeps the 40 chosen earlier.
  EXPECT_EQ(fresh.ResolutionInd.Value, 40);
  (void)t;
}

TEST_F(XYZPlotSetupTest, AnIntegralTableOfOneTabHidesTheTabBox) {
  // The kind and the size are globals that have to be set before CreateTableWindow makes the
  // table.
  NewTableKind = IntegralKind;
  TableNR[IntegralKind] = 25;
  TableNC[IntegralKind] = 3;
  TableForm& table = *CreateTableWindow();
  for (const std::size_t tabs : {1u, 2u}) {
    SCOPED_TRACE(tabs);
    // The same table is given one tab and then two; a choice of tab has a point only with more
    // than one.
    table.Tabs.assign(tabs, "Run");
    ContourSetupForm form;
    form.FormActivate();
    EXPECT_EQ(form.TN, IntegralKind);
    EXPECT_EQ(form.TableIDBox.Visible, tabs > 1);
  }
}

TEST_F(XYZPlotSetupTest, AutomaticLimits) {
  struct Case {
    std::vector<Extended> data;
    bool log;
    const char *min, *max;
    int digits;
  };
  // Linear limits move outward to round numbers: 12 to 87 becomes 10 to 90, and -3.2 to 4.1
  // becomes -4 to 5. Log limits move outward to powers of ten: 0.5 to 300 becomes 0.1 to 1000.
  const Case cases[] = {
      {{0, 0.5, 1}, false, "0", "1", 2},        {{0.3, 2, 7.9}, false, "0", "8", 1},
      {{12, 40, 87}, false, "10", "90", 0},     {{-3.2, 0, 4.1}, false, "-4", "5", 1},
      {{0.5, 20, 300}, true, "0.1", "1000", 0},
  };
  for (const Case& c : cases) {
    ResetAllGlobalState();
    SetUp();
    TableForm& t = test::MakeLookupTable(3, 3, "L");
    // The columns share the same data, so the result does not depend on which of them is proposed
    // for x.
    test::EnterColumn(t, 1, c.data);
    test::EnterColumn(t, 2, c.data);
    test::EnterColumn(t, 3, c.data);
    ContourSetupForm form;
    form.FormActivate();
    // The digits proposed show once a column is chosen.
    if (c.log)
      form.LogXClick();
    else
      form.ListBoxXClick();
    SCOPED_TRACE(c.min);
    EXPECT_EQ(form.MinXV.Text, c.min);
    EXPECT_EQ(form.MaxXV.Text, c.max);
    EXPECT_EQ(form.XDigitBox.Text, std::to_string(c.digits));
  }
  // A log axis over data from 0: a positive minimum of at most 1E-6.
  ContourSetupForm form;
  // The table of the last case is still open and is filled anew before the form is activated.
  TableForm& t = *TableWindows[LookupKind];
  test::EnterColumn(t, 1, {0, 1, 10});
  form.FormActivate();
  form.LogXClick();
  // Zero has no logarithm, so the data's own minimum cannot serve as the limit.
  EXPECT_GT(form.tMinV[1], 0);
  EXPECT_LE(form.tMinV[1], 1E-6L);
  // A column without values.
  test::EnterColumn(t, 1, {U, U, U});
  // Going back to a linear axis works the limits out again, now from a column without values: the
  // minimum's box carries the message and the maximum's is left empty.
  form.LinearXClick();
  EXPECT_EQ(form.MinXV.Text, "No data.");
  EXPECT_EQ(form.MaxXV.Text, "");
}

TEST_F(XYZPlotSetupTest, RecordedLine) {
  Lattice();
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  ContourSetupForm form;
  form.FormActivate();
  form.ResolutionInd.Value = 25;
  form.MaxYV.Text = "5";
  // Setting Text runs no handler, so the change is reported by hand: axis 2 is y and 1 its
  // maximum. The recorded line therefore names YMAX and no other limit.
  form.EditChanged(2, 1);
  form.OKBtnClick();
  // One press of OK records one line.
  ASSERT_EQ(recorded.lines.size(), 1u);
  EXPECT_EQ(recorded.lines[0],
            "NEWCONTOURPLOT  TABLE=LOOK1  X=x  Y=y  Z=z  TYPE=Isometric  LEGEND=YES  "
            "RESOLUTION=25  YMAX=5");
  ContourSetupForm bands;
  bands.FormActivate();
  bands.BandsBClick();
  bands.LegendBox.Checked = false;
  bands.OKBtnClick();
  ASSERT_EQ(recorded.lines.size(), 2u);
  // Looks for the changed part alone, with the spaces that separate it from its neighbours; the
  // rest of the line is not checked here.
  EXPECT_NE(recorded.lines[1].find("  TYPE=ColorBands  LEGEND=NO  "), std::string::npos);
  // The flag is global and would go on recording in later tests.
  MacroRecording = false;
}

TEST_F(XYZPlotSetupTest, AbortDuringGriddingMakesNoPlot) {
  Lattice();
  ContourSetupForm form;
  form.FormActivate();
  // The form calls this while it grids, which lets the test press Abort in the middle of
  // OKBtnClick without a view.
  form.ProcessEvents = [&form] {
    // Waits until the progress reaches 20, so the abort meets work under way and not its start.
    if (form.ProgressPanel.Value >= 20) form.AbortBtnClick();
  };
  form.OKBtnClick();
  EXPECT_EQ(form.ModalResult, ContourSetupForm::Result::None);
  EXPECT_TRUE(PlotList.empty());
  // An abort is the user's choice and leaves no error behind.
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(XYZPlotSetupTest, TheEmptyThirdMethodGridsAsBiQuadratic) {
  // Samples on one line of y make the bi-quadratic equations singular, not
  // the radial basis system.
  TableForm& t = test::MakeLookupTable(25, 3, "Line");
  std::vector<Extended> x, y, z;
  for (int k = 0; k < 25; ++k) {
    // x and z both run from 0 to 24 while y stays 0, so the samples say nothing about how the
    // height changes with y.
    x.push_back(k);
    y.push_back(0);
    z.push_back(k);
  }
  test::EnterColumn(t, 1, x);
  test::EnterColumn(t, 2, y);
  test::EnterColumn(t, 3, z);
  ContourSetupForm form;
  form.FormActivate();
  // The y column has no range of its own, so limits are typed: a maximum not above the minimum
  // would be refused before any gridding.
  form.MinYV.Text = "0";
  form.MaxYV.Text = "1";
  // Index 2 is the third entry. The singularity, and the advice to use the Radial Basis Method,
  // show that it was gridded by the bi-quadratic equations.
  form.MethodBox.ItemIndex = 2;
  form.OKBtnClick();
  EXPECT_EQ(form.ModalResult, ContourSetupForm::Result::None);
  EXPECT_EQ(LastAlert(),
            "Singularity encountered while preparing the plot - try using a higher resolution or "
            "the Radial Basis Method.");
  EXPECT_TRUE(PlotList.empty());
}

}  // namespace
}  // namespace zol
