// The Automatic plot data dialog and the changes the Modify Plot dialog
// records with it, driven without a view: curves from a Parametric table of
// x, y and P, the Data button answered by a model of the dialog that a test
// step fills in, Apply, a click on another curve, OK and Cancel.
#include <gtest/gtest.h>

#include <functional>

#include "core/recording_user_interface.h"
#include "core/user_interface.h"
#include "plot/hot_wire.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "tests/support/recording_plot_view.h"
#include "tests/tables/regression_table_fixture.h"
#include "tests/tables/table_fixture.h"
#include "windows/plot/automatic_plot_data_dialog.h"
#include "windows/plot/modify_plot_dialog.h"

namespace zol {
namespace {

constexpr Extended U = UnsetValue;

class AutomaticPlotDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    x = static_cast<SmallInt>(test::AddMainVariable("x"));
    y = static_cast<SmallInt>(test::AddMainVariable("y"));
    p = static_cast<SmallInt>(test::AddMainVariable("P"));
    TableForm& table = test::MakeParametricTable(10, {x, y, p}, "Table 1");
    test::EnterColumn(table, 1, {1, 2, 3, 4, U, 6, 7, 8, 9, 10});
    test::EnterColumn(table, 2, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    test::EnterColumn(table, 3, {1, 1, 1, 1, U, 1, 1, 1, 1, 1});
  }
  // The only plot, shown, of curves y vs x over rows 1 to 4 of the table.
  void MakePlot(int curves) {
    DisposeAll();
    CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
    PlotWorkingCopy& w = WorkingPlot;
    w.PlotWInfo.PlotClipRect = {50, 50, 434, 338};
    PlotInfoRec** link = &w.PlotWInfo.FirstPlotInfo;
    for (int i = 1; i <= curves; ++i, link = &(*link)->next) {
      auto* c = new PlotInfoRec;
      c->TableNo = ParametricKind;
      c->NoTable = false;
      c->PlotTableID = 1;
      c->HotWire = true;
      c->NPts = 4;
      c->FirstRun = 1;
      c->LastRun = 4;
      c->AxisVar = {0, x, y};
      c->AxisName = {"", "x", "y"};
      c->XYData[1] = std::vector<Extended>{1, 2, 3, 4};
      c->XYData[2] = std::vector<Extended>{10, 20, 30, 40};
      c->LineNo = 1;
      c->SymbolSize = 6;
      c->SymbolShowEvery = 1;
      *link = c;
    }
    MPRFreshen(1);
  }
  static PlotInfoRec& Curve(int n) {
    PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo;
    for (int i = 1; i < n; ++i) c = c->next;
    return *c;
  }
  // The Data button's dialog: step changes it after activation, then OK.
  static void AnswerData(ModifyPlotForm& form, std::function<void(HotWirePropForm&)> step) {
    form.ShowAutomaticPlotData = [step](HotWirePropForm& d) {
      d.FormActivate();
      step(d);
      d.OKBtnClick();
      return d.ModalResult == HotWirePropForm::Result::OK;
    };
  }
  static void Rows(HotWirePropForm& d, int first, int last) {
    d.SpinFirst.Set(first);
    d.SpinLast.Set(last);
  }
  static RecordingUserInterface& ui() { return *test::CurrentFakeUI; }
  SmallInt x = 0, y = 0, p = 0;
  test::RecordingPlotView view;
};

TEST_F(AutomaticPlotDataTest, TheDialogShowsTheCurvesSource) {
  HotWirePropForm d;
  d.TN = ParametricKind;
  d.TableID = 1;
  d.FromRowI = 2;
  d.ToRowI = 8;
  d.AxisVar = {0, x, p};
  d.FormActivate();
  EXPECT_EQ(d.Table.WhichTableBox.Count(), 1);
  EXPECT_TRUE(d.Table.TableIDBox.Visible);
  EXPECT_EQ(d.ListBoxX.Items, (std::vector<std::string>{"x", "y", "P"}));
  EXPECT_EQ(d.ListBoxX.ItemIndex, 0);
  EXPECT_EQ(d.ListBoxY.ItemIndex, 2);
  EXPECT_EQ(d.SpinFirst.Value, 2);
  EXPECT_EQ(d.SpinLast.Value, 8);
  EXPECT_TRUE(d.SpinLast.Enabled);

  // All rows: the spins show the whole table and are disabled.
  d.AllRowsCB.Checked = true;
  d.AllRowsCBClick();
  EXPECT_EQ(d.SpinFirst.Value, 1);
  EXPECT_EQ(d.SpinLast.Value, 10);
  EXPECT_FALSE(d.SpinFirst.Enabled || d.SpinLast.Enabled);

  // A last row beyond the table checks the box by itself.
  HotWirePropForm beyond;
  beyond.TN = ParametricKind;
  beyond.FromRowI = 1;
  beyond.ToRowI = 12;
  beyond.SpinLast.MaxValue = 99999;
  beyond.FormActivate();
  beyond.SpinLast.Value = 12;
  beyond.SetXList();
  EXPECT_TRUE(beyond.AllRowsCB.Checked);
  EXPECT_FALSE(beyond.SpinLast.Enabled);
}

// Another kind and back: the Parametric tab chosen before is chosen again.
TEST_F(AutomaticPlotDataTest, TheTabOfAKindIsKeptWhileAnotherIsShown) {
  test::MakeParametricTable(10, {x, y, p}, "Table 2");
  test::MakeLookupTable(3, 1, "Lookup 1");
  ASSERT_EQ(TableWindows[ParametricKind]->Tabs.size(), 2u);
  HotWirePropForm d;
  d.TN = ParametricKind;
  d.TableID = 2;
  d.FormActivate();
  EXPECT_EQ(d.Table.TableIDBox.ItemIndex, 1);
  d.Table.WhichTableBox.ItemIndex = 1;
  d.WhichTableBoxChange();
  EXPECT_EQ(d.TN, LookupKind);
  d.Table.WhichTableBox.ItemIndex = 0;
  d.WhichTableBoxChange();
  EXPECT_EQ(d.TN, ParametricKind);
  EXPECT_EQ(d.Table.TableIDBox.ItemIndex, 1);
  EXPECT_EQ(TableWindows[ParametricKind]->TabIndex, 1) << "the window shows it";
}

// A Parametric column with an empty cell asks once; No keeps the dialog
// open.  A column the table lacks gives its message.
TEST_F(AutomaticPlotDataTest, MissingValuesAndColumnsAreAskedAbout) {
  struct Case {
    int yItem;
    const char* yName;  // the list's name for the Y column
    std::vector<int> answers;
    std::string alert;
    bool closes;
  };
  const std::string missingRow5 =
      "Missing data in row 5 for P.  Continue plotting all remaining data? ";
  for (const Case& c :
       {Case{2, "P", {mrNo}, missingRow5, false}, Case{2, "P", {mrYes}, missingRow5, true},
        Case{1, "y", {}, "", true}, Case{2, "Q", {}, "Missing data for Q", false}}) {
    SCOPED_TRACE(c.yName);
    ui().alerts.clear();
    ui().answers.assign(c.answers.begin(), c.answers.end());
    HotWirePropForm d;
    d.TN = ParametricKind;
    d.FromRowI = 1;
    d.ToRowI = 8;
    d.AxisVar = {0, y, y};
    d.FormActivate();
    d.ListBoxX.Choose(1);
    d.ListBoxY.Choose(c.yItem);
    d.ListBoxY.Items[static_cast<std::size_t>(c.yItem)] = c.yName;
    d.OKBtnClick();
    EXPECT_EQ(d.ModalResult == HotWirePropForm::Result::OK, c.closes);
    if (c.alert.empty()) {
      EXPECT_TRUE(ui().alerts.empty());
      continue;
    }
    ASSERT_EQ(ui().alerts.size(), 1u) << "one question at most";
    EXPECT_EQ(ui().alerts[0].text, c.alert);
  }
}

// An Arrays table counts its rows from the lowest array index: indices 0
// to 9 stand for rows 1 to 10.
TEST_F(AutomaticPlotDataTest, ArraysRowsAreShownAsIndices) {
  MinArrayNumber = 0;
  test::MakeRegressionTable(
      {"A", "B"}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, U, 4, 5, 6, 7, 8, 9, 10}}, ArraysKind);
  ui().answers = {mrNo};
  HotWirePropForm d;
  d.TN = ArraysKind;
  d.FromRowI = 0;
  d.ToRowI = 9;
  d.AxisName = {"", "A", "B"};
  d.FormActivate();
  EXPECT_EQ(d.SpinFirst.Value, 0);
  EXPECT_EQ(d.SpinFirst.MinValue, 0);
  EXPECT_EQ(d.SpinLast.Value, 9);
  EXPECT_EQ(d.ListBoxY.ItemIndex, 1);
  d.OKBtnClick();
  EXPECT_EQ(d.ModalResult, HotWirePropForm::Result::None);
  ASSERT_EQ(ui().alerts.size(), 1u);
  EXPECT_EQ(ui().alerts[0].text,
            "Missing data in row 3 for B.  Continue plotting all remaining data? ");

  // An X column the table lacks: "Missing data", and the dialog stays open.
  ui().alerts.clear();
  d.ListBoxX.Items[0] = "Z";
  d.OKBtnClick();
  EXPECT_EQ(d.ModalResult, HotWirePropForm::Result::None);
  ASSERT_EQ(ui().alerts.size(), 1u);
  EXPECT_EQ(ui().alerts[0].text, "Missing data");
}

// The Integral table as a calculation leaves it: a hidden window without
// run tabs.  The dialog hides its tab box, and the moved curve still names
// no run, so later calculations go on updating it.
TEST_F(AutomaticPlotDataTest, AnIntegralTableWithoutRunTabs) {
  TableNR[IntegralKind] = 5;
  TableNC[IntegralKind] = 2;
  TableForm& integral = NewTable(IntegralKind);
  ASSERT_TRUE(integral.Tabs.empty());
  integral.FirstDataLink->VarNo = x;
  integral.FirstDataLink->Data = {U, 0, 1, 2, 3, 4, U};
  integral.FirstDataLink->Next->VarNo = y;
  integral.FirstDataLink->Next->Data = {U, 0, 10, 20, 30, 40, U};
  MakePlot(1);
  PlotInfoRec& c = Curve(1);
  c.TableNo = IntegralKind;
  c.NoTable = true;
  c.PlotTableID = 0;
  c.LastRun = 5;
  ModifyPlotForm form;
  form.ShowAutomaticPlotData = [](HotWirePropForm& d) {
    d.FormActivate();
    EXPECT_EQ(d.Table.Kind(), IntegralKind);
    EXPECT_FALSE(d.Table.TableIDBox.Visible);
    EXPECT_EQ(d.ListBoxX.Items, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(d.ListBoxY.ItemIndex, 1);
    EXPECT_EQ(d.SpinLast.MaxValue, 5);
    Rows(d, 2, 4);
    d.OKBtnClick();
    EXPECT_EQ(d.TableID, 0) << "no run";
    return d.ModalResult == HotWirePropForm::Result::OK;
  };
  form.FormActivate();
  form.HotWirePropsBClick();
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, ModifyPlotForm::Result::OK);
  EXPECT_EQ(*Curve(1).XYData[2], (std::vector<Extended>{10, 20, 30}));
  EXPECT_EQ(Curve(1).PlotTableID, 0);
  EXPECT_TRUE(Curve(1).HotWire);

  // A later calculation's values reach the curve.
  integral.FirstDataLink->Next->Data[3] = 25;
  CheckHotWire();
  EXPECT_EQ(*Curve(1).XYData[2], (std::vector<Extended>{10, 25, 30}));

  // With run tabs the dialog opens on the tab of the curve's run.
  for (TDataLink* l = integral.FirstDataLink; l; l = l->Next)
    l->IntegralDataList = {l->Data, l->Data};
  integral.Tabs = {"Run 3", "Run 4"};
  integral.FirstPRun = 3;
  Curve(1).PlotTableID = 4;
  ModifyPlotForm tabbed;
  tabbed.ShowAutomaticPlotData = [](HotWirePropForm& d) {
    d.FormActivate();
    EXPECT_TRUE(d.Table.TableIDBox.Visible);
    EXPECT_EQ(d.Table.TableIDBox.ItemIndex, 1);
    d.OKBtnClick();
    EXPECT_EQ(d.TableID, 4);
    return false;
  };
  tabbed.FormActivate();
  tabbed.HotWirePropsBClick();
  tabbed.CancelBtnClick();
}

TEST_F(AutomaticPlotDataTest, SeveralCurvesChangeOnlyTheirRows) {
  HotWirePropForm d;
  d.TN = ParametricKind;
  d.NSelected = 3;
  d.AxisVar = {0, x, y};
  d.FormActivate();
  EXPECT_FALSE(d.GroupBox1.Enabled || d.GroupBox2.Enabled || d.TableBox.Enabled);
  EXPECT_FALSE(d.Table.WhichTableBox.Enabled);
  d.OKBtnClick();
  EXPECT_EQ(d.ModalResult, HotWirePropForm::Result::OK);
  EXPECT_EQ(d.AxisName[1], "x");
}

// New rows 3 to 7, of which row 5 has no x: four points after Apply; the
// error bars go with the old points.  Cancel gives back the old source and
// points.
TEST_F(AutomaticPlotDataTest, NewRowsAreAppliedAndCancelRestoresTheOldOnes) {
  MakePlot(1);
  Curve(1).ErrorBarButtonNo = {0, 0, 1, 0, 1};
  Curve(1).Uncertainty[2] = std::vector<Extended>{1, 1, 1, 1};
  Curve(1).MUncertainty[2] = std::vector<Extended>{1, 1, 1, 1};
  ModifyPlotForm form;
  AnswerData(form, [](HotWirePropForm& d) { Rows(d, 3, 7); });
  form.FormActivate();
  form.HotWirePropsBClick();
  form.ApplyClick();
  PlotInfoRec& c = Curve(1);
  EXPECT_EQ(c.NPts, 4);
  EXPECT_EQ(*c.XYData[1], (std::vector<Extended>{3, 4, 6, 7}));
  EXPECT_EQ(*c.XYData[2], (std::vector<Extended>{30, 40, 60, 70}));
  EXPECT_EQ(c.FirstRun, 3);
  EXPECT_EQ(c.LastRun, 7);
  EXPECT_FALSE(c.Uncertainty[2] || c.MUncertainty[2]);
  EXPECT_EQ(c.ErrorBarButtonNo[2], 0);
  EXPECT_EQ(c.ErrorBarButtonNo[4], 0);
  // Bars set on the new points stay when Apply reads the same rows again.
  c.ErrorBarButtonNo[2] = 1;
  c.Uncertainty[2] = std::vector<Extended>{2, 2, 2, 2};
  form.ErrorBarsYCB.Checked = true;
  form.ApplyClick();
  EXPECT_TRUE(c.Uncertainty[2] && c.DoUncertainty[2]);
  form.CancelBtnClick();
  const PlotInfoRec& back = Curve(1);
  EXPECT_EQ(back.NPts, 4);
  EXPECT_EQ(*back.XYData[1], (std::vector<Extended>{1, 2, 3, 4}));
  EXPECT_EQ(back.FirstRun, 1);
  EXPECT_EQ(back.LastRun, 4);
  EXPECT_EQ(back.AxisVar[2], y);
  EXPECT_EQ(back.ErrorBarButtonNo[2], 1);
}

// Three selected curves of one table move to the new rows at once, each with
// its own columns; a click on another curve applies the shown one first.
TEST_F(AutomaticPlotDataTest, SelectedCurvesOfOneTableMoveTogether) {
  MakePlot(4);
  Curve(2).AxisVar[2] = p;
  Curve(2).AxisName[2] = "P";
  Curve(4).TableNo = LookupKind;  // another table's curve
  ModifyPlotForm form;
  AnswerData(form, [](HotWirePropForm& d) { Rows(d, 6, 9); });
  form.FormActivate();
  form.PlotListBox.Selected = {true, true, true, true};
  form.PlotListBox.ItemIndex = 2;
  form.PlotListBoxClick();
  ASSERT_EQ(form.aPlotLinePtr, &Curve(3));
  form.HotWirePropsBClick();
  EXPECT_EQ(*Curve(1).XYData[1], (std::vector<Extended>{6, 7, 8, 9})) << "moved at once";
  EXPECT_EQ(*Curve(2).XYData[2], (std::vector<Extended>{1, 1, 1, 1})) << "its own Y column";
  EXPECT_EQ(Curve(3).XYData[1]->front(), 1) << "the shown curve waits for Apply";
  EXPECT_EQ(Curve(4).FirstRun, 1) << "left alone";
  EXPECT_EQ(Curve(4).XYData[1]->front(), 1);
  form.PlotListBox.Selected = {true, false, false, false};
  form.PlotListBox.ItemIndex = 0;
  form.PlotListBoxClick();
  EXPECT_EQ(*Curve(3).XYData[2], (std::vector<Extended>{60, 70, 80, 90}));
  form.OKBtnClick();
  EXPECT_EQ(form.ModalResult, ModifyPlotForm::Result::OK);
  EXPECT_EQ(Curve(3).NPts, 4);
  EXPECT_EQ(Curve(3).FirstRun, 6);
}

// Among several selected curves, one whose column the table lacks stops the
// move: it gives its message and stops following the table, and the curves
// after it keep their rows.
TEST_F(AutomaticPlotDataTest, AFailedCurveStopsTheOthersFromMoving) {
  MakePlot(3);
  const auto q = static_cast<SmallInt>(test::AddMainVariable("Q"));  // not in the table
  Curve(1).AxisVar[2] = q;
  Curve(1).AxisName[2] = "Q";
  ModifyPlotForm form;
  AnswerData(form, [](HotWirePropForm& d) { Rows(d, 6, 9); });
  form.FormActivate();
  form.PlotListBox.Selected = {true, true, true};
  form.PlotListBox.ItemIndex = 2;
  form.PlotListBoxClick();
  ASSERT_EQ(form.aPlotLinePtr, &Curve(3));
  ui().alerts.clear();
  form.HotWirePropsBClick();
  ASSERT_EQ(ui().alerts.size(), 1u);
  EXPECT_EQ(ui().alerts[0].text,
            "The data needed to update the plot could not be found.  Sorry...");
  EXPECT_FALSE(Curve(1).HotWire);
  EXPECT_EQ(form.ModalResult, ModifyPlotForm::Result::None);
  EXPECT_EQ(Curve(2).FirstRun, 1) << "not moved";
  EXPECT_EQ(*Curve(2).XYData[1], (std::vector<Extended>{1, 2, 3, 4}));
  EXPECT_TRUE(Curve(2).HotWire);
  form.CancelBtnClick();
}

// A new source without its column: message 482, the curve stops following
// its table and OK keeps the dialog open; a click on another curve gives the
// old source back.
TEST_F(AutomaticPlotDataTest, AMissingColumnKeepsTheDialogOpen) {
  MakePlot(2);
  ModifyPlotForm form;
  AnswerData(form, [](HotWirePropForm& d) { Rows(d, 2, 5); });
  form.FormActivate();
  form.HotWirePropsBClick();
  // The table loses the y column before the change is applied.
  test::TableColumn(*TableWindows[ParametricKind], 2).VarNo = 0;
  ui().alerts.clear();
  form.OKBtnClick();
  ASSERT_FALSE(ui().alerts.empty());
  EXPECT_EQ(ui().alerts[0].text,
            "The data needed to update the plot could not be found.  Sorry...");
  EXPECT_EQ(form.ModalResult, ModifyPlotForm::Result::None);
  EXPECT_FALSE(Curve(2).HotWire);
  form.PlotListBox.Selected = {true, false};
  form.PlotListBox.ItemIndex = 0;
  form.PlotListBoxClick();
  EXPECT_EQ(Curve(2).FirstRun, 1) << "the old source is back";
  EXPECT_EQ(Curve(2).LastRun, 4);
  EXPECT_EQ(Curve(2).NPts, 4);
  form.CancelBtnClick();
}

}  // namespace
}  // namespace zol
