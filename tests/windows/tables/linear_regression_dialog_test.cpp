// The Linear Regression dialog's model: the choice rules, the equation
// picture laid out with a fixed-width fake, term picking, the fit's
// statistics texts and the regression plot on the plot records.
#include "windows/tables/linear_regression_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/desktop.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "plot/plot_list.h"
#include "plot/regression_plot.h"
#include "tests/support/fixture.h"
#include "tests/tables/regression_table_fixture.h"

namespace zol {
namespace {

using test::MakeRegressionTable;
const std::vector<Extended>& kX = test::kRegressionX;
const std::vector<Extended>& kY = test::kRegressionY;

// 7 pixels a character at every size.
class FixedRegressionMetrics : public RegressionMetrics {
 public:
  // The point size is ignored, so indices and powers are as wide as normal characters and the
  // expected positions can be worked out by counting characters.
  int TextWidth(std::string_view text, int) const override {
    return 7 * static_cast<int>(text.size());
  }
};

// Opens the dialog on the Lookup window. The table must exist before the call, because
// FormActivate reads the column names and the row range from it.
LinearRegressionForm Opened() {
  LinearRegressionForm form;
  form.FormActivate(TableKindToWindowNo(LookupKind));
  return form;
}

// Finds the glyph with this text, counting matches from 0. The count goes down only on a match,
// since && skips nth-- otherwise. The pointer refers into p.Glyphs, so the picture must stay alive
// while it is used; too few matches give nullptr.
const EquationGlyph* Glyph(const EquationPicture& p, const std::string& text, int nth = 0) {
  for (const EquationGlyph& g : p.Glyphs)
    if (g.Text == text && nth-- == 0) return &g;
  return nullptr;
}

TEST(LinearRegressionDialog, ChoicesFollowTheRulesOfTheLists) {
  MakeRegressionTable({"X1", "X2", "Y"}, {kX, kX, kY});
  LinearRegressionForm form = Opened();
  EXPECT_EQ(form.Names, (std::vector<std::string>{"X1", "X2", "Y"}));
  EXPECT_EQ(form.Dependent, 0);
  // On opening, the range covers all six points, column 0 is the dependent variable and the order
  // is 2. An order of 2 gives each independent variable two terms, so the two variables below take
  // a1 to a4 and their product comes after them as a5.
  EXPECT_EQ(form.SpinFirst, 1);
  EXPECT_EQ(form.SpinLast, 6);
  EXPECT_EQ(form.Order(), 2);

  form.ListBox1Click(2);
  form.ListBox2Click(0);
  form.ListBox2Click(1);
  EXPECT_EQ(form.Fit.Buffer, "Y=a0+a1*X1+a2*X1^2+a3*X2+a4*X2^2");
  EXPECT_TRUE(form.OKEnabled);
  form.CrossTermsBoxClick(true);
  EXPECT_EQ(form.Fit.Buffer, "Y=a0+a1*X1+a2*X1^2+a3*X2+a4*X2^2+a5*X1*X2");

  // The dependent variable chosen as independent too is unchosen there.
  form.ListBox1Click(1);
  EXPECT_FALSE(form.Independent[1]);
  EXPECT_FALSE(form.OKEnabled);
  // Choosing the dependent one as independent clears the dependent choice.
  form.ListBox2Click(1);
  EXPECT_EQ(form.Dependent, -1);
  EXPECT_FALSE(form.OKEnabled);

  // Ten clicks go past either end, so these loops show that the order stops at MaxRegressionOrder
  // and at 0.
  for (int i = 0; i < 10; ++i) form.SpinDIGUpClick();
  EXPECT_EQ(form.Order(), MaxRegressionOrder);
  for (int i = 0; i < 10; ++i) form.SpinDIGDownClick();
  EXPECT_EQ(form.Order(), 0);
}

TEST(LinearRegressionDialog, ArraysRowsStartAtMinArrayNumber) {
  MakeRegressionTable({"x", "y"}, {kX, kY}, ArraysKind);
  // The numbering must be set before FormActivate, which takes its row range from it. Six points
  // starting at 3 end at 3 + 6 - 1 = 8. Only the row numbers move, not the data.
  MinArrayNumber = 3;
  LinearRegressionForm form;
  form.FormActivate(TableKindToWindowNo(ArraysKind));
  EXPECT_EQ(form.SpinFirst, 3);
  EXPECT_EQ(form.SpinLast, 8);
  EXPECT_EQ(form.SpinMin, 3);
  EXPECT_EQ(form.SpinMax, 8);
  // The rows 3..8 are the table's six points: the fit of the Lookup case.
  form.ListBox1Click(1);
  form.ListBox2Click(0);
  form.SpinDIGDownClick();
  ASSERT_EQ(form.OKBtnClick(), LinearRegressionForm::OKOutcome::Fitted);
  EXPECT_NEAR(static_cast<double>(form.Fit.A[0]), -0.02, 1e-9);
  EXPECT_NEAR(static_cast<double>(form.Fit.A[1]), 2.02, 1e-9);
  MinArrayNumber = 1;
}

TEST(LinearRegressionDialog, ChangingTheWindowOrTabRebuildsTheListsAndForgetsTheFit) {
  MakeRegressionTable({"X1", "Y"}, {kX, kY});
  MakeRegressionTable({"u", "v", "w"}, {kX, kX, kY}, ArraysKind);
  LinearRegressionForm form = Opened();
  ASSERT_EQ(form.Windows.size(), 2U);
  // Chooses the last column as dependent and the first as independent, then fits. The ASSERT
  // macros need a function that returns void, and a failure in here leaves only the lambda, not
  // the test.
  const auto fitted = [&form] {
    form.ListBox1Click(static_cast<int>(form.Names.size()) - 1);
    form.ListBox2Click(0);
    form.SpinDIGDownClick();
    ASSERT_EQ(form.OKBtnClick(), LinearRegressionForm::OKOutcome::Fitted);
    ASSERT_TRUE(form.Fit.didFit);
  };
  const auto forgotten = [&form](const std::vector<std::string>& names) {
    EXPECT_EQ(form.Names, names);
    EXPECT_EQ(form.Dependent, 0);
    EXPECT_EQ(std::count(form.Independent.begin(), form.Independent.end(), true), 0);
    EXPECT_FALSE(form.Fit.didFit);
    EXPECT_TRUE(form.Fit.Buffer.empty());
    EXPECT_EQ(form.OKCaption, "Fit");
    EXPECT_FALSE(form.StatsEnabled);
  };
  fitted();
  // The test does not rely on the order of the window list: the form was opened on the Lookup
  // window, so the other of the two entries is Arrays.
  const int arrays = form.WindowIndex == 0 ? 1 : 0;
  form.WhichTableBoxChange(arrays);
  forgotten({"u", "v", "w"});
  form.WhichTableBoxChange(1 - arrays);
  // Fits again so that the change of tab below has a fit to forget.
  fitted();
  form.TableIDBoxChange(0);
  forgotten({"X1", "Y"});
}

TEST(LinearRegressionDialog, CrossTermsAreOffWithSixIndependentsOfOrderThree) {
  test::MakeTenIndependentsTable();
  LinearRegressionForm form = Opened();
  form.CrossTermsBoxClick(true);
  // Column 0 is the dependent variable by default, so the independents start at column 1. Six of
  // them at order 2 still allow cross terms; the step to order 3 both disables the box and clears
  // its check mark.
  for (int i = 1; i <= 6; ++i) form.ListBox2Click(i);
  EXPECT_TRUE(form.CrossTermsEnabled);
  form.SpinDIGUpClick();
  EXPECT_FALSE(form.CrossTermsEnabled);
  EXPECT_FALSE(form.CrossTermsChecked);
  // Ten independents: the first nine enter the equation.
  for (int i = 7; i <= 10; ++i) form.ListBox2Click(i);
  EXPECT_NE(form.Fit.Buffer.find("X9"), std::string::npos);
  EXPECT_EQ(form.Fit.Buffer.find("X10"), std::string::npos);
}

TEST(LinearRegressionDialog, TheEquationIsLaidOutCharacterByCharacter) {
  MakeRegressionTable({"X1", "X2", "Y"}, {kX, kX, kY});
  LinearRegressionForm form = Opened();
  form.ListBox1Click(2);
  form.ListBox2Click(0);
  const EquationPicture p = form.DrawEqn(FixedRegressionMetrics(), 400);
  ASSERT_EQ(form.Fit.Buffer, "Y=a0+a1*X1+a2*X1^2");
  // "Y" at the pen's start, "=" 3 pixels on, a0 3 pixels after it.
  EXPECT_EQ(p.Glyphs[0].X, 5);
  EXPECT_EQ(p.Glyphs[0].Y, 5);
  const EquationGlyph* index0 = Glyph(p, "0");
  ASSERT_NE(index0, nullptr);
  // The pen starts at 5 and each character is 7 wide: "Y" ends at 12, "=" covers 15 to 22, "a"
  // starts at 25 and its index at 32.
  EXPECT_EQ(index0->X, 32);
  EXPECT_EQ(index0->Y, 10);  // 5 below the baseline
  EXPECT_EQ(index0->Points, 8);
  // The asterisk of the equation text is drawn as a raised dot, on the same line as the letters.
  const EquationGlyph* dot = Glyph(p, "\xB7");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->Y, 5);
  const EquationGlyph* square = Glyph(p, "2", 1);  // the power after a2's index
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->Y, 1);  // 4 above the baseline
  EXPECT_EQ(square->Points, 8);
  // The box runs from the "a" at 25 to the end of its index at 32 + 7 = 39, and from 2 pixels
  // above the text down over a line of 20. The next term starts at 39 + 3 + 7 + 3 = 52.
  EXPECT_EQ(form.TermRect[0], (TRect{25, 3, 39, 23}));
  EXPECT_EQ(form.TermRect[1].Left, 52);
  // 3 pixels, the sign (7) and 3 more lie between one term and the next.
  EXPECT_EQ(form.TermRect[1].Right, form.TermRect[2].Left - 13);
  EXPECT_EQ(p.Height, 25);
}

TEST(LinearRegressionDialog, ALongEquationWrapsAndAnExponentSignStartsNoTerm) {
  LinearRegressionForm form;
  std::string text = "Y=a0";
  for (int t = 1; t < 40; ++t) text += "+a" + std::to_string(t) + "*X";
  form.Fit.Buffer = text;
  // NCoef is the index of the last coefficient and not their number: a0 to a39 are 40 terms, and
  // the two-term equation further down sets it to 1.
  form.Fit.NCoef = 39;
  const EquationPicture p = form.DrawEqn(FixedRegressionMetrics(), 300);
  std::set<int> lines;
  // Only glyphs of 10 points mark a line. Indices and powers have 8 points and sit above or below
  // it, so they would add false line positions. The set sorts the lines from top to bottom, each
  // 20 pixels below the one before.
  for (const EquationGlyph& g : p.Glyphs)
    if (g.Points == 10) lines.insert(g.Y);
  ASSERT_GT(lines.size(), 3U);
  int expected = 5;
  for (int y : lines) {
    EXPECT_EQ(y, expected);
    expected += 20;
  }
  EXPECT_EQ(p.Height, *lines.rbegin() + 20);
  // Each further line starts at x = 25 with the sign of its first term.
  for (int y : lines) {
    if (y == 5) continue;
    int left = 1000;
    for (const EquationGlyph& g : p.Glyphs)
      if (g.Y == y) left = std::min(left, g.X);
    EXPECT_EQ(left, 25);
  }

  // Only the plus between the two numbers starts a term. If the signs after E counted too, the
  // text would fall into four terms and TermRect[2] would be filled instead of holding -1.
  form.Fit.Buffer = "Y=1.5E-03+2.0E+00*X";
  form.Fit.NCoef = 1;
  form.DrawEqn(FixedRegressionMetrics(), 400);
  EXPECT_NE(form.TermRect[1].Left, -1);
  EXPECT_EQ(form.TermRect[2].Left, -1);
}

TEST(LinearRegressionDialog, TermsArePickedExcludedAndIncluded) {
  MakeRegressionTable({"X1", "Y"}, {kX, kY});
  LinearRegressionForm form = Opened();
  form.ListBox1Click(1);
  form.ListBox2Click(0);
  // A click is matched against the boxes that the last DrawEqn stored, so the equation must be
  // drawn before a term can be picked. The box is copied because drawing after the fit clears them
  // all, and the old place is clicked once more at the end.
  form.DrawEqn(FixedRegressionMetrics(), 400);
  const TRect a1 = form.TermRect[1];
  form.ImageMouseDown(a1.Left + 2, a1.Top + 5);
  EXPECT_EQ(form.SelectedTerm, 1);
  EXPECT_TRUE(form.ExcludeEnabled);
  EXPECT_TRUE(form.DrawEqn(FixedRegressionMetrics(), 400).HasFrame);
  // A second click on the selected term unselects it, so the test has to click once more before
  // the term can be excluded.
  form.ImageMouseDown(a1.Left + 2, a1.Top + 5);
  EXPECT_EQ(form.SelectedTerm, -1);
  EXPECT_FALSE(form.ExcludeEnabled);

  form.ImageMouseDown(a1.Left + 2, a1.Top + 5);
  form.ExcludeBtnClick();
  EXPECT_TRUE(form.Fit.Exclude[1]);
  // The cross covers the term's box widened by one pixel on each side.
  EXPECT_EQ(form.DrawEqn(FixedRegressionMetrics(), 400).Crosses,
            (std::vector<TRect>{{a1.Left - 1, a1.Top - 1, a1.Right + 1, a1.Bottom + 1}}));
  form.ImageMouseDown(a1.Left + 2, a1.Top + 5);
  // The caption follows the state of the selected term: an excluded one offers Include, and the
  // same button handler then takes it back into the equation.
  EXPECT_EQ(form.ExcludeCaption, "Include");
  form.ExcludeBtnClick();
  EXPECT_FALSE(form.Fit.Exclude[1]);
  EXPECT_TRUE(form.DrawEqn(FixedRegressionMetrics(), 400).Crosses.empty());
  form.ImageMouseDown(a1.Left + 2, a1.Top + 5);
  form.ImageMouseDown(1, 1);  // outside every term
  EXPECT_EQ(form.SelectedTerm, -1);

  ASSERT_EQ(form.OKBtnClick(), LinearRegressionForm::OKOutcome::Fitted);
  // A fitted equation has no terms to pick. Drawing it sets every box to -1, so a click where a1
  // used to be selects nothing.
  form.DrawEqn(FixedRegressionMetrics(), 400);
  for (const TRect& r : form.TermRect) EXPECT_EQ(r, (TRect{-1, -1, -1, -1}));
  form.ImageMouseDown(a1.Left + 2, a1.Top + 5);
  EXPECT_EQ(form.SelectedTerm, -1);
}

TEST(LinearRegressionDialog, FitShowsTheEquationAndItsStatistics) {
  MakeRegressionTable({"X1", "Y"}, {kX, kY});
  LinearRegressionForm form = Opened();
  form.ListBox1Click(1);
  form.ListBox2Click(0);
  form.SpinDIGDownClick();
  // With the first row at 1, a last row of 2 is refused on account of the first field. A last row
  // of 7 lies beyond the six points and is refused on its own account. Neither refusal closes the
  // dialog, so a corrected range can be fitted at once.
  form.SpinLast = 2;
  EXPECT_EQ(form.OKBtnClick(), LinearRegressionForm::OKOutcome::FirstRefused);
  form.SpinLast = 7;
  EXPECT_EQ(form.OKBtnClick(), LinearRegressionForm::OKOutcome::LastRefused);
  form.SpinLast = 6;
  ASSERT_EQ(form.OKBtnClick(), LinearRegressionForm::OKOutcome::Fitted);
  EXPECT_EQ(form.Fit.Buffer, "Y=-2.00000000E-02+2.02000000E+00*X1");
  // After a fit the same buttons take on other work: OK copies, Cancel closes as Done and Exclude
  // plots. ExcludeBtnClick therefore depends on whether there is a fit.
  EXPECT_EQ(form.OKCaption, "Copy");
  EXPECT_EQ(form.CancelCaption, "Done");
  EXPECT_EQ(form.ExcludeCaption, "Plot");
  EXPECT_TRUE(form.ExcludeEnabled && form.StatsEnabled);

  const LinearRegressionForm::Statistics s = form.Stats();
  EXPECT_EQ(s.NoPts, "No. points = 6");
  EXPECT_EQ(s.rms, "rms = 1.4606E-01");
  EXPECT_EQ(s.R2, "R^2 = 99.82%");
  // Row 0 holds the headings and coefficient ai stands in row i + 1, so two coefficients make
  // three rows. The blanks that pad the texts are part of the cells.
  ASSERT_EQ(s.Cells.size(), 3U);
  EXPECT_EQ(s.Cells[0], (std::array<std::string, 3>{"", "         Value", "     Std. Error"}));
  EXPECT_EQ(s.Cells[1],
            (std::array<std::string, 3>{"    a0", "  -2.000000E-02", "  1.359739E-01"}));
  EXPECT_EQ(s.Cells[2], (std::array<std::string, 3>{"    a1", "  2.020000E+00", "  3.491486E-02"}));
  // The copy leaves out the heading row and the column of names. Values are parted by a tab and
  // rows by CR LF, with no line end after the last row, while the padding blanks are kept.
  LinearRegressionForm::CopytoClip(s);
  EXPECT_EQ(ClipboardText(), "  -2.000000E-02\t  1.359739E-01\r\n  2.020000E+00\t  3.491486E-02");
}

TEST(LinearRegressionDialog, AFailedFitLeavesTheDialogOpenWithoutAFit) {
  struct Case {
    const char* name;
    int order;
    std::vector<Extended> x;
    std::string message;
  };
  std::vector<Extended> gap = kX;
  // Element 3 is the fourth row, and X1 is the second column of this table, which is where the
  // message gets its row 4 and column 2. Order 6 in the first case needs a0 to a6, seven
  // coefficients for six points.
  gap[3] = UnsetValue;
  const std::vector<Case> cases = {
      {"too few points", 6, kX, "You can not fit 7 coefficients to 6 data points."},
      {"an empty cell", 1, gap, "Missing data in row 4, column 2 "},
      {"an all-zero column", 1, {0, 0, 0, 0, 0, 0}, "Singularity encountered."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run in one test body, so the state left by the case before must be cleared before
    // its table is built.
    ResetAllGlobalState();
    MakeRegressionTable({"Y", "X1"}, {kY, c.x});
    LinearRegressionForm form = Opened();
    form.ListBox2Click(1);
    while (form.Order() < c.order) form.SpinDIGUpClick();
    while (form.Order() > c.order) form.SpinDIGDownClick();
    EXPECT_EQ(form.OKBtnClick(), LinearRegressionForm::OKOutcome::Failed);
    ASSERT_FALSE(test::FakeUI().alerts.empty());
    EXPECT_EQ(test::FakeUI().alerts.back().text, c.message);
    EXPECT_EQ(form.OKCaption, "Fit");
    EXPECT_FALSE(form.StatsEnabled);
  }
}

TEST(LinearRegressionDialog, AnExcludedTermShowsNoStandardError) {
  MakeRegressionTable({"X1", "Y"}, {kX, kY});
  LinearRegressionForm form = Opened();
  form.ListBox1Click(1);
  form.ListBox2Click(0);
  form.DrawEqn(FixedRegressionMetrics(), 400);
  form.ImageMouseDown(form.TermRect[1].Left + 1, form.TermRect[1].Top + 1);
  form.ExcludeBtnClick();
  ASSERT_EQ(form.OKBtnClick(), LinearRegressionForm::OKOutcome::Fitted);
  // Row 2 is a1, after the headings and a0, and its third text is the standard error. An excluded
  // coefficient is not estimated, so stars stand in for the number.
  EXPECT_EQ(form.Stats().Cells[2][2], "  *****");
}

TEST(RegressionAxis, RangesScaleToRoundEnds) {
  struct Case {
    Extended min, max, axisMin, axisMax;
    std::int32_t intervals;
  };
  // Both ends move outward to a multiple of the step: 2.1 to 12.2 with step 2 becomes 2 to 14 in 6
  // intervals, and -3 to 7 becomes -4 to 8.
  for (const Case& c : {Case{0.3L, 9.7L, 0, 10, 5}, Case{12, 87, 10, 90, 8},
                        Case{2.1L, 12.2L, 2, 14, 6}, Case{-3, 7, -4, 8, 6}}) {
    SCOPED_TRACE(static_cast<double>(c.min));
    const RegressionAxis a = ScaleRegressionAxis(c.min, c.max);
    EXPECT_NEAR(static_cast<double>(a.Min), static_cast<double>(c.axisMin), 1E-9);
    EXPECT_NEAR(static_cast<double>(a.Max), static_cast<double>(c.axisMax), 1E-9);
    EXPECT_EQ(a.Intervals, c.intervals);
    EXPECT_NEAR(static_cast<double>(a.Step),
                static_cast<double>((c.axisMax - c.axisMin) / c.intervals), 1E-9);
  }
  // A range this small beside its values is not rounded. The ends are kept as given and split into
  // five intervals, which is why these checks ask for exact equality.
  const RegressionAxis narrow = ScaleRegressionAxis(5, 5.0000001L);
  EXPECT_EQ(narrow.Min, 5);
  EXPECT_EQ(narrow.Max, 5.0000001L);
  EXPECT_EQ(narrow.Intervals, 5);
  EXPECT_EQ(narrow.Step, (5.0000001L - 5) / 5);
}

TEST(RegressionPlot, APlotOfPointsFiveToTwentyOnTheRecords) {
  std::vector<Extended> x, y;
  for (int k = 1; k <= 24; ++k) {
    x.push_back(k);
    // The small term that repeats every three points keeps the data off a straight line, so actual
    // and predicted values differ.
    y.push_back(2 * k + (k % 3) * 0.1L);
  }
  MakeRegressionTable({"X", "Y"}, {x, y});
  LinearRegressionForm form = Opened();
  form.ListBox1Click(1);
  form.ListBox2Click(0);
  form.SpinDIGDownClick();
  form.SpinFirst = 5;
  form.SpinLast = 20;
  ASSERT_EQ(form.OKBtnClick(), LinearRegressionForm::OKOutcome::Fitted);
  // With a fit present this click plots. LastPlot counts from 1, so the plot at PlotList[0] is
  // number 1.
  ASSERT_TRUE(form.ExcludeBtnClick());
  ASSERT_EQ(PlotList.size(), 1U);
  EXPECT_EQ(form.LastPlot, 1);
  const PlotWInfoRec& info = PlotList[0]->PlotWInfo;
  const PlotInfoRec* curve = info.FirstPlotInfo;
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->NPts, 16);
  EXPECT_EQ(curve->XYData[1]->front(), y[4]);
  EXPECT_EQ(curve->FirstRun, 5);
  EXPECT_EQ(curve->LastRun, 20);
  EXPECT_EQ(curve->SymbolNo, 8);
  EXPECT_EQ(curve->SymbolSize, 7);
  EXPECT_EQ(curve->LineNo, 0);
  EXPECT_EQ(curve->SymbolShowEvery, 1);
  EXPECT_EQ(curve->TableNo, -477);
  EXPECT_FALSE(curve->HotWire);
  EXPECT_EQ(curve->ColorNo, 0);
  EXPECT_EQ(curve->PlotNo, 1);
  EXPECT_EQ(curve->XScale, 1);
  EXPECT_EQ(curve->YScale, 1);
  // The curve holds only the fitted rows, so point k is at k - 5, whereas YPredicted takes the row
  // number of the table.
  for (int k = 5; k <= 20; ++k) {
    EXPECT_EQ((*curve->XYData[1])[k - 5], y[k - 1]) << "actual at point " << k;
    EXPECT_EQ((*curve->XYData[2])[k - 5], form.Fit.YPredicted(k)) << "predicted at point " << k;
  }
  EXPECT_EQ(curve->AxisName[1], "Y");
  EXPECT_EQ(curve->AxisName[2], "Y (predicted)");
  // Both axes share one range, so equal actual and predicted values fall on the diagonal.
  EXPECT_EQ(curve->MinV[1], curve->MinV[2]);
  EXPECT_EQ(curve->MaxV[1], curve->MaxV[2]);
  EXPECT_EQ(curve->Style[1], Auto);
  EXPECT_EQ(curve->PlotDigits[2], 3);
  const PlotInfoRec* line = curve->next;
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->NPts, 2);
  EXPECT_EQ(line->TableNo, -478);
  EXPECT_EQ(line->ColorNo, 2);
  EXPECT_EQ(line->LineNo, 1);
  EXPECT_EQ(line->SymbolNo, 0);
  // Both coordinates point to the same vector, which makes the line y = x whatever its two ends
  // are.
  EXPECT_EQ(line->XYData[1], line->XYData[2]);
  EXPECT_EQ(line->AxisName[2], "Line of perfect correlation");
  EXPECT_EQ(line->FirstRun, 1);
  EXPECT_EQ(line->LastRun, 2);
  // The line spans actual and predicted values together. The actual ones rise from point to point,
  // so their extremes are the first and last fitted points, y[4] = 10.2 and y[19] = 40.2.
  const auto [low, high] = std::minmax_element(curve->XYData[2]->begin(), curve->XYData[2]->end());
  EXPECT_EQ(*line->XYData[1],
            (std::vector<Extended>{std::min(*low, y[4]), std::max(*high, y[19])}));
  std::vector<std::string> titles;
  for (const auto& t : PlotList[0]->PlotTextList) titles.push_back(t->theText);
  EXPECT_EQ(titles, (std::vector<std::string>{"Y [m]", "Y [m] (predicted)"}));

  // Plot again while it is the last tab: replaced; after another plot: added.
  ASSERT_TRUE(form.ExcludeBtnClick());
  EXPECT_EQ(PlotList.size(), 1U);
  // Another plot now stands last in the list, so the dialog's own plot is no longer the one to
  // replace. The next click adds a third plot and LastPlot moves on to it.
  CreateMPRPtr();
  ASSERT_TRUE(form.ExcludeBtnClick());
  EXPECT_EQ(PlotList.size(), 3U);
  EXPECT_EQ(form.LastPlot, 3);
}

}  // namespace
}  // namespace zol
