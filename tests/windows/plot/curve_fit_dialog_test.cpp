// The Curve Fit dialog's model with its statistics and guesses dialogs,
// driven through their handlers as the view does.
#include "windows/plot/curve_fit_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/curve_fit_info.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "core/program_flags.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "plot/recording_canvas.h"
#include "tests/plot/axis_plot_fixture.h"
#include "windows/plot/curve_fit_tables.h"
#include "tests/windows/plot/curve_fit_points.h"

namespace zol {
namespace {

using test::kPolyX;
using test::kPolyY;

// The only plot, shown, with one Lookup-table curve of Y against X.
PlotInfoRec& MakePointsPlot(std::vector<Extended> xs, std::vector<Extended> ys) {
  test::MakeAxisPlot(1);
  PlotInfoRec& c = *WorkingPlot.PlotWInfo.FirstPlotInfo;
  // The count must be taken before the next lines move the vectors away, since a moved-from xs
  // would no longer give its size.
  c.NPts = static_cast<SmallInt>(xs.size());
  c.XYData[1] = std::move(xs);
  c.XYData[2] = std::move(ys);
  // The fitted curve's TableNo is later checked as this 2 less 1000 for each step of the kind
  // number, so a change here moves those expectations too.
  c.TableNo = 2;
  c.AxisName[1] = "X";
  c.AxisName[2] = "Y";
  // Plot numbers count from 1, so this pairs with PlotList[0], where the first test looks for the
  // stored result.
  CurrentPlotNo = 1;
  return c;
}

// The preview's text runs as "x y 'text'" with the font size of each.
std::vector<std::string> PreviewRuns(const CurveFitForm& form) {
  // The canvas logs its calls as lines of text, and rfind with position 0 serves as a prefix test.
  // Both prefixes, "font " and "text ", are five characters long, hence substr(5). A font line
  // only updates size, so each run carries the font that was in force when it was drawn.
  RecordingCanvas canvas;
  form.DrawText(canvas);
  std::vector<std::string> runs;
  std::string size;
  for (const std::string& line : canvas.Lines) {
    if (line.rfind("font ", 0) == 0) {
      size = line.substr(5);
    } else if (line.rfind("text ", 0) == 0) {
      runs.push_back(line.substr(5) + " / " + size);
    }
  }
  return runs;
}

// Each test builds a plot, activates a CurveFitForm and presses its handlers in the order a user
// would. The form reads its settings from the global CurveFitInfo and writes them back there,
// which is how a second form finds them again. SetUp resets only the recorder and FormatInfo, so a
// test that needs a certain order or kind must set it or rely on the starting values.
class CurveFitDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    FormatInfo.Sounds = {0, 1, 4, 11, 12, 3};
    // The 3 at index 2 is the font number expected of the legend in the first test. The legend's
    // size is expected as 8, one less than the 9s below.
    FormatInfo.AxisFontNo = {0, 0, 3, 0};
    FormatInfo.AxisSizeNo = {9, 9, 9, 9};
  }
  // The recorder is a member of the fixture, so the global pointer has to be cleared before the
  // member is destroyed.
  void TearDown() override { SetUserInterface(nullptr); }
  RecordingUserInterface ui;
};

TEST_F(CurveFitDialogTest, PolynomialFitPreviewedCopiedAndPlotted) {
  // The starting values are read before any form is made, because pressing the form's buttons
  // changes them.
  EXPECT_EQ(CurveFitInfo.Button, 1);
  EXPECT_EQ(CurveFitInfo.PolyOrder, 1);
  EXPECT_TRUE(CurveFitInfo.doLegend);
  EXPECT_FALSE(CurveFitInfo.CopyToClip);
  EXPECT_EQ(CurveFitInfo.MaxIt, 100);
  EXPECT_EQ(CurveFitInfo.Tol, 0.0001L);

  MakePointsPlot(kPolyX, kPolyY);
  CurveFitForm form;
  form.FormActivate();
  ASSERT_EQ(form.ListItems.size(), 1u);
  EXPECT_EQ(form.ListItems[0], PlotLineName(WorkingPlot.PlotWInfo.FirstPlotInfo));
  EXPECT_EQ(form.XName, "X");
  EXPECT_EQ(form.OKCaption, "Fit");
  // The spin starts from the stored PolyOrder of 1, so one step up gives the second-order
  // polynomial that the preview below spells out.
  form.SpinDIGUpClick();
  EXPECT_EQ(form.SpinTag, 2);
  // Blue (1) runs at the offsets of the markup: 10 points, 8 lowered by
  // half a line, 8 raised by 2 pixels.
  const std::string dot = "\xB7";
  EXPECT_EQ(PreviewRuns(form), (std::vector<std::string>{
                                   "0 2 1 1 'Y=a' / 1 1 13 0 0 1 0",
                                   "18 7 1 1 '0' / 1 1 11 0 0 1 0",
                                   "24 2 1 1 ' + a' / 1 1 13 0 0 1 0",
                                   "48 7 1 1 '1' / 1 1 11 0 0 1 0",
                                   "54 2 1 1 '" + dot + "X + a' / 1 1 13 0 0 1 0",
                                   "90 7 1 1 '2' / 1 1 11 0 0 1 0",
                                   "96 2 1 1 '" + dot + "X' / 1 1 13 0 0 1 0",
                                   "108 0 1 1 '2' / 1 1 11 0 0 1 0",
                               }));

  // OK works in two stages. The first press fits and turns the caption to "Plot"; the next press
  // adds the curve and closes the dialog.
  form.OKBtnClick();
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(form.OKCaption, "Plot");
  EXPECT_TRUE(form.StatsEnabled);
  EXPECT_EQ(form.PreviewColor, 2) << "red once the values show";
  EXPECT_EQ(form.PreviewText, "Y=0.23 + 1.8325" + dot + "X + 0.0267857" + dot + "X\\u2\\");

  form.CopyChecked = true;
  form.OKBtnClick();
  EXPECT_EQ(form.ModalResult, CurveFitForm::Result::OK);
  ASSERT_FALSE(ui.clipboard.empty());
  EXPECT_EQ(ui.clipboard.back(), "Y=0.23 + 1.8325*X + 0.0267857143*X^2");
  EXPECT_TRUE(CurveFitInfo.CopyToClip);

  // The new curve is linked in behind the curve it was fitted to.
  PlotInfoRec* fitted = WorkingPlot.PlotWInfo.FirstPlotInfo->next;
  ASSERT_NE(fitted, nullptr);
  // 31 points make 30 equal steps over the data's X range of 1 to 6. The step is 5/30, so point 3
  // lies at 1 + 3 * 5/30 = 1.5.
  EXPECT_EQ(fitted->NPts, 31);
  EXPECT_EQ(fitted->ColorNo, 2);
  // The kind is folded into the source's table number, 1000 for each kind: the polynomial is kind
  // 1, so 2 becomes -998.
  EXPECT_EQ(fitted->TableNo, 2 - 1000);
  EXPECT_EQ(fitted->PlotNo, 2);
  const CurveValues& fx = *fitted->XYData[1];
  const CurveValues& fy = *fitted->XYData[2];
  ASSERT_EQ(fx.size(), 31u);
  EXPECT_EQ(fx[0], 1);
  EXPECT_EQ(fx[30], 6);
  EXPECT_NEAR(static_cast<double>(fx[3]), 1.5, 1E-15);
  // At X = 1 the polynomial is just the sum of its coefficients, 0.23 + 1.8325 + 0.0267857 =
  // 2.0892857.
  EXPECT_NEAR(static_cast<double>(fy[0]), 2.089285714285714, 1E-12);
  EXPECT_NEAR(static_cast<double>(fy[30]), 12.18928571428571, 1E-12);
  ASSERT_EQ(WorkingPlot.PlotTextList->size(), 1u);
  const PlotTextRec& legend = *WorkingPlot.PlotTextList->back();
  EXPECT_EQ(legend.theRect.Left, 50 + 30);
  EXPECT_EQ(legend.theRect.Top, 50 + 12);
  EXPECT_EQ(legend.theText, form.PreviewText);
  // The legend is tied to the fitted curve, number 2, and not to the points it came from.
  EXPECT_EQ(legend.LegendPlotNo, 2);
  EXPECT_EQ(legend.FontNo, 3);
  EXPECT_EQ(legend.SizeNo, 8);
  EXPECT_TRUE(legend.Opaque);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(CurveCount(PlotList[0]->PlotWInfo.FirstPlotInfo), 2) << "stored into the plot";

  // A second fit with its legend stacks below the first; the settings of
  // the first opening come back.
  CurveFitForm again;
  again.FormActivate();
  EXPECT_EQ(again.SpinTag, 2);
  EXPECT_TRUE(again.CopyChecked);
  EXPECT_TRUE(again.KindChecked[0]);
  // This goes from order 2 back to 1, which gives the straight line -0.02 + 2.02*X that
  // curve_fit_test.cpp also expects for these points.
  again.SpinDIGDownClick();
  again.OKBtnClick();
  again.CopyChecked = true;
  again.OKBtnClick();
  EXPECT_EQ(ui.clipboard.back(), "Y=-0.02 + 2.02*X");
  // Each legend is placed 12 below the one before, so the first stands at 62 and this one at 74.
  EXPECT_EQ(WorkingPlot.PlotTextList->back()->theRect.Top, 50 + 24);
}

TEST_F(CurveFitDialogTest, SpinWrapsAndOtherKindsCopyTheirForms) {
  MakePointsPlot({0, 1, 2, 3, 4, 5}, {1.0L, 1.7L, 2.6L, 4.6L, 7.3L, 12.5L});
  CurveFitForm form;
  form.FormActivate();
  // The orders run from 0 to 6 and wrap at both ends.
  form.SpinTag = 6;
  form.SpinDIGUpClick();
  EXPECT_EQ(form.SpinTag, 0);
  form.SpinDIGDownClick();
  EXPECT_EQ(form.SpinTag, 6);

  form.KindClick(2);
  form.OKBtnClick();
  form.CopyChecked = true;
  // Copying needs a fit but no plotted curve, so it is called here without the second press of OK.
  form.CopytoClip();
  EXPECT_EQ(ui.clipboard.back(), "Y=0.999233956*exp(0.502026468*X)");
  // "-" is drawn as the en dash.
  form.KindClick(1);
  // Order 1 is chosen because its intercept is negative for these points. The slope is 38.15 /
  // 17.5 = 2.18 and the mean of Y is 4.95, so a0 = 4.95 - 2.18 * 2.5 = -0.5, which puts a minus
  // sign into the preview.
  form.SpinTag = 0;
  form.SpinDIGUpClick();
  form.OKBtnClick();
  RecordingCanvas canvas;
  form.DrawText(canvas);
  bool dash = false;
  // 0x96 is the en dash in the Windows-1252 code page. One text run containing it is enough.
  for (const std::string& line : canvas.Lines) dash |= line.find('\x96') != std::string::npos;
  EXPECT_TRUE(dash);
}

TEST_F(CurveFitDialogTest, RefusalsWithoutDataOrWithTooFewPoints) {
  MakePointsPlot({1, 2}, {1, 2});
  // An order of m has m + 1 coefficients and needs as many points, so order 2 refuses these two.
  // The order must be set before FormActivate, which loads it into the form.
  CurveFitInfo.PolyOrder = 2;
  CurveFitForm form;
  form.FormActivate();
  form.OKBtnClick();
  ASSERT_EQ(ui.alerts.size(), 1u);
  EXPECT_EQ(ui.alerts[0].text, "A mininum of 3 data points are required.");
  EXPECT_EQ(ui.alerts[0].icon, AlertIcon::Warning);
  EXPECT_EQ(form.OKCaption, "Fit");

  test::MakeAxisPlot(0);
  CurveFitForm empty;
  ui.sounds.clear();
  // Clearing the time of the last beep lets the next sound be recorded even when one has just been
  // made. The same is done before the second press below.
  LastBeepTime = 0;
  empty.FormActivate();
  EXPECT_TRUE(empty.ListItems.empty());
  EXPECT_EQ(empty.XName, "?9");
  EXPECT_TRUE(empty.PreviewText.empty());
  EXPECT_EQ(ui.sounds.size(), 1u) << "no curve to select";
  LastBeepTime = 0;
  // With no curve selected the press only sounds, bringing the total to 2, and the caption shows
  // that nothing was fitted.
  empty.OKBtnClick();
  EXPECT_EQ(ui.sounds.size(), 2u);
  EXPECT_EQ(empty.OKCaption, "Fit");
}

TEST_F(CurveFitDialogTest, UserEquationPreviewAndLogarithmicAxis) {
  PlotInfoRec& c = MakePointsPlot({0, 1, 2, 3, 4, 5}, {1.0L, 1.7L, 2.6L, 4.6L, 7.3L, 12.5L});
  // The axis must be made logarithmic before the fit is plotted. The data start at X = 0, which
  // has no logarithm, so the first plotted point is the one that has to be moved.
  c.LogLinear[1] = 1;
  c.MinV[1] = 0.1L;
  CurveFitForm form;
  form.FormActivate();
  form.KindClick(5);
  EXPECT_TRUE(form.UserEqnVisible);
  EXPECT_EQ(form.UserEqnText,
            "Enter your equation here in the form Y = f(X).   The coefficients which are to be "
            "determined must be represented as a0, a1, a2, ... a6.");
  form.UserEqnChange("y=a0*exp(a1*x)");
  form.OKBtnClick();
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(form.OKCaption, "Plot");
  EXPECT_FALSE(form.UserEqnVisible);
  // Upper case, the values in place of a0 and a1 (converged to 1E-5), the X
  // of EXP left alone.
  const std::string& shown = form.PreviewText;
  // Only the leading digits are compared, since the iteration stops within a tolerance and the
  // last ones may differ. The minimum is at a0 = 0.96475 and a1 = 0.51143.
  EXPECT_EQ(shown.substr(0, 8), "Y=0.9647") << shown;
  EXPECT_EQ(shown.substr(shown.size() - 3), "*X)") << shown;
  EXPECT_NE(shown.find("*EXP(0.5114"), std::string::npos) << shown;
  CurveFitStatsForm stats(form.Fit);
  stats.FormActivate();
  // A user equation has no R^2, its R2 being -1, so the same field shows the iteration count
  // instead.
  EXPECT_EQ(stats.R2, "No. iterations = " + std::to_string(CurveFitInfo.Iters));
  EXPECT_NE(stats.Cells[2][1], "") << "a1 is listed";
  ui.sounds.clear();
  LastBeepTime = 0;
  form.OKBtnClick();
  const CurveValues& fx = *WorkingPlot.PlotWInfo.FirstPlotInfo->next->XYData[1];
  // The other points start at X = 5/30, about 0.167, so the first is the only one at or below
  // zero.
  EXPECT_EQ(fx[0], 0.1L) << "X <= 0 on a logarithmic axis becomes its minimum";
  EXPECT_EQ(ui.sounds.size(), 1u);
  // The user equation is kind 5, so 2 becomes 2 - 5000 = -4998.
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->next->TableNo, 2 - 5000);

  // The next opening shows the user equation again.
  CurveFitForm again;
  again.FormActivate();
  // KindChecked counts from 0 while KindClick counts from 1, so index 4 is kind 5.
  EXPECT_TRUE(again.KindChecked[4]);
  EXPECT_EQ(again.UserEqnText, "y=a0*exp(a1*x)");
}

TEST_F(CurveFitDialogTest, StatisticsListAndCopyTheFit) {
  MakePointsPlot(kPolyX, kPolyY);
  CurveFitForm form;
  form.FormActivate();
  // The order is not set here. The values below are those of a straight line, so the test depends
  // on PolyOrder starting at 1.
  form.OKBtnClick();
  CurveFitStatsForm stats(form.Fit);
  stats.FormActivate();
  EXPECT_EQ(stats.NoPts, "No. points = 6");
  EXPECT_EQ(stats.rms, "rms = 1.6000E-01");
  EXPECT_EQ(stats.R2, "R^2 = 99.82%");
  EXPECT_EQ(stats.bias.substr(0, 7), "bias = ");
  EXPECT_NE(stats.bias.find("E-"), std::string::npos);
  // Cells is indexed by row, then column, and the coefficient ak stands in row k + 1. All ten
  // names are listed, although this fit has only two coefficients.
  EXPECT_EQ(stats.Cells[1][0], "    a0");
  EXPECT_EQ(stats.Cells[1][1], "  -2.000000E-02");
  EXPECT_EQ(stats.Cells[1][2], "  1.489519E-01");
  EXPECT_EQ(stats.Cells[10][0], "    a9");

  // The selection is given as left, top, right, bottom, so this takes columns 1 and 2 of the rows
  // for a0 and a1.
  stats.Selection = {1, 1, 2, 2};
  // Selecting cells with the mouse ticks the clipboard box, and OK then copies the selection.
  stats.GridMouseUp();
  EXPECT_TRUE(stats.Clipbox);
  stats.OKBtnClick();
  EXPECT_EQ(ui.clipboard.back(),
            "  -2.000000E-02\t  1.489519E-01\r  2.020000E+00\t  3.824732E-02\r");
  // A single column is joined with carriage returns between its rows only, whereas the wider
  // selection above also ends with one.
  stats.Selection = {1, 1, 1, 2};
  stats.OKBtnClick();
  EXPECT_EQ(ui.clipboard.back(), "  -2.000000E-02\r  2.020000E+00");

  // Order 0 shows its R2 of 0 as such.
  form.SpinTag = 1;
  form.SpinDIGDownClick();
  // Changing the order sends the button back to fitting, so this press makes a new fit and does
  // not plot the old one.
  form.OKBtnClick();
  CurveFitStatsForm flat(form.Fit);
  flat.FormActivate();
  // Order 0 is the mean of Y, which explains none of the scatter. A real 0 must still read as R^2
  // and not be taken for the -1 of a user equation.
  EXPECT_EQ(flat.R2, "R^2 = 0.00%");
}

TEST_F(CurveFitDialogTest, GuessesAreCheckedBeforeAUserFit) {
  MakePointsPlot({0, 1, 2, 3, 4, 5}, {1.0L, 1.7L, 2.6L, 4.6L, 7.3L, 12.5L});
  CurveFitForm form;
  form.FormActivate();
  form.KindClick(5);
  form.UserEqnChange("Y = a0 + a1*X + a9*X^2");
  // The equation is stored by hand because CheckUserEqn reads it from CurveFitInfo, and here no
  // press of OK has put it there. The check has to come before the guesses form, which lists the
  // parameters it found.
  CurveFitInfo.UserEqn = form.UserEqnText;
  ASSERT_TRUE(CheckUserEqn(form.Fit));
  CurveFitGuessForm guesses(form.Fit);
  guesses.FormActivate();
  EXPECT_EQ(guesses.Caption, "Y = a0 + a1*X + a9*X^2");
  EXPECT_EQ(guesses.Cells[1][1], "  1.0000E+00");
  EXPECT_EQ(guesses.Cells[10][0], "    a9");
  EXPECT_EQ(guesses.Cells[10][1], "  1.0000E+00");
  EXPECT_EQ(guesses.Cells[3][1], "") << "a2 is not used";
  EXPECT_EQ(guesses.MaxIt, "100");
  EXPECT_EQ(guesses.tol, "1.000E-04");

  // A row holds the name, the guess, the lower limit and the upper limit. A guess of 5 lies
  // outside 0 to 1, so the form stays open with the selection on that cell.
  guesses.Cells[1] = {"    a0", "5", "0", "1"};
  EXPECT_FALSE(guesses.OKBtnClick());
  ASSERT_EQ(ui.alerts.size(), 1u);
  EXPECT_EQ(ui.alerts[0].text,
            "The guess value for a0 (5) is not within the specified lower (0) and upper (1) "
            "limits.");
  EXPECT_EQ(guesses.Refused, CurveFitGuessForm::Focus::Grid);
  EXPECT_EQ(guesses.Selection.Left, 1);
  EXPECT_EQ(guesses.Selection.Top, 1);

  guesses.Cells[1] = {"    a0", "0.5", "0", "1"};
  // Text that is no number is refused with a sound and no message, and the selection moves to
  // column 2, the lower limit, of a1's row.
  guesses.Cells[2][2] = "low";
  ui.sounds.clear();
  LastBeepTime = 0;
  EXPECT_FALSE(guesses.OKBtnClick());
  EXPECT_EQ(guesses.Selection.Left, 2);
  EXPECT_EQ(guesses.Selection.Top, 2);
  EXPECT_EQ(ui.sounds.size(), 1u) << "the Error sound";

  guesses.Cells[2][2] = "  -1.0000E+10";
  // 1 is refused and 2 accepted, so two iterations are the least the form takes.
  guesses.MaxIt = "1";
  EXPECT_FALSE(guesses.OKBtnClick());
  EXPECT_EQ(guesses.Refused, CurveFitGuessForm::Focus::MaxIt);
  guesses.MaxIt = "2";
  EXPECT_TRUE(guesses.OKBtnClick());
  EXPECT_EQ(CurveFitInfo.MaxIt, 2);
  // Accepted guesses and limits land in the fit's own parameter variables, where the iteration
  // starts from them.
  EXPECT_EQ(FitParameterVariable(form.Fit, 0).Guess, 0.5L);
  EXPECT_EQ(FitParameterVariable(form.Fit, 0).Upper, 1);
}

}  // namespace
}  // namespace zol
