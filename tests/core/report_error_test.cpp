/*
 * Calls ReportError with global error state set up beforehand and looks at what reached the
 * outside: alerts in the fake interface, lines in the macro log, and requests to the registered
 * windows. The text is built from the error number, the prepared arguments and the run's number
 * and name, while the line argument helps pick the window to be shown. With MacroRunning set, the
 * log takes the place of the alert and the windows are left alone.
 */
#include "core/report_error.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/error_state.h"
#include "core/macro_log.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/parametric_table_window.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

class LogLines : public MacroLogSink {
 public:
  void WriteLine(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

TEST(ReportError, ShowsTheTextAtItsPlace) {
  test::RecordingEquationsWindow equations;
  SetWindow<EquationsWindow>(&equations);
  const auto& Places = equations.places;
  auto& ui = test::FakeUI();
  SetErrorArg(1, "x");
  // The 5 and the last 2 come back as selBeg and lineNo of the recorded place.
  ReportError(-23, 5, 9, 2);
  ASSERT_EQ(1u, ui.alerts.size());
  EXPECT_EQ(AlertIcon::Error, ui.alerts[0].icon);
  EXPECT_NE(std::string::npos, ui.alerts[0].text.find("for variable x."));
  ASSERT_EQ(1u, Places.size());
  EXPECT_EQ(5, Places[0].selBeg);
  EXPECT_EQ(2, Places[0].lineNo);

  // The user's stop is not reported; a prepared text is shown as it is.
  ReportError(58, 1, 2, 3);
  EXPECT_EQ(1u, ui.alerts.size());
  ErrorMessageText = "There are 2 equations.";
  TableRunNumber = 3;
  ReportError(100, 0, 0, 0);
  EXPECT_EQ("Run 3: There are 2 equations.", ui.alerts.back().text);
  TableRunName = "Table 1";
  ReportError(100, 0, 0, 0);
  EXPECT_EQ("Table 1, Run 3: There are 2 equations.", ui.alerts.back().text);
  EXPECT_EQ(1u, Places.size());  // no place for line 0

  // Constrained equations are information.
  TableRunNumber = 0;
  ReportError(54, 0, 0, 0);
  EXPECT_EQ(AlertIcon::Information, ui.alerts.back().icon);
}

TEST(ReportError, MacroRunsWriteTheLog) {
  LogLines log;
  SetMacroLogSink(&log);
  MacroRunning = true;
  ReportError(21, 0, 0, 0);
  // The log is local to this test, so the sink is taken away before it goes.
  SetMacroLogSink(nullptr);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  ASSERT_EQ(1u, log.lines.size());
  EXPECT_EQ("This equation does not contain a variable.", log.lines[0]);
}

// What the windows were asked after the alert, in order.
std::vector<std::string> Calls;
// This window and the two below write to one shared list, which lets the order of calls across
// windows be compared.
struct FocusEquations : EquationsWindow {
  void ShowErrorPlace(std::int32_t, std::int32_t, std::int32_t) override {
    Calls.push_back("place");
  }
  void ShowFocus() override { Calls.push_back("equations"); }
};
struct FocusTable : ParametricTableWindow {
  void ShowFocus() override { Calls.push_back("table"); }
};
struct FrontDebug : DebugWindow {
  void BringToFront() override { Calls.push_back("debug"); }
};

TEST(ReportError, PutsTheFocusWhereTheErrorIsMended) {
  FocusEquations equations;
  FocusTable table;
  SetWindow<EquationsWindow>(&equations);
  SetWindow<ParametricTableWindow>(&table);
  struct Case {
    std::int32_t line;
    bool debugOpen;
    bool macro;
    std::vector<std::string> calls;
    size_t alerts;
  };
  // A positive line asks for the place and then the equations, a negative one for the table, and 0
  // with the debug window open for that window. The last case has a line and an open debug window
  // and still expects no call, because a macro runs.
  const std::vector<Case> cases = {
      {3, false, false, {"place", "equations"}, 1},
      {-4, false, false, {"table"}, 1},
      {0, true, false, {"debug"}, 1},
      {3, true, true, {}, 0},
  };
  FrontDebug debug;
  for (const Case& c : cases) {
    Calls.clear();
    test::FakeUI().alerts.clear();
    SetWindow<DebugWindow>(c.debugOpen ? &debug : nullptr);
    MacroRunning = c.macro;
    ReportError(21, 1, 4, c.line);
    EXPECT_EQ(c.calls, Calls) << "line " << c.line;
    EXPECT_EQ(c.alerts, test::FakeUI().alerts.size()) << "line " << c.line;
  }
}

TEST(ReportError, DiagramInputErrorsNameTheInput) {
  EquationRec input;
  input.PEqn = "T=Q";
  CurrentEquation = &input;
  CompilingDiagramInput = true;
  TableRunNumber = 2;
  ReportError(21, 1, 4, 3);
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  // From front to back: the diagram prefix, the run, the message, then the input's own text.
  EXPECT_EQ("Diagram input error: Run 2: This equation does not contain a variable. T=Q",
            test::FakeUI().alerts[0].text);
  // The input is a local, and the global must not keep pointing to it.
  CurrentEquation = nullptr;
}

}  // namespace
}  // namespace zol
