// The Error bars dialog driven without a view: a curve of ten points, the
// dialog activated for one axis, a source chosen and OK pressed; questions
// answered through the recording user interface.
#include "windows/plot/error_bar_dialog.h"

#include <gtest/gtest.h>

#include "core/charsets.h"
#include "core/held_value.h"
#include "core/recording_user_interface.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "plot/plot_list.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/recording_plot_view.h"
#include "tests/tables/table_fixture.h"
#include "windows/plot/modify_plot_dialog.h"

namespace zol {
namespace {

using Source = ErrorBarForm::Source;

class ErrorBarDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    curve.NPts = 10;
    curve.FirstRun = 1;
    curve.LastRun = 10;
    curve.TableNo = LookupKind;
    curve.AxisName = {"", "x", "y"};
    // As a new plot makes its curves.
    curve.IdenticalUpperandLowerUncertainty = true;
    std::vector<Extended> xs, ys;
    for (int i = 1; i <= 10; ++i) {
      xs.push_back(i);
      ys.push_back(10 * i);
    }
    curve.XYData[1] = xs;
    curve.XYData[2] = ys;
  }
  // The dialog opened on axis of the curve.
  void Open(ErrorBarForm& form, int axis) {
    form.NPts = curve.NPts;
    form.Axis = axis;
    form.aPlotInfoPtr = &curve;
    form.FormActivate();
  }
  // A Lookup table "Lookup 1" of one column holding values.
  static TableForm& Lookup(const std::vector<Extended>& values) {
    TableForm& table =
        test::MakeLookupTable(static_cast<std::int32_t>(values.size()), 1, "Lookup 1");
    test::TableColumn(table, 1).Title = "U";
    test::EnterColumn(table, 1, values);
    return table;
  }
  static std::size_t Sounds() {
    LastBeepTime = TickCount() - 5000;
    return test::CurrentFakeUI->sounds.size();
  }
  static RecordingUserInterface& ui() { return *test::CurrentFakeUI; }
  PlotInfoRec curve;
};

TEST_F(ErrorBarDialogTest, AbsoluteAndRelativeValues) {
  ErrorBarForm form;
  Open(form, 2);
  EXPECT_EQ(form.Caption, "Specify Error Bar Information for y");
  EXPECT_TRUE(form.Upper.AbsoluteRB.Checked);
  EXPECT_EQ(form.Upper.AbsEdit.Text, "0.0000");
  EXPECT_EQ(form.FormWidth, ErrorBarForm::NarrowWidth);
  form.Upper.AbsEdit.Text = "0.5";
  form.OKBtnClick();
  EXPECT_EQ(form.ModalResult, ErrorBarForm::Result::OK);
  ASSERT_TRUE(curve.Uncertainty[2]);
  EXPECT_EQ(*curve.Uncertainty[2], std::vector<Extended>(10, 0.5L));
  EXPECT_EQ(curve.ErrorBarButtonNo[2], 1);
  EXPECT_EQ(curve.UncertValueConst[2], 0.5L);
  EXPECT_FALSE(curve.MUncertainty[2]);
  EXPECT_TRUE(curve.IdenticalUpperandLowerUncertainty);

  // Relative values are fractions of the point's own coordinate.
  curve.NPts = 2;
  curve.XYData[1] = std::vector<Extended>{-2, 3};
  ErrorBarForm relative;
  Open(relative, 1);
  relative.SourceClick(relative.Upper, Source::Relative);
  EXPECT_FALSE(relative.Upper.AbsEdit.Enabled);
  relative.Upper.RelEdit.Text = "0.1";
  relative.OKBtnClick();
  ASSERT_TRUE(curve.Uncertainty[1]);
  EXPECT_NEAR(static_cast<double>((*curve.Uncertainty[1])[0]), 0.2, 1e-15);
  EXPECT_NEAR(static_cast<double>((*curve.Uncertainty[1])[1]), 0.3, 1e-15);
  EXPECT_EQ(curve.ErrorBarButtonNo[1], 2);
}

// Plain decimal text with a point, whatever the decimal character: a bad
// number selects its edit, sounds, keeps the dialog open and the plus values
// stored before.
TEST_F(ErrorBarDialogTest, NumbersThatAreNotNumbersAreRefused) {
  const Held<char> comma(DecimalChar, ',');
  for (const char* text : {"1,5", "abc"}) {
    SCOPED_TRACE(text);
    ErrorBarForm form;
    Open(form, 2);
    form.IdenticalCB.Checked = false;
    form.IdenticalCBClick();
    form.Upper.AbsEdit.Text = "0.25";
    form.Lower.AbsEdit.Text = text;
    const std::size_t sounds = Sounds();
    form.OKBtnClick();
    EXPECT_EQ(form.ModalResult, ErrorBarForm::Result::None);
    EXPECT_EQ(form.Refused, &form.Lower.AbsEdit);
    EXPECT_EQ(ui().sounds.size(), sounds + 1);
    ASSERT_TRUE(curve.Uncertainty[2]) << "the plus side stays";
    EXPECT_EQ((*curve.Uncertainty[2])[0], 0.25L);
  }
}

TEST_F(ErrorBarDialogTest, MinusValuesGoToTheirOwnEntry) {
  Lookup({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  ErrorBarForm form;
  Open(form, 2);
  form.IdenticalCB.Checked = false;
  form.IdenticalCBClick();
  EXPECT_EQ(form.FormWidth, ErrorBarForm::WideWidth);
  EXPECT_EQ(form.UpperGB.Text, "Upper Uncertainty Value");
  EXPECT_TRUE(form.LowerGB.Visible);
  form.SourceClick(form.Upper, Source::Relative);
  form.Upper.RelEdit.Text = "0.1";
  form.Lower.AbsEdit.Text = "0.2";
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, ErrorBarForm::Result::OK);
  EXPECT_EQ(curve.ErrorBarButtonNo[2], 2);
  EXPECT_EQ(curve.UncertValueConst[2], 0.1L);
  EXPECT_NEAR(static_cast<double>((*curve.Uncertainty[2])[9]), 10, 1e-14);
  EXPECT_EQ(curve.ErrorBarButtonNo[4], 1);
  EXPECT_EQ(curve.UncertValueConst[4], 0.2L);
  ASSERT_TRUE(curve.MUncertainty[2]);
  EXPECT_EQ(*curve.MUncertainty[2], std::vector<Extended>(10, 0.2L));
  EXPECT_FALSE(curve.IdenticalUpperandLowerUncertainty);

  // A table for the minus values asks nothing, even when it is too short.
  curve.NPts = 12;
  ErrorBarForm table;
  Open(table, 2);
  EXPECT_FALSE(table.IdenticalCB.Checked);
  table.SourceClick(table.Lower, Source::Table);
  table.OKBtnClick();
  EXPECT_TRUE(ui().alerts.empty());
  EXPECT_EQ(curve.ErrorBarButtonNo[4], 3);
  EXPECT_EQ(curve.ErrorBarTableNo[4], LookupKind);
  EXPECT_EQ((*curve.MUncertainty[2])[9], 10);
  EXPECT_EQ((*curve.MUncertainty[2])[10], 0);
}

// A table too short for the curve asks first; Yes fills what the table has
// and leaves the rest 0, starting at the curve's first row.
TEST_F(ErrorBarDialogTest, ATableSourceReadsTheCurvesRows) {
  Lookup({0.1L, 0.2L, 0.3L, 0.4L, 0.5L});
  struct Case {
    int answer;
    SmallInt firstRun;
    std::vector<Extended> values;  // empty: the dialog stays open
  };
  const std::vector<Extended> fromRow1 = {0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0, 0, 0, 0, 0};
  const std::vector<Extended> fromRow4 = {0.4L, 0.5L, 0, 0, 0, 0, 0, 0, 0, 0};
  for (const Case& c : {Case{mrNo, 1, {}}, Case{mrYes, 1, fromRow1}, Case{mrYes, 4, fromRow4}}) {
    SCOPED_TRACE(c.firstRun);
    curve = PlotInfoRec();
    SetUp();
    curve.FirstRun = c.firstRun;
    ui().alerts.clear();
    ui().answers = {c.answer};
    ErrorBarForm form;
    Open(form, 2);
    form.SourceClick(form.Upper, Source::Table);
    EXPECT_EQ(form.Upper.Columns.Items, std::vector<std::string>{"U"});
    form.OKBtnClick();
    ASSERT_EQ(ui().alerts.size(), 1u);
    EXPECT_EQ(ui().alerts[0].text,
              "The number of uncertainty values is less than the number of data points.  "
              "Continue?");
    if (c.values.empty()) {
      EXPECT_EQ(form.ModalResult, ErrorBarForm::Result::None);
      continue;
    }
    EXPECT_EQ(form.ModalResult, ErrorBarForm::Result::OK);
    EXPECT_EQ(*curve.Uncertainty[2], c.values);
    EXPECT_EQ(curve.ErrorBarButtonNo[2], 3);
    EXPECT_EQ(curve.ErrorBarTableNo[2], LookupKind);
    EXPECT_EQ(curve.ErrorBarTableIDNo[2], 1);
    EXPECT_EQ(curve.ErrorBarColumnNo[2], 1);
  }
}

// A Parametric table gives the uncertainty it holds for the row, else the
// cell's value; an unset value counts as 0.
TEST_F(ErrorBarDialogTest, AParametricSourceTakesTheHeldUncertainty) {
  const auto v = static_cast<SmallInt>(test::AddMainVariable("v"));
  const auto u = static_cast<SmallInt>(test::AddMainVariable("u"));
  TableForm& table = test::MakeParametricTable(10, {v, u}, "Table 1");
  test::EnterColumn(table, 1, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  test::EnterColumn(table, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  TDataLink& column = test::TableColumn(table, 2);
  column.UncertaintyPos = 0;
  column.UncertData.assign(column.Data.size(), UnsetValue);
  column.UncertData[2] = 0.02L;
  curve.TableNo = ParametricKind;
  curve.AxisVar = {0, v, u};
  const std::vector<Extended> expected = {1, 0.02L, 3, 4, 5, 6, 7, 8, 9, 0};
  ErrorBarForm form;
  Open(form, 2);
  form.SourceClick(form.Upper, Source::Table);
  form.Upper.Columns.Choose(1);
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, ErrorBarForm::Result::OK);
  EXPECT_TRUE(ui().alerts.empty());
  EXPECT_EQ(*curve.Uncertainty[2], expected);
  EXPECT_EQ(curve.ErrorBarTableNo[2], ParametricKind);
  EXPECT_EQ(curve.ErrorBarColumnNo[2], 2);

  // No column chosen: the curve's own column of that axis, found by its
  // variable.
  ErrorBarForm own;
  Open(own, 2);
  own.Upper.Columns.ItemIndex = -1;
  own.OKBtnClick();
  EXPECT_EQ(curve.ErrorBarColumnNo[2], 0);
  EXPECT_EQ(*curve.Uncertainty[2], expected);
}

// Reopening shows what was chosen: the kinds, the values, the table with
// its tab, and the column.
TEST_F(ErrorBarDialogTest, ReopeningShowsTheChoicesMade) {
  Lookup({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  TableForm& lookup = Lookup({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  ASSERT_EQ(lookup.Tabs.size(), 2u);
  lookup.TabIndex = 0;
  lookup.TabControl1Change();
  curve.ErrorBarButtonNo = {0, 0, 2, 0, 3};
  curve.UncertValueConst = {0, 0, 0.125L, 0, 0};
  curve.ErrorBarTableNo = {0, 0, 0, 0, LookupKind};
  curve.ErrorBarTableIDNo = {0, 0, 0, 0, 2};
  curve.ErrorBarColumnNo = {0, 0, 0, 0, 1};
  curve.IdenticalUpperandLowerUncertainty = false;
  ErrorBarForm form;
  Open(form, 2);
  EXPECT_TRUE(form.Upper.RelativeRB.Checked);
  EXPECT_EQ(form.Upper.RelEdit.Text, "0.1250");
  EXPECT_TRUE(form.Upper.RelEdit.Enabled);
  EXPECT_TRUE(form.Lower.TableRB.Checked);
  EXPECT_FALSE(form.Lower.AbsEdit.Enabled);
  EXPECT_TRUE(form.LowerGB.Visible);
  EXPECT_EQ(form.Lower.Table.Kind(), LookupKind);
  EXPECT_TRUE(form.Lower.Table.TableIDBox.Visible);
  EXPECT_EQ(form.Lower.Table.TableIDBox.ItemIndex, 1);
  EXPECT_EQ(lookup.TabIndex, 1) << "the window shows the chosen tab";
  EXPECT_EQ(form.Lower.Columns.ItemIndex, 0);
}

// An Integral table of several runs: reopening shows its first run again,
// and with its tab box hidden the values come from the run the window shows.
TEST_F(ErrorBarDialogTest, AnIntegralTableOfSeveralRunsStartsAtTheFirst) {
  const auto t = static_cast<SmallInt>(test::AddMainVariable("t"));
  TableNR[IntegralKind] = 3;
  TableNC[IntegralKind] = 1;
  TableForm& integral = NewTable(IntegralKind);
  integral.FirstDataLink->VarNo = t;
  integral.FirstDataLink->IntegralDataList = {{0, 1, 2, 3}, {0, 10, 20, 30}};
  integral.Tabs = {"Run 1", "Run 2"};
  integral.TabIndex = 1;
  integral.TabControl1Change();
  curve.NPts = 3;
  curve.ErrorBarButtonNo[2] = 3;
  curve.ErrorBarTableNo[2] = IntegralKind;
  curve.ErrorBarColumnNo[2] = 1;
  ErrorBarForm form;
  Open(form, 2);
  EXPECT_EQ(form.Upper.Table.Kind(), IntegralKind);
  EXPECT_FALSE(form.Upper.Table.TableIDBox.Visible);
  EXPECT_EQ(integral.TabIndex, 0) << "the first run is shown again";
  EXPECT_EQ(form.Upper.Columns.Items, std::vector<std::string>{"t"});
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, ErrorBarForm::Result::OK);
  EXPECT_EQ(*curve.Uncertainty[2], (std::vector<Extended>{1, 2, 3}));
  EXPECT_EQ(curve.ErrorBarTableIDNo[2], 0);
}

// The Modify Plot dialog's Y error-bar box opens the dialog when checked;
// unchecked it keeps the kind, negated; at OK a box that is off frees the
// values.
TEST_F(ErrorBarDialogTest, TheModifyPlotBoxOpensTheDialog) {
  test::RecordingPlotView view;
  test::MakeAxisPlot(1);
  PlotInfoRec& c = *WorkingPlot.PlotWInfo.FirstPlotInfo;
  c.TableNo = LookupKind;
  c.IdenticalUpperandLowerUncertainty = true;
  ModifyPlotForm form;
  int opened = 0;
  form.ShowErrorBars = [&opened](ErrorBarForm& d) {
    ++opened;
    d.FormActivate();
    d.Upper.AbsEdit.Text = "0.5";
    d.OKBtnClick();
    return d.ModalResult == ErrorBarForm::Result::OK;
  };
  form.FormActivate();
  ASSERT_TRUE(form.ErrorBarsYCB.Enabled);
  EXPECT_EQ(opened, 0) << "loading the boxes opens nothing";
  form.ErrorBarsYCB.Checked = true;
  form.ErrorBarsClick(2);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(c.ErrorBarButtonNo[2], 1);
  form.ErrorBarsYCB.Checked = false;
  form.ErrorBarsClick(2);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(c.ErrorBarButtonNo[2], -1) << "the choice is kept";
  form.OKBtnClick();
  EXPECT_FALSE(c.Uncertainty[2]);
  EXPECT_EQ(c.ErrorBarButtonNo[2], -9999) << "what the document writer reads as off";
}

}  // namespace
}  // namespace zol
