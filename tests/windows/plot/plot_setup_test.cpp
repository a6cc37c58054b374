// The New Plot set-up driven without a view, as a user fills it in: tables
// made through the table store, the dialog activated, columns chosen and
// OK pressed; questions answered through the recording user interface.
#include "windows/plot/plot_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/error_state.h"
#include "core/number_text.h"
#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "plot/axis_title_text.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/plot_rectangle.h"
#include "tests/support/recording_plot_view.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// An unset table cell, which the set-up has to treat as missing data.
constexpr Extended U = UnsetValue;

class PlotSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings(); }
  // Everything as at the start of a test, for the next case of a table.
  void Fresh() {
    // The reset has to come first, since run after Settings it could wipe out the test plot
    // rectangle again.
    ResetAllGlobalState();
    Settings();
  }
  static void Settings() { test::UseTestPlotRectangle(); }
  // A Parametric table "Table 1" of x and y over 12 rows, with x = row and
  // y = row^2 unless given.
  TableForm& Parametric(std::vector<Extended> xs = {}, std::vector<Extended> ys = {},
                        const std::string& xUnits = "", const std::string& yUnits = "") {
    const auto x = static_cast<SmallInt>(test::AddMainVariable("x", xUnits));
    const auto y = static_cast<SmallInt>(test::AddMainVariable("y", yUnits));
    TableForm& table = test::MakeParametricTable(12, {x, y}, "Table 1");
    // A 0 means "use the default", both for the padding and for entries a caller passes, so this
    // helper cannot put a real 0 in a cell. A list of zeros with U at index 4 leaves just row 5
    // unset.
    xs.resize(12, 0);
    ys.resize(12, 0);
    for (int r = 1; r <= 12; ++r) {
      if (xs[r - 1] == 0) xs[r - 1] = r;
      if (ys[r - 1] == 0) ys[r - 1] = r * r;
    }
    test::EnterColumn(table, 1, xs);
    test::EnterColumn(table, 2, ys);
    return table;
  }
  // A Lookup table of one column of the values (rows as many as values).
  TableForm& Lookup(const std::vector<Extended>& values, const std::string& title = "T") {
    TableForm& table =
        test::MakeLookupTable(static_cast<std::int32_t>(values.size()), 1, "Lookup 1");
    test::TableColumn(table, 1).Title = title;
    test::EnterColumn(table, 1, values);
    return table;
  }
  // A set-up of a new x-y plot with the X entry and Y entries chosen.
  void Open(PlotSetupForm& form, int x = 0, std::vector<int> ys = {1}) {
    // Activation fills the lists, so it comes before the choices. The handlers are then called in
    // the order a user would set them off; each ClickY adds a column, so {1, 2} asks for two
    // curves.
    form.FormActivate();
    form.ListBoxX.Choose(x);
    form.ListBoxXClick();
    for (int y : ys) form.ClickY(y);
  }
  static RecordingUserInterface& ui() { return *test::CurrentFakeUI; }
  // Counts from 1 along the linked list of curves and gives null when there are fewer than n,
  // which tests use to show that no curve was made.
  static const PlotInfoRec* Curve(int n = 1) {
    const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo;
    for (int i = 1; c && i < n; ++i) c = c->next;
    return c;
  }
  // Axis 1 is X and axis 2 is Y, as in the other per-axis arrays of a curve.
  static std::vector<Extended> Values(const PlotInfoRec& c, int axis) {
    return {c.XYData[axis]->begin(), c.XYData[axis]->end()};
  }

  test::RecordingPlotView view;
};

}  // namespace

namespace test {
extern RecordingUserInterface* CurrentFakeUI;
}

namespace {

TEST_F(PlotSetupTest, AutomaticLimitsOfAColumn) {
  struct Case {
    std::vector<Extended> data;
    bool log;
    Extended min, max;
    int ticks, digits;
  };
  // Linear limits go out to a round step: 0.3 to 7.3 becomes 0 to 8 in 8 steps of 1, and 0 to 0.15
  // becomes 0 to 0.16 in steps of 0.02. A log axis goes out to whole decades, so 0.02 to 350
  // becomes 0.01 to 1000 with 5 decades. Equal values are not spread: minimum and maximum both
  // stay 5.
  const Case cases[] = {
      {{0.3, 2, 7.3}, false, 0, 8, 8, 1}, {{0, 50, 100}, false, 0, 100, 5, 0},
      {{0, 0.15}, false, 0, 0.16, 8, 2},  {{-3.5, 2}, false, -4, 2, 6, 1},
      {{5, 5, 5}, false, 5, 5, 5, 4},     {{0.02, 350}, true, 0.01, 1000, 5, 0},
  };
  for (const Case& c : cases) {
    Fresh();
    Lookup(c.data);
    PlotSetupForm form;
    // The form is not activated here, so the test supplies what activation would have: the table
    // kind, and an X list holding the title of the Lookup column.
    form.TN = LookupKind;
    form.LogX.Checked = c.log;
    form.ListBoxX.Add("T");
    form.ListBoxX.Choose(0);
    Extended min = 0, max = 0;
    int ticks = 0, digits = 0;
    DecForm f;
    form.ScaleMinMax(1, 0, min, max, ticks, digits, f);
    EXPECT_NEAR(double(min), double(c.min), 1E-12) << c.data.back();
    EXPECT_NEAR(double(max), double(c.max), 1E-9) << c.data.back();
    EXPECT_EQ(ticks, c.ticks) << c.data.back();
    EXPECT_EQ(digits, c.digits) << c.data.back();
    if (c.data[0] == 5) {
      EXPECT_EQ(f.Style, FloatDecimal);
    }
  }
}

TEST_F(PlotSetupTest, TheFieldsShowTheLimitsOrNoData) {
  // The unset third row is passed over when the limits are worked out, so the result is the same
  // as for 0.3, 2 and 7.3. The interval shown is (8 - 0) / 8 = 1.
  Lookup({0.3, 2, U, 7.3});
  PlotSetupForm form;
  form.FormActivate();
  EXPECT_EQ(form.MinXV.Text, "0");
  EXPECT_EQ(form.MaxXV.Text, "8");
  EXPECT_EQ(form.IntervalVX.Text, "1");
  EXPECT_EQ(form.MajorTicksMacro, 8);

  Fresh();
  // With nothing to scale, the message goes in the minimum field and the other two are left blank.
  Lookup({U, U, U});
  PlotSetupForm empty;
  empty.FormActivate();
  EXPECT_EQ(empty.MinXV.Text, "No data.");
  EXPECT_EQ(empty.MaxXV.Text, "");
  EXPECT_EQ(empty.IntervalVX.Text, "");
}

TEST_F(PlotSetupTest, MinorDivisions) {
  // The result counts the small ticks between two large ones, one fewer than the parts: an
  // interval of 2 cut into 5 parts of 0.4 has 4.
  EXPECT_EQ(MinorDivisions(20, 0.5L), 1);
  EXPECT_EQ(MinorDivisions(5, 2), 4) << "2/5 = 0.4 is the first one-digit step";
  EXPECT_EQ(MinorDivisions(3, 3), 5) << "3/6 = 0.5";

  Parametric();
  // An interval of zero, one wider than the range of 10, and a name that is refused as a new
  // variable must all end the same way: the set-up stays open, sounds a beep and puts the focus on
  // the interval.
  for (const char* interval : {"0", "11", "abc"}) {
    PlotSetupForm form;
    Open(form);
    form.MinXV.Text = "0";
    form.MaxXV.Text = "10";
    form.IntervalVX.Text = interval;
    ui().answers = {mrNo};  // no variable abc is made
    // Moves the last beep well into the past, so that a beep from an earlier pass cannot keep this
    // one from sounding.
    LastBeepTime = TickCount() - 5000;
    const std::size_t sounds = ui().sounds.size();
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, PlotSetupForm::Result::None) << interval;
    EXPECT_EQ(form.Focused, &form.IntervalVX) << interval;
    EXPECT_GT(ui().sounds.size(), sounds) << interval;
    // Closes this set-up and drops its unfinished plot before the next pass opens another.
    form.CancelBtnClick();
  }
  PlotSetupForm form;
  Open(form);
  form.MinXV.Text = "0";
  form.MaxXV.Text = "10";
  form.IntervalVX.Text = "2";
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  // A range of 10 in intervals of 2 gives 5 large divisions, and the rule checked above then gives
  // 4 small ticks in each.
  EXPECT_EQ(Curve()->MajorTicks[1], 5);
  EXPECT_EQ(Curve()->MinorTicks[1], 4);
}

TEST_F(PlotSetupTest, MissingValuesLeaveTheirPointsOut) {
  for (int missing : {1, 2}) {
    Fresh();
    std::vector<Extended> xs(12, 0), ys(12, 0);
    (missing == 1 ? xs : ys)[4] = U;
    Parametric(xs, ys);
    PlotSetupForm form;
    Open(form);
    form.SpinFirst.Value = 3;
    form.SpinLast.Value = 7;
    ui().alerts.clear();
    ui().answers = {mrYes};
    form.OKBtnClick();
    ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK) << missing;
    EXPECT_EQ(Values(*Curve(), 1), (std::vector<Extended>{3, 4, 6, 7})) << missing;
    EXPECT_EQ(Values(*Curve(), 2), (std::vector<Extended>{9, 16, 36, 49})) << missing;
    ASSERT_EQ(ui().alerts.size(), 1u) << missing;
    // The question names the Y column in both passes, also when it is the X value that is missing.
    EXPECT_EQ(ui().alerts[0].text,
              "Missing data in row 5 for y.  Continue plotting all remaining data? ");
  }
}

TEST_F(PlotSetupTest, NoToTheQuestionLeavesNoCurveAndYesAsksNoMore) {
  std::vector<Extended> ys(12, 0);
  // Two missing rows, 5 and 6, so that a question asked for each row would show up as an extra
  // alert.
  ys[4] = ys[5] = U;
  Parametric({}, ys);
  PlotSetupForm form;
  Open(form);
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  const std::size_t texts = WorkingPlot.PlotTextList->size();

  PlotSetupForm overlay;
  overlay.IsOverlay = true;
  Open(overlay);
  ui().alerts.clear();
  ui().answers = {mrNo};
  overlay.OKBtnClick();
  // No takes the overlay's partly read curve out again and adds no text, while the set-up stays
  // open so that OK can be pressed again.
  EXPECT_EQ(overlay.ModalResult, PlotSetupForm::Result::None);
  EXPECT_EQ(CurveCount(WorkingPlot.PlotWInfo.FirstPlotInfo), 1) << "no half-read curve";
  EXPECT_EQ(WorkingPlot.PlotTextList->size(), texts);
  ui().answers = {mrYes};
  overlay.OKBtnClick();
  EXPECT_EQ(overlay.ModalResult, PlotSetupForm::Result::OK);
  // The count covers both presses of OK: one question answered No and one answered Yes. The second
  // missing row adds none, and 12 - 2 = 10 points are left.
  EXPECT_EQ(ui().alerts.size(), 2u) << "one question a curve, none after Yes";
  EXPECT_EQ(Curve(2)->NPts, 10);
}

TEST_F(PlotSetupTest, AShortRunRangeReadsNothingPastIt) {
  std::vector<Extended> xs(12, 0), ys(12, 0);
  // X is missing in the first row of the range and Y in the last, which is also the last row of
  // the table. Skipping row 12 must not lead to a read of row 13; only row 11 with 11 and 121
  // remains.
  xs[9] = U;
  ys[11] = U;
  Parametric(xs, ys);
  PlotSetupForm form;
  Open(form);
  form.SpinFirst.Value = 10;
  form.SpinLast.Value = 12;
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  EXPECT_EQ(Values(*Curve(), 1), (std::vector<Extended>{11}));
  EXPECT_EQ(Values(*Curve(), 2), (std::vector<Extended>{121}));
}

TEST_F(PlotSetupTest, CurveFailures) {
  // All y unset; y = 0 in row 4 on a log axis; a column the table lacks.
  {
    std::vector<Extended> ys(12, U);
    Parametric({}, ys);
    PlotSetupForm form;
    Open(form);
    EXPECT_EQ(form.MinYV.Text, "No data.");
    // Valid limits are typed over the message so that OK gets past the checks of the fields and
    // fails only when it reads the data.
    form.MinYV.Text = "0";
    form.MaxYV.Text = "1";
    form.IntervalVY.Text = "0.5";
    ui().answers = {mrYes};
    ui().alerts.clear();
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, PlotSetupForm::Result::None);
    EXPECT_EQ(ui().alerts.back().text, "No data.");
    // Unlike a declined overlay, a failed new plot keeps its empty first curve; Cancel then
    // removes the whole plot from PlotList.
    EXPECT_EQ(Curve()->NPts, 0) << "the first curve stays empty until OK or Cancel";
    form.CancelBtnClick();
    EXPECT_TRUE(PlotList.empty());
  }
  Fresh();
  std::vector<Extended> ys(12, 0);
  // -1 rather than 0, because Parametric would replace a 0 by the square of the row. Neither has a
  // logarithm.
  ys[3] = -1;
  Parametric({}, ys);
  for (const bool polar : {false, true}) {
    PlotSetupForm form;
    form.isPolarPlot = polar;
    Open(form);
    form.LogYClick();
    // These limits are fit for a log axis, so on the x-y plot the refusal can come only from the
    // value in row 4.
    form.MinYV.Text = "1";
    form.MaxYV.Text = "1000";
    ui().alerts.clear();
    form.OKBtnClick();
    if (polar) {
      EXPECT_EQ(form.ModalResult, PlotSetupForm::Result::OK) << "no log test on a polar plot";
    } else {
      EXPECT_EQ(form.ModalResult, PlotSetupForm::Result::None);
      ASSERT_FALSE(ui().alerts.empty());
      EXPECT_EQ(ui().alerts.back().text, "Log of zero or negative number in row 4");
      form.CancelBtnClick();
    }
  }
  // A template naming a variable that is no column of the table.
  const auto t = static_cast<SmallInt>(test::AddMainVariable("T"));
  // The lists offer the table's own columns, so this failure is set up by filling aPlotInfo by
  // hand and calling NewPlotLine directly. T was added after the table was made and so is not one
  // of its columns.
  PlotSetupForm form;
  form.TN = ParametricKind;
  form.MPRPtr = CreateMPRPtr();
  // Plots are numbered from 1, so the size of the list is the number of the plot just created. It
  // has to be the working plot before a curve is added.
  ShowPlot(static_cast<std::int32_t>(PlotList.size()));
  form.aPlotInfo.AxisVar = {0, t, 2};
  form.aPlotInfo.FirstRun = 1;
  form.aPlotInfo.LastRun = 3;
  ui().alerts.clear();
  EXPECT_FALSE(form.NewPlotLine(*form.MPRPtr));
  EXPECT_EQ(ErrorState, 82);
  ASSERT_EQ(ui().alerts.size(), 1u);
  EXPECT_EQ(ui().alerts[0].text,
            "The column named T in the Parametric Table named Table 1 was not found.");
  form.CancelBtnClick();
}

TEST_F(PlotSetupTest, TitlesOfANewPlot) {
  Parametric({}, {}, "m^2/s", "-");
  PlotSetupForm form;
  Open(form);
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  const TextItemList& texts = *WorkingPlot.PlotTextList;
  ASSERT_EQ(texts.size(), 2u);
  const PlotTextRec& x = *texts[0];
  EXPECT_EQ(x.theText, "x  \\[m\\u2\\/s]");
  EXPECT_EQ(x.IsAxisTitle, 1);
  EXPECT_EQ(x.StyleNo, 1);
  EXPECT_EQ(x.SizeNo, FormatInfo.AxisSizeNo[1] * 5 / 4);
  EXPECT_EQ(x.Orientation, OrientationType::Horizontal);
  // In whole numbers 16 * 6 / 5 is 19, so the title's top is at 369.
  EXPECT_EQ(x.theRect.Top, 350 + 16 * 6 / 5) << "R.bottom + CharHeight * 6 / 5";
  const PlotTextRec& y = *texts[1];
  EXPECT_EQ(y.theText, "y  [-]");
  EXPECT_EQ(y.IsAxisTitle, 2);
  EXPECT_EQ(y.Orientation, OrientationType::Vertical);
  const PlotInfoRec& c = *Curve();
  const auto width = [&](Extended v) {
    return static_cast<int>(ValueToText(CurveAxisForm(c, 2), v).size()) * 7 + 20;
  };
  // The title has to clear the wider of the two end labels, but may not go left of 5. Even a label
  // of one character, 7 + 20 = 27 wide, gives 50 - 27 - 24 = -1, so here the bound of 5 decides.
  EXPECT_EQ(y.theRect.Left, std::max(50 - std::max(width(c.MaxV[2]), width(c.MinV[2])) - 24, 5));

  Fresh();
  // A Lookup title holds name and unit in one string with a carriage return between them; the axis
  // title shows two blanks there.
  Lookup({1, 2, 3}, "T\r[C]");
  PlotSetupForm lookup;
  Open(lookup, 0, {0});
  lookup.OKBtnClick();
  ASSERT_EQ(lookup.ModalResult, PlotSetupForm::Result::OK);
  EXPECT_EQ((*WorkingPlot.PlotTextList)[0]->theText, "T  \\[C]");

  // With subscripts switched off a name passes through untouched; with them on, a Greek letter's
  // name becomes a symbol escape.
  FormatInfo.ShowSubscripts = false;
  EXPECT_EQ(FixedVarName("alpha_@1"), "alpha_@1");
  FormatInfo.ShowSubscripts = true;
  EXPECT_EQ(FixedVarName("alpha"), "\\sa\\");
}

TEST_F(PlotSetupTest, AnUpperScaleTitleAboveTheWindowMovesThePlotDown) {
  // Leaves no room above the plot, so that a title over the upper scale would start above the
  // window.
  FormatInfo.PlotTop = 0;
  PlotTabHeight = 0;
  Parametric();
  PlotSetupForm form;
  Open(form);
  form.OKBtnClick();
  PlotSetupForm overlay;
  overlay.IsOverlay = true;
  Open(overlay, 0, {0});
  overlay.XScaleBox.ItemIndex = 1;
  overlay.XScaleBoxChange();
  overlay.OKBtnClick();
  ASSERT_EQ(overlay.ModalResult, PlotSetupForm::Result::OK);
  const PlotTextRec& upper = *WorkingPlot.PlotTextList->back();
  EXPECT_EQ(upper.IsAxisTitle, 4);
  EXPECT_EQ(upper.theRect.Top, 30) << "moved down to the margin";
  // 16 * 9 / 5 is 28 in whole numbers, so the plot's top lands at 58, still 28 below the top of
  // its title.
  EXPECT_EQ(WorkingPlot.VMax, 30 + 16 * 9 / 5) << "the plot moved with it";
}

TEST_F(PlotSetupTest, StringXColumns) {
  // Strings have no numeric position, so points are placed at 1, 2, 3, 4 counted from the first
  // run, not at their row numbers. Rows 3 to 6 thus give the same X values as rows 1 to 4, with
  // limits half a step outside, 0.5 and 4.5; only the label texts differ.
  for (const int first : {1, 3}) {
    Fresh();
    TableForm& table = test::MakeLookupTable(6, 2, "Lookup 1");
    TDataLink& column = test::TableColumn(table, 1);
    column.Title = "name";
    column.isStrVar = true;
    // In a string column the cell holds what InternString returns for the text, not a number to
    // plot.
    for (int r = 1; r <= 6; ++r) column.Data[r] = InternString("s" + std::to_string(r));
    test::TableColumn(table, 2).Title = "v";
    test::EnterColumn(table, 2, {1, 2, 3, 4, 5, 6});
    PlotSetupForm form;
    Open(form, 0, {1});
    EXPECT_TRUE(form.AxisLabelsBoxX.Visible);
    form.SpinFirst.Value = first;
    form.SpinLast.Value = first + 3;
    form.OKBtnClick();
    ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK) << first;
    const PlotInfoRec& c = *Curve();
    EXPECT_EQ(Values(c, 1), (std::vector<Extended>{1, 2, 3, 4})) << first;
    EXPECT_EQ(c.MinV[1], 0.5L);
    EXPECT_EQ(c.MaxV[1], 4.5L);
    EXPECT_EQ(c.Style[1], StrVar);
    EXPECT_EQ(c.PlotDigits[1], 0);
    EXPECT_EQ(c.Interval[1], 1);
    EXPECT_EQ(c.LogLinear[1], 0);
    // Labels that fit: one at every row, centred on its position.
    std::vector<std::string> labels;
    // Axis titles have a nonzero IsAxisTitle, so this picks out the row labels.
    for (const auto& t : *WorkingPlot.PlotTextList)
      if (t->IsAxisTitle == 0) labels.push_back(t->theText);
    EXPECT_EQ(labels.size(), 4u) << first;
    EXPECT_EQ(labels.front(), "s" + std::to_string(first));
  }
}

TEST_F(PlotSetupTest, CollidingStringLabelsAreSkipped) {
  TableForm& table = test::MakeLookupTable(40, 2, "Lookup 1");
  TDataLink& names = test::TableColumn(table, 1);
  names.Title = "name";
  names.isStrVar = true;
  std::vector<Extended> ys;
  for (int r = 1; r <= 40; ++r) {
    // 8 characters: 6 pixels each on the recording canvas, 9/10 of 48 = 43,
    // and CharWidth (7) added: 50 pixels a label.
    names.Data[r] =
        InternString("Label" + std::string(3 - std::to_string(r).size(), '0') + std::to_string(r));
    ys.push_back(r);
  }
  test::TableColumn(table, 2).Title = "v";
  test::EnterColumn(table, 2, ys);
  PlotSetupForm form;
  std::vector<std::string> asked;
  bool accept = false;
  form.AskSkip = [&](SkipStrLabelForm& skip) {
    asked.push_back(skip.Label1);
    // 40 labels of 50 pixels need 2000 on an axis 400 wide, and 2000 / 400 = 5.
    EXPECT_EQ(skip.SkipEdit, 5);
    return accept;
  };
  Open(form, 0, {1});
  form.OKBtnClick();
  EXPECT_EQ(form.ModalResult, PlotSetupForm::Result::None) << "Cancel keeps the set-up open";
  EXPECT_EQ(CurveCount(WorkingPlot.PlotWInfo.FirstPlotInfo), 1) << "with its curve";
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "String labels will collide unless you skip at least 5 between each one");

  accept = true;
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  // The cancelled question left its curve in the plot, so the accepted attempt comes second in the
  // list.
  const PlotInfoRec& c = *Curve(2);
  // Skipping 5 puts a label at each sixth row, 6 to 36, since 42 is past the last row. The 5 rows
  // between get the small ticks.
  EXPECT_EQ(c.MajorTicks[1], 6);
  EXPECT_EQ(c.Interval[1], 6);
  EXPECT_EQ(c.MinorTicks[1], 5);
  std::vector<std::string> labels;
  for (const auto& t : *WorkingPlot.PlotTextList)
    if (t->IsAxisTitle == 0) labels.push_back(t->theText);
  EXPECT_EQ(labels, (std::vector<std::string>{"Label006", "Label012", "Label018", "Label024",
                                              "Label030", "Label036"}));

  PlotSetupForm vertical;
  vertical.AskSkip = [&](SkipStrLabelForm& skip) {
    // Turned labels take 10 pixels each, 7 * 1.5 cut to a whole number, so 10 * 40 / 400 = 1 is
    // skipped and the large ticks come 2 apart.
    EXPECT_EQ(skip.Skip, 10 * 40 / 400) << "1.5 CharWidth a label whatever the texts";
    return true;
  };
  Open(vertical, 0, {1});
  vertical.OrientationBoxX.ItemIndex = 1;
  vertical.OKBtnClick();
  ASSERT_EQ(vertical.ModalResult, PlotSetupForm::Result::OK);
  EXPECT_EQ(Curve()->MajorTicks[1], 2) << "a new plot of its own";
}

TEST_F(PlotSetupTest, OkRecordsOneLinePerCurveWithAutomaticColoursAndSymbols) {
  const auto x = static_cast<SmallInt>(test::AddMainVariable("x"));
  const auto y1 = static_cast<SmallInt>(test::AddMainVariable("y1"));
  const auto y2 = static_cast<SmallInt>(test::AddMainVariable("y2"));
  TableForm& table = test::MakeParametricTable(10, {x, y1, y2}, "Table 1");
  std::vector<Extended> xs, a, b;
  for (int r = 1; r <= 10; ++r) {
    xs.push_back(r);
    a.push_back(2 * r);
    b.push_back(3 * r);
  }
  test::EnterColumn(table, 1, xs);
  test::EnterColumn(table, 2, a);
  test::EnterColumn(table, 3, b);
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  PlotSetupForm form;
  std::string offered;
  // Two Y columns share one new axis, so the set-up asks for a common title. It offers both names
  // joined, and the text handed back becomes the Y title, stored after the X title.
  form.AskYAxisLabel = [&](std::string& title) {
    offered = title;
    title = "Both";
    return true;
  };
  Open(form, 0, {1, 2});
  EXPECT_EQ(form.ColorBox.Items[static_cast<std::size_t>(form.ColorBox.ItemIndex)], "Auto");
  EXPECT_EQ(form.SymbolBox.Items[static_cast<std::size_t>(form.SymbolBox.ItemIndex)], "Auto");
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  // The first curve is recorded as a new plot and the second as an overlay on it. "Auto" is
  // settled for each curve before recording: curve 1 gets symbol 1 and colour 0, curve 2 gets
  // symbol 2 and colour 1, written as Blue.
  EXPECT_EQ(recorded.lines,
            (std::vector<std::string>{
                "NewPlot Name='Plot 1' Table='Table 1'  X=x  Y=y1  Rows=1..10  Line=1  "
                "Symbol=1  Color=0",
                "OverlayPlot Name='Plot 1' Table='Table 1'  X=x  Y=y2  Rows=1..10  Line=1  "
                "Symbol=2  Color=Blue"}));
  EXPECT_EQ(Curve(1)->ColorNo, 0);
  EXPECT_EQ(Curve(2)->ColorNo, 1);
  EXPECT_EQ(Curve(1)->SymbolNo, 1);
  EXPECT_EQ(Curve(2)->SymbolNo, 2);
  EXPECT_EQ(offered, "y1,  y2");
  EXPECT_EQ((*WorkingPlot.PlotTextList)[1]->theText, "Both");
  // Compares pointers, not contents: the stored plot and the working plot refer to the same list
  // of curves.
  EXPECT_EQ(PlotList[0]->PlotWInfo.FirstPlotInfo, Curve(1)) << "stored in the plot";
}

TEST_F(PlotSetupTest, RefusedEntriesKeepTheSetUpOpen) {
  Parametric();
  struct Case {
    const char* what;
    std::function<void(PlotSetupForm&)> change;
    // Gives the address of the control that should have the focus. It has to be asked of the form
    // under test, because each case builds its own, and const void* lets controls of different
    // types be compared.
    const void* (*focus)(const PlotSetupForm&);
  };
  const Case cases[] = {
      {"first run outside", [](PlotSetupForm& f) { f.SpinFirst.Value = 13; },
       [](const PlotSetupForm& f) -> const void* { return &f.SpinFirst; }},
      {"last below first", [](PlotSetupForm& f) { f.SpinFirst.Value = 5, f.SpinLast.Value = 4; },
       [](const PlotSetupForm& f) -> const void* { return &f.SpinLast; }},
      {"log minimum 0",
       [](PlotSetupForm& f) {
         f.LogXClick();
         f.MinXV.Text = "0";
       },
       [](const PlotSetupForm& f) -> const void* { return &f.MinXV; }},
      {"Y maximum not above",
       [](PlotSetupForm& f) {
         f.MinYV.Text = "5";
         f.MaxYV.Text = "5";
       },
       [](const PlotSetupForm& f) -> const void* { return &f.MaxYV; }},
      {"not a number", [](PlotSetupForm& f) { f.MaxXV.Text = "1.2.3"; },
       [](const PlotSetupForm& f) -> const void* { return &f.MaxXV; }},
  };
  for (const Case& c : cases) {
    PlotSetupForm form;
    Open(form);
    c.change(form);
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, PlotSetupForm::Result::None) << c.what;
    EXPECT_EQ(form.Focused, c.focus(form)) << c.what;
    // The entries are checked before a curve is made, so a refusal leaves none behind.
    EXPECT_EQ(Curve(), nullptr) << c.what;
    form.CancelBtnClick();
  }
  PlotSetupForm form;
  Open(form);
  ui().alerts.clear();
  form.SpinFirst.Value = 1;
  // This range also runs past the table's 12 rows, but the limit on points is the one reported, in
  // a single alert.
  form.SpinLast.Value = 40000;
  form.OKBtnClick();
  ASSERT_EQ(ui().alerts.size(), 1u);
  EXPECT_EQ(ui().alerts[0].text,
            "A maximum of 32766 plots can be plotted for any single plot line.");
  form.CancelBtnClick();
}

TEST_F(PlotSetupTest, ALimitNamingAVariable) {
  Parametric();
  // Answers the question whether to create Tlo; without that variable the name could not stand for
  // a limit.
  ui().answers = {mrYes};
  PlotSetupForm form;
  Open(form);
  form.MinXV.Text = "Tlo";
  form.IntervalVX.Text = "1";
  ui().alerts.clear();
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  ASSERT_EQ(ui().alerts.size(), 1u);
  EXPECT_EQ(ui().alerts[0].text,
            "Variable Tlo does not exist.  Do you want to allocate variable Tlo to be the minimum "
            "for this scale?  (If so, be sure to set Tlo to a value in the Equations window.)");
  // The array counts from 0, so index 3 is slot 4. A value above 0 is the index of the variable
  // that supplies the limit.
  const SmallInt slot = WorkingPlot.PlotWInfo.MinMaxVarNo[3];
  ASSERT_GT(slot, 0) << "slot 4";
  EXPECT_EQ(MainBlock->Variable[slot]->Name, "Tlo");
  // The test gives Tlo no value, and the curve starts with 0.01 as its minimum.
  EXPECT_EQ(Curve()->MinV[1], 0.01L);

  Fresh();
  Parametric();
  ui().answers = {mrNo};
  PlotSetupForm declined;
  Open(declined);
  // Declining the variable is treated like any other bad entry: no OK, and the focus goes to the
  // field with the name.
  declined.MinXV.Text = "Thi";
  declined.OKBtnClick();
  EXPECT_EQ(declined.ModalResult, PlotSetupForm::Result::None);
  EXPECT_EQ(declined.Focused, &declined.MinXV);
}

TEST_F(PlotSetupTest, AnOverlayProposesTheNextStyleAndKeepsTheScale) {
  Parametric();
  PlotSetupForm form;
  Open(form);
  form.SymbolBox.ItemIndex = 3;
  form.ColorBox.ItemIndex = 2;
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  const Extended min = Curve()->MinV[1], max = Curve()->MaxV[1];

  PlotSetupForm overlay;
  overlay.IsOverlay = true;
  overlay.FormActivate();
  // The proposals are one past the choices of the curve before, symbol 3 to 4 and colour 2 to 3.
  EXPECT_EQ(overlay.SymbolBox.ItemIndex, 4);
  EXPECT_EQ(overlay.ColorBox.ItemIndex, 3);
  // The limits are those of the existing axis in its own number format. They are locked, because
  // the overlay shares that axis and must not change it.
  EXPECT_EQ(overlay.MinXV.Text, ValueToTextPlain(CurveAxisForm(*Curve(), 1), min));
  EXPECT_EQ(overlay.MaxXV.Text, ValueToTextPlain(CurveAxisForm(*Curve(), 1), max));
  EXPECT_FALSE(overlay.MinXV.Enabled);
  EXPECT_FALSE(overlay.MaxXV.Enabled);
  overlay.CancelBtnClick();
  EXPECT_EQ(PlotList.size(), 1u) << "an overlay's Cancel changes nothing";

  // After symbol 14 the proposal goes back to entry 0 instead of moving on to 15.
  WorkingPlot.PlotWInfo.FirstPlotInfo->SymbolNo = 14;
  PlotSetupForm again;
  again.IsOverlay = true;
  again.FormActivate();
  EXPECT_EQ(again.SymbolBox.ItemIndex, 0);

  // A new plot's Cancel disposes its tab and shows the plot shown before.
  PlotSetupForm second;
  second.FormActivate();
  EXPECT_EQ(PlotList.size(), 2u);
  EXPECT_EQ(second.HoldFrontPlot, 1);
  second.CancelBtnClick();
  EXPECT_EQ(PlotList.size(), 1u);
  EXPECT_EQ(CurrentPlotNo, 1);
}

// An overlay on a plot of 16 curves whose curves after the first lie on a
// right scale that shows no numbers, as a property plot's do: "Auto" gives a
// colour that can be seen on the white plot, and the overlay goes on the
// left scale, the only one the plot shows.
TEST_F(PlotSetupTest, AnOverlayOnSixteenCurvesWithoutARightAxis) {
  Parametric();
  PlotSetupForm form;
  Open(form);
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  PlotInfoRec* last = WorkingPlot.PlotWInfo.FirstPlotInfo;
  for (int n = 2; n <= 16; ++n) {
    last->next = new PlotInfoRec(*WorkingPlot.PlotWInfo.FirstPlotInfo);
    last = last->next;
    // The copy brings along the first curve's next, which from the third curve on points at curve
    // 2. Without this line the list would run in a circle, and walking it would not end.
    last->next = nullptr;
    last->PlotNo = static_cast<SmallInt>(n);
    last->YScale = 2;
    last->Style[2] = NoShow;
  }
  PlotSetupForm overlay;
  overlay.IsOverlay = true;
  Open(overlay, 0, {1});
  EXPECT_FALSE(overlay.HasY2Scale);
  EXPECT_EQ(overlay.YScaleBox.ItemIndex, 0);
  EXPECT_EQ(overlay.ColorBox.Items[static_cast<std::size_t>(overlay.ColorBox.ItemIndex)], "Auto");
  overlay.OKBtnClick();
  ASSERT_EQ(overlay.ModalResult, PlotSetupForm::Result::OK);
  ASSERT_NE(last->next, nullptr);
  EXPECT_EQ(last->next->YScale, 1);
  EXPECT_NE(last->next->ColorNo, 16) << "not white";
  // Automatic colours run one behind the curve number, so curve 17 would get 16; it starts again
  // at 0 instead.
  EXPECT_EQ(last->next->ColorNo, 0);
}

TEST_F(PlotSetupTest, PolarAndBarPlots) {
  Parametric();
  PlotSetupForm polar;
  polar.isPolarPlot = true;
  Open(polar);
  polar.OKBtnClick();
  ASSERT_EQ(polar.ModalResult, PlotSetupForm::Result::OK);
  // The angle axis is fixed at a full circle in 12 parts of 30, whatever the X data, which here
  // run from 1 to 12.
  EXPECT_EQ(Curve()->MinV[1], 0);
  EXPECT_EQ(Curve()->MaxV[1], 360);
  EXPECT_EQ(Curve()->MajorTicks[1], 12);
  EXPECT_EQ(Curve()->Interval[1], -999);
  EXPECT_EQ(Curve()->PlotType, PlotTypeInd::PolarPlot);

  PlotSetupForm bar;
  bar.isBarPlot = true;
  Open(bar);
  bar.BarBox.ItemIndex = 2;
  bar.OKBtnClick();
  ASSERT_EQ(bar.ModalResult, PlotSetupForm::Result::OK);
  EXPECT_EQ(Curve()->SymbolNo, 18);
  EXPECT_EQ(Curve()->SymbolSize, 12);
  EXPECT_FALSE(Curve()->DoUncertainty[2]);
}

TEST_F(PlotSetupTest, ListHandlers) {
  Parametric();
  TableForm& table = *TableWindows[ParametricKind];
  table.Tabs.push_back("Table 2");
  PlotSetupForm form;
  Open(form);
  EXPECT_TRUE(form.OKBtn.Enabled);
  form.TableIDBox.ItemIndex = 0;
  form.TableIDBoxChange();
  // The chosen entries belong to the table shown before, so they are dropped, and OK is disabled
  // until a Y column is chosen again.
  EXPECT_EQ(form.ListBoxY.SelectedCount(), 0) << "a table change clears the Y choice";
  EXPECT_FALSE(form.OKBtn.Enabled);
  form.SymbolBox.ItemIndex = 5;
  // Opening the symbol list puts the choice back from 5 to entry 0.
  form.SymbolBoxDropDown();
  EXPECT_EQ(form.SymbolBox.ItemIndex, 0);
  form.CancelBtnClick();

  Fresh();
  const auto s = static_cast<SmallInt>(test::AddMainVariable("s$"));
  const auto v = static_cast<SmallInt>(test::AddMainVariable("v"));
  test::MakeParametricTable(3, {s, v}, "Table 1");
  PlotSetupForm strings;
  Open(strings, 1, {});
  LastBeepTime = TickCount() - 5000;
  const std::size_t sounds = ui().sounds.size();
  // The column s$ holds strings, which cannot be Y values. The click is undone with a beep, so OK
  // stays disabled.
  strings.ClickY(0);
  EXPECT_EQ(strings.ListBoxY.SelectedCount(), 0) << "a string column is no Y column";
  EXPECT_GT(ui().sounds.size(), sounds);
  EXPECT_FALSE(strings.OKBtn.Enabled);
  strings.CancelBtnClick();
}

TEST_F(PlotSetupTest, SplineFitNeedsStrictlyMonotonicX) {
  struct Case {
    std::vector<Extended> column;
    bool bar;
    bool smooth;
  };
  // Strictly rising and strictly falling X values can be smoothed. A repeated value, a bar plot
  // and unset cells at the end of the column each rule it out, and OktoSmooth then also clears the
  // tick in the box.
  const Case cases[] = {
      {{1, 2, 3, 5}, false, true}, {{1, 2, 2, 3}, false, false},       {{5, 3, 2, 1}, false, true},
      {{1, 2, 3, 5}, true, false}, {{1, 2, 3, 5, U, U}, false, false},
  };
  for (const Case& c : cases) {
    Fresh();
    Lookup(c.column);
    PlotSetupForm form;
    form.isBarPlot = c.bar;
    form.FormActivate();
    form.SmoothingBox.Checked = true;
    EXPECT_EQ(form.OktoSmooth(1), c.smooth) << c.column.size() << c.bar;
    EXPECT_EQ(form.SmoothingBox.Checked, c.smooth) << c.column.size() << c.bar;
  }
}

TEST_F(PlotSetupTest, AnArraysTableFromIndexZero) {
  // Array indices start at 0 here while table rows start at 1. The run fields and the point labels
  // show indices 0 to 3, but the recorded macro line gives rows 1 to 4.
  MinArrayNumber = 0;
  TableNR[ArraysKind] = 4;
  TableNC[ArraysKind] = 2;
  TableForm& table = NewTable(ArraysKind);
  test::TableColumn(table, 1).Title = "i";
  test::TableColumn(table, 2).Title = "a[i]";
  test::EnterColumn(table, 1, {0, 1, 2, 3});
  test::EnterColumn(table, 2, {5, 6, 7, 8});
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  PlotSetupForm form;
  Open(form);
  EXPECT_EQ(form.SpinFirst.Value, 0);
  EXPECT_EQ(form.SpinLast.Value, 3);
  EXPECT_TRUE(form.LabelPointCB.Enabled);
  form.LabelPointCB.Checked = true;
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  EXPECT_EQ(Values(*Curve(), 2), (std::vector<Extended>{5, 6, 7, 8}));
  ASSERT_EQ(recorded.lines.size(), 1u);
  EXPECT_NE(recorded.lines[0].find(" Table=ARR1  X=i  Y=a[i]  Rows=1..4  "), std::string::npos)
      << recorded.lines[0];
  std::vector<std::string> indices;
  for (const auto& t : *WorkingPlot.PlotTextList) {
    // Passes over texts that are not point labels, such as the axis titles. Each label shows the
    // array index, while its PointNo counts from 1.
    if (t->LegendPlotNo != -1) continue;
    indices.push_back(t->theText);
    EXPECT_EQ(t->SizeNo, FormatInfo.AxisSizeNo[1] * 3 / 4);
    EXPECT_EQ(t->PointNo, static_cast<SmallInt>(indices.size()));
  }
  EXPECT_EQ(indices, (std::vector<std::string>{"0", "1", "2", "3"}));
  const PlotTextRec& last = *WorkingPlot.PlotTextList->back();
  const PlotInfoRec& c = *Curve();
  // The label for X = 3 starts 6 pixels right of its point, whose place is the left edge plus the
  // same share of the axis width that 3 has of the X range.
  EXPECT_EQ(last.theRect.Left, WorkingPlot.H0 +
                                   std::lround(double((3 - c.MinV[1]) / (c.MaxV[1] - c.MinV[1]) *
                                                      (WorkingPlot.HMax - WorkingPlot.H0))) +
                                   6);
}

TEST_F(PlotSetupTest, AnOverlayOnAnExistingRightScale) {
  Parametric();
  PlotSetupForm form;
  Open(form, 0, {1});
  form.OKBtnClick();
  PlotSetupForm right;
  right.IsOverlay = true;
  Open(right, 0, {0});
  // Entry 1 of the box is the right scale, which the curve stores as YScale 2.
  right.YScaleBox.ItemIndex = 1;
  right.YScaleBoxChange();
  right.MinYV.Text = "0";
  right.MaxYV.Text = "20";
  right.IntervalVY.Text = "5";
  right.OKBtnClick();
  ASSERT_EQ(right.ModalResult, PlotSetupForm::Result::OK);
  EXPECT_EQ(Curve(2)->YScale, 2);

  MacroRecording = true;
  test::RecordedMacroLines recorded;
  PlotSetupForm again;
  again.IsOverlay = true;
  Open(again, 0, {1});
  EXPECT_TRUE(again.HasY2Scale);
  EXPECT_EQ(again.YScaleBox.ItemIndex, 1);
  // The new overlay goes to the right scale by itself and takes over its limits, although the
  // squares it plots reach 144.
  EXPECT_EQ(again.MaxYV.Text, "20") << "the stored right scale";
  again.OKBtnClick();
  ASSERT_EQ(again.ModalResult, PlotSetupForm::Result::OK);
  EXPECT_EQ(Curve(3)->YScale, 2);
  EXPECT_EQ(Curve(3)->MaxV[2], 20);
  ASSERT_EQ(recorded.lines.size(), 1u);
  EXPECT_TRUE(recorded.lines[0].ends_with("  RIGHT")) << recorded.lines[0];
}

}  // namespace
}  // namespace zol
