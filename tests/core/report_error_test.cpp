#include "core/report_error.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/error_state.h"
#include "core/macro_log.h"
#include "core/model.h"
#include "core/program_flags.h"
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
  SetMacroLogSink(nullptr);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  ASSERT_EQ(1u, log.lines.size());
  EXPECT_EQ("This equation does not contain a variable.", log.lines[0]);
}

}  // namespace
}  // namespace zol
