// NEWPLOT, NEWXYPLOT and OVERLAYPLOT run through RunMacro on a solved
// Parametric table of T and P = 2 T over 12 rows.
#include "macros/plot_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/plot_rectangle.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/plot_setup.h"

namespace zol {
namespace {

// Macro lines are run against a solved table, and the tests read the resulting plots from the
// global PlotList, their curves from a linked list and the messages from the run's log. The set-up
// gives T the values 1 to 12 and solves for P, so expected points follow from the row number. New
// plots are added to the list and overlays to the curves of an existing plot, which is why tests
// count both, also after commands that fail. One test records lines from the set-up form, disposes
// of the plots and replays the lines.
class PlotCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseTestPlotRectangle();
    CurrentFolder = folder.Text();
    folder.Write("model.txt", "P = 2*T\r\n");
    Run("OPEN model.txt\nNEWTABLE 'Table 1' 12 T P\nALTERVAL 'Table 1' T FIRST 1 LAST 12\n"
        "SOLVETABLE 'Table 1'");
    ASSERT_EQ(ErrorState, 0);
  }
  test::MacroRun Run(const std::string& text) { return test::RunMacroText(folder, text); }
  static std::string Error() { return test::PendingErrorText(); }
  static MultiplePlotRec& Plot(int n) { return *PlotList[static_cast<std::size_t>(n) - 1]; }
  // Curves are counted from 1 by following next. There is no check for the end of the list, so the
  // curve must exist.
  static const PlotInfoRec& Curve(int plot, int n) {
    const PlotInfoRec* c = Plot(plot).PlotWInfo.FirstPlotInfo;
    for (int i = 1; i < n; ++i) c = c->next;
    return *c;
  }
  // The log line that begins with the text ("" when none does).
  static std::string LineStarting(const test::MacroRun& run, const std::string& start) {
    for (const std::string& line : run.log)
      if (line.starts_with(start)) return line;
    return "";
  }

  test::TempFolder folder;
  test::RecordingPlotView view;
};

TEST_F(PlotCommands, NewPlotMakesATabWithOneCurve) {
  const test::MacroRun run =
      Run("NEWPLOT NAME 'P-h' TABLE PAR1 X T Y P 2..10 LINE 2 COLOR RED LEGEND");
  ASSERT_EQ(ErrorState, 0) << Error();
  ASSERT_EQ(PlotList.size(), 1u);
  EXPECT_EQ(Plot(1).UserCaption, "P-h");
  const PlotInfoRec& c = Curve(1, 1);
  // Rows 2 to 10 are 9 points. Points are indexed from 0, so the first has T = 2 and index 8 is
  // row 10 with P = 20.
  EXPECT_EQ(c.NPts, 9);
  EXPECT_EQ((*c.XYData[1])[0], 2);
  EXPECT_EQ((*c.XYData[2])[8], 20);
  EXPECT_EQ(c.LineNo, 2);
  // The colour name RED is stored as number 2; the symbol and its size were not given and take
  // their defaults of 1 and 6.
  EXPECT_EQ(c.ColorNo, 2);
  EXPECT_EQ(c.SymbolNo, 1);
  EXPECT_EQ(c.SymbolSize, 6);
  EXPECT_EQ(c.TableNo, 1);
  // The whole column 1 to 12 scaled (rows outside the range included).
  EXPECT_EQ(c.MinV[1], 0);
  EXPECT_EQ(c.MaxV[1], 12);
  EXPECT_EQ(c.MinV[2], 0);
  EXPECT_EQ(c.MaxV[2], 25) << "2 to 24: 0 to 30 by 10, one interval of 5 trimmed off";
  // The legend is a text item tied to its curve by LegendPlotNo. The pointer is borrowed, as the
  // plot's list owns the item.
  const PlotTextRec* legend = nullptr;
  for (const auto& t : Plot(1).PlotTextList)
    if (t->LegendPlotNo == 1) legend = t.get();
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->theRect.Left, Plot(1).H0 + 30);
  EXPECT_EQ(legend->theRect.Top, Plot(1).VMax + 18);
  // NEWPLOT also logs a NEWXYPLOT line. Were it absent, LineStarting would return an empty string
  // and the comparison would fail.
  EXPECT_EQ(LineStarting(run, "NEWXYPLOT ").substr(0, 10), "NEWXYPLOT ");
}

TEST_F(PlotCommands, OverlayAddsACurveOnTheRightAxis) {
  Run("NEWPLOT TABLE PAR1 X T Y P");
  ASSERT_EQ(ErrorState, 0) << Error();
  // Plot number 0 ends up on plot 1, the one plot there is, and the logged line names it as 1.
  const test::MacroRun run = Run("OVERLAYPLOT 0 TABLE PAR1 X T Y T RIGHT");
  ASSERT_EQ(ErrorState, 0) << Error();
  ASSERT_EQ(CurveCount(Plot(1).PlotWInfo.FirstPlotInfo), 2);
  const PlotInfoRec& right = Curve(1, 2);
  EXPECT_EQ(right.YScale, 2);
  EXPECT_EQ(right.PlotNo, 2);
  EXPECT_EQ(right.MaxV[2], 12) << "computed: the plot had no right axis";
  EXPECT_EQ(right.MaxV[1], Curve(1, 1).MaxV[1]) << "the plot's X axis";
  EXPECT_NE(LineStarting(run, "OVERLAYXYPlot 1 "), "");

  // P reaches 24 in this table, but the right axis set by the curve before stays at 12 and is not
  // calculated anew.
  Run("OVERLAYPLOT 1 TABLE PAR1 X T Y P 1..6 RIGHT");
  ASSERT_EQ(ErrorState, 0) << Error();
  EXPECT_EQ(Curve(1, 3).MaxV[2], 12) << "the stored right axis";
}

TEST_F(PlotCommands, Errors) {
  // Three plots exist before the failures, so that both an added plot and a curve added to the
  // last plot can be noticed.
  Run("NEWPLOT TABLE PAR1 X T Y P\nNEWPLOT TABLE PAR1 X T Y P\nNEWPLOT TABLE PAR1 X T Y P");
  ASSERT_EQ(PlotList.size(), 3u);
  struct Case {
    const char* line;
    std::string text;
  };
  // An unquoted name such as XYZ that is no table code is reported as an unknown option, while a
  // quoted one is looked up as a table name. A word where a number belongs, as in LINE Q, is taken
  // for a variable.
  const Case cases[] = {
      {"OVERLAYPLOT 7 TABLE PAR1 X T Y P", "Plot Window 7 does not currently exist."},
      {"NEWPLOT TABLE LOOK2 X T Y P", "Can not plot because Lookup table does not exist."},
      {"NEWPLOT TABLE PAR1 X Q Y P", "Q is not in the Parametric table."},
      {"NEWPLOT TABLE XYZ X T Y P", "Unrecognized plot option: NEWPLOT TABLE XYZ X T Y P."},
      {"NEWPLOT TABLE PAR1 X T", "The NEWPLOT command requires both an X and a Y column."},
      {"NEWPLOT TABLE PAR1 X T Y P LINE Q", "Q has not been defined."},
      {"NEWPLOT TABLE PAR2 X T Y P", "Table PAR2 was not found."},
      {"NEWPLOT TABLE 'nosuch' X T Y P", "Table nosuch was not found."},
  };
  for (const Case& c : cases) {
    Run(c.line);
    EXPECT_NE(ErrorState, 0) << c.line;
    EXPECT_EQ(Error(), c.text) << c.line;
    EXPECT_EQ(PlotList.size(), 3u) << "nothing is left of a failed command: " << c.line;
    EXPECT_EQ(CurveCount(Plot(3).PlotWInfo.FirstPlotInfo), 1) << c.line;
  }
}

TEST_F(PlotCommands, ItemsFromVariables) {
  const test::MacroRun run =
      Run("S = 30\nC = 4\nN$ = 'Run A'\nNEWPLOT NAME N$ TABLE PAR1 X T Y P SYMBOLSIZE S COLOR C\n"
          "NEWPLOT TABLE PAR1 X T Y P SYMBOLSIZE 30");
  ASSERT_EQ(ErrorState, 0) << Error();
  EXPECT_EQ(Plot(1).UserCaption, "Run A");
  // A size from a variable is limited to the range: 30 becomes 18. The same 30 typed as a number
  // is dropped and the default 6 stays.
  EXPECT_EQ(Curve(1, 1).SymbolSize, 18);
  EXPECT_EQ(Curve(1, 1).ColorNo, 4);
  EXPECT_EQ(Curve(2, 1).SymbolSize, 6) << "a number outside 4 to 18 is ignored";
}

TEST_F(PlotCommands, RecordedLinesReplayTheSameCurves) {
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  PlotSetupForm form;
  form.FormActivate();
  form.ListBoxX.Choose(0);
  // Choosing an item in code does not run the click handler, so it is called here.
  form.ListBoxXClick();
  form.ClickY(1);
  form.ClickY(0);
  form.OKBtnClick();
  ASSERT_EQ(form.ModalResult, PlotSetupForm::Result::OK);
  MacroRecording = false;
  // Two Y columns were clicked, giving one line for each curve; replayed together they must form a
  // single plot.
  ASSERT_EQ(recorded.lines.size(), 2u);
  // The values are copied because DisposeAll below frees the curves they come from.
  std::vector<std::vector<Extended>> made;
  for (const PlotInfoRec* c = Plot(1).PlotWInfo.FirstPlotInfo; c; c = c->next)
    made.emplace_back(c->XYData[2]->begin(), c->XYData[2]->end());

  DisposeAll();
  Run(recorded.lines[0] + "\n" + recorded.lines[1]);
  ASSERT_EQ(ErrorState, 0) << Error();
  ASSERT_EQ(PlotList.size(), 1u);
  int n = 0;
  for (const PlotInfoRec* c = Plot(1).PlotWInfo.FirstPlotInfo; c; c = c->next, ++n) {
    // Compared exactly: the replay reads the same table, so no rounding is allowed for.
    EXPECT_EQ(*c->XYData[2], made[static_cast<std::size_t>(n)]) << n;
    // Colours count from 0 and symbols from 1, so the second curve has colour 1 and symbol 2.
    EXPECT_EQ(c->ColorNo, n) << n;
    EXPECT_EQ(c->SymbolNo, n + 1) << n;
    EXPECT_EQ(c->LineNo, 1) << n;
  }
  // A replay with fewer curves would pass the loop unnoticed without this count.
  EXPECT_EQ(n, 2);
}

TEST_F(PlotCommands, AMissingValueIsLoggedAndLeftOut) {
  TableForm& table = *TableWindows[ParametricKind];
  // The second column is P, and its Data is indexed by row number from 1, so this empties row 3.
  table.FirstDataLink->Next->Data[3] = UnsetValue;
  MacroRunning = true;  // as zol runs a macro file: alerts go to the log
  const test::MacroRun run = Run("NEWPLOT TABLE PAR1 X T Y P");
  ASSERT_EQ(ErrorState, 0) << Error();
  EXPECT_EQ(Curve(1, 1).NPts, 11);
  // The points close up over the gap: index 2 holds row 4, following rows 1 and 2.
  EXPECT_EQ((*Curve(1, 1).XYData[1])[2], 4) << "row 3 left out";
  EXPECT_NE(LineStarting(run, "Warning: Missing data in row 3 for P"), "");
}

}  // namespace
}  // namespace zol
