// The New Plot set-up driven without a view, as a user fills it in: tables
// made through the table store, the dialog activated, columns chosen and
// OK pressed; questions answered through the recording user interface.
#include "windows/plot/plot_setup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/error_state.h"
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
#include "tests/support/recording_plot_view.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

constexpr Extended U = UnsetValue;

class PlotSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings(); }
  // Everything as at the start of a test, for the next case of a table.
  void Fresh() {
    ResetAllGlobalState();
    Settings();
  }
  static void Settings() {
    FormatInfo.PlotLeft = 50;
    FormatInfo.PlotTop = 30;
    FormatInfo.PlotWidth = 400;
    FormatInfo.PlotHeight = 300;
    PlotTabHeight = 20;
  }
  // A Parametric table "Table 1" of x and y over 12 rows, with x = row and
  // y = row^2 unless given.
  TableForm& Parametric(std::vector<Extended> xs = {}, std::vector<Extended> ys = {},
                        const std::string& xUnits = "", const std::string& yUnits = "") {
    const auto x = static_cast<SmallInt>(test::AddMainVariable("x", xUnits));
    const auto y = static_cast<SmallInt>(test::AddMainVariable("y", yUnits));
    TableForm& table = test::MakeParametricTable(12, {x, y}, "Table 1");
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
    form.FormActivate();
    form.ListBoxX.Choose(x);
    form.ListBoxXClick();
    for (int y : ys) form.ClickY(y);
  }
  static RecordingUserInterface& ui() { return *test::CurrentFakeUI; }
  static const PlotInfoRec* Curve(int n = 1) {
    const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo;
    for (int i = 1; c && i < n; ++i) c = c->next;
    return c;
  }
  static std::vector<Extended> Values(const PlotInfoRec& c, int axis) { return *c.XYData[axis]; }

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
  const Case cases[] = {
      {{0.3, 2, 7.3}, false, 0, 8, 8, 1}, {{0, 50, 100}, false, 0, 100, 5, 0},
      {{0, 0.15}, false, 0, 0.16, 8, 2},  {{-3.5, 2}, false, -4, 2, 6, 1},
      {{5, 5, 5}, false, 5, 5, 5, 4},     {{0.02, 350}, true, 0.01, 1000, 5, 0},
  };
  for (const Case& c : cases) {
    Fresh();
    Lookup(c.data);
    PlotSetupForm form;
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
  Lookup({0.3, 2, U, 7.3});
  PlotSetupForm form;
  form.FormActivate();
  EXPECT_EQ(form.MinXV.Text, "0");
  EXPECT_EQ(form.MaxXV.Text, "8");
  EXPECT_EQ(form.IntervalVX.Text, "1");
  EXPECT_EQ(form.MajorTicksMacro, 8);

  Fresh();
  Lookup({U, U, U});
  PlotSetupForm empty;
  empty.FormActivate();
  EXPECT_EQ(empty.MinXV.Text, "No data.");
  EXPECT_EQ(empty.MaxXV.Text, "");
  EXPECT_EQ(empty.IntervalVX.Text, "");
}

TEST_F(PlotSetupTest, MinorDivisions) {
  EXPECT_EQ(MinorDivisions(20, 0.5L), 1);
  EXPECT_EQ(MinorDivisions(5, 2), 4) << "2/5 = 0.4 is the first one-digit step";
  EXPECT_EQ(MinorDivisions(3, 3), 5) << "3/6 = 0.5";

  Parametric();
  for (const char* interval : {"0", "11", "abc"}) {
    PlotSetupForm form;
    Open(form);
    form.MinXV.Text = "0";
    form.MaxXV.Text = "10";
    form.IntervalVX.Text = interval;
    ui().answers = {mrNo};  // no variable abc is made
    LastBeepTime = TickCount() - 5000;
    const std::size_t sounds = ui().sounds.size();
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, PlotSetupForm::Result::None) << interval;
    EXPECT_EQ(form.Focused, &form.IntervalVX) << interval;
    EXPECT_GT(ui().sounds.size(), sounds) << interval;
    form.CancelBtnClick();
  }
  PlotSetupForm form;
  Open(form);
  form.MinXV.Text = "0";
  form.MaxXV.Text = "10";
  form.IntervalVX.Text = "2";
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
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
    EXPECT_EQ(ui().alerts[0].text,
              "Missing data in row 5 for y.  Continue plotting all remaining data? ");
  }
}

TEST_F(PlotSetupTest, NoToTheQuestionLeavesNoCurveAndYesAsksNoMore) {
  std::vector<Extended> ys(12, 0);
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
  EXPECT_EQ(overlay.ModalResult, PlotSetupForm::Result::None);
  EXPECT_EQ(CurveCount(WorkingPlot.PlotWInfo.FirstPlotInfo), 1) << "no half-read curve";
  EXPECT_EQ(WorkingPlot.PlotTextList->size(), texts);
  ui().answers = {mrYes};
  overlay.OKBtnClick();
  EXPECT_EQ(overlay.ModalResult, PlotSetupForm::Result::OK);
  EXPECT_EQ(ui().alerts.size(), 2u) << "one question a curve, none after Yes";
  EXPECT_EQ(Curve(2)->NPts, 10);
}

TEST_F(PlotSetupTest, AShortRunRangeReadsNothingPastIt) {
  std::vector<Extended> xs(12, 0), ys(12, 0);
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
    form.MinYV.Text = "0";
    form.MaxYV.Text = "1";
    form.IntervalVY.Text = "0.5";
    ui().answers = {mrYes};
    ui().alerts.clear();
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, PlotSetupForm::Result::None);
    EXPECT_EQ(ui().alerts.back().text, "No data.");
    EXPECT_EQ(Curve()->NPts, 0) << "the first curve stays empty until OK or Cancel";
    form.CancelBtnClick();
    EXPECT_TRUE(PlotList.empty());
  }
  Fresh();
  std::vector<Extended> ys(12, 0);
  ys[3] = -1;
  Parametric({}, ys);
  for (const bool polar : {false, true}) {
    PlotSetupForm form;
    form.isPolarPlot = polar;
    Open(form);
    form.LogYClick();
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
  PlotSetupForm form;
  form.TN = ParametricKind;
  form.MPRPtr = CreateMPRPtr();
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
}

}  // namespace
}  // namespace zol
