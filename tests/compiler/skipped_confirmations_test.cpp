// A calculation started from a Diagram button asks no questions: each
// question of the set-up pass, the solve step and the table run takes its
// default answer silently, and its message stays without the question.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "compiler/table_run.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/windows/debug_window.h"
#include "core/windows/residuals_window.h"
#include "tables/table_run_settings.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

struct CountingDebugWindow : DebugWindow {
  int shown = 0;
  void ShowBlock(BlockRec*) override { ++shown; }
};
struct CountingResidualsWindow : ResidualsWindow {
  int shown = 0;
  void Show() override { ++shown; }
};

// What a road leaves behind; alert texts with the question cut off.
struct Outcome {
  std::vector<std::string> alerts;
  int errorState = 0;
  int debugShown = 0;
  int residualsShown = 0;
  size_t fileRequests = 0;
  std::int32_t equations = 0;
  bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  for (const std::string& text : o.alerts) out << '"' << text << "\" ";
  return out << "error " << o.errorState << ", debug " << o.debugShown << ", residuals "
             << o.residualsShown << ", file requests " << o.fileRequests << ", equations "
             << o.equations;
}

// A Parametric table of the columns over the compiled lines, with the cells
// entered (UnsetValue: none), solved with Stop on error.
void SolveTable(const std::vector<std::string>& lines, const std::vector<std::string>& columns,
                const std::vector<std::vector<Extended>>& entered) {
  test::CheckLines(lines);
  std::vector<SmallInt> vars;
  for (const auto& name : columns) vars.push_back(static_cast<SmallInt>(FindVariable(name)));
  const std::int32_t runs = static_cast<std::int32_t>(entered[0].size());
  TableForm& table = test::MakeParametricTable(runs, vars, "Table 1");
  for (size_t c = 0; c < entered.size(); ++c)
    for (size_t r = 0; r < entered[c].size(); ++r)
      if (entered[c][r] != UnsetValue)
        table.SetmyCell(0, entered[c][r], ParametricKind, static_cast<std::int32_t>(r) + 1,
                        static_cast<std::int32_t>(c) + 1, 1);
  FirstRun = 1;
  LastRun = runs;
  ErrorState = 0;
  StopOnErrorOption = true;
  SolveParametricTable();
}

struct Road {
  const char* name;
  std::function<void()> run;
  std::string question;  // the part of the alert that asks
  int matchedAnswer;     // the answer a skipped question gives
};

const Road Roads[] = {
    {"UnsolvedTableRun",
     [] {
       // Run 2 has no real solution.
       SolveTable({"x^2 + y^2 = a", "y = x"}, {"a"}, {{8, -1, 18}});
     },
     "Show Residuals window?", mrOk},
    {"UnbalancedTableRun",
     [] {
       SolveTable({"Y = 2*X + Z"}, {"X", "Y", "Z"}, {{1, 2, 3}, {}, {1, 1, UnsetValue}});
     },
     "Show Debug information?", mrNo},
    {"UnbalancedSolve", [] { test::SolveText("x+y=3\r\nx-y=1\r\nx*y=2"); },
     "Show Debug information?", mrNo},
    {"MissingIncludeFile",
     [] {
       test::CheckLines({"a = 1", "$INCLUDE 'nowhere.txt'", "b = 2"});
     },
     "Do you want to browse", mrNo},
    {"MissingLookupFile", [] { test::SolveText("$OPENLOOKUP 'nosuch.lkt'\r\nx = 1"); },
     "Do you want to browse", mrNo},
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class SkippedConfirmations : public ::testing::TestWithParam<Road> {
 protected:
  // Runs the road from the start-up state; answer replies to the first alert.
  Outcome Run(bool skip, int answer) {
    ResetAllGlobalState();
    auto& ui = test::FakeUI();
    ui.alerts.clear();
    ui.fileRequests.clear();
    ui.answers = {answer};
    CountingDebugWindow debug;
    CountingResidualsWindow residuals;
    SetWindow<DebugWindow>(&debug);
    SetWindow<ResidualsWindow>(&residuals);
    SkipConfirmations = skip;
    GetParam().run();
    SkipConfirmations = false;
    Outcome outcome{{},
                    ErrorState,
                    debug.shown,
                    residuals.shown,
                    ui.fileRequests.size(),
                    MainBlock ? MainBlock->NEqns : -1};
    for (const auto& alert : ui.alerts) {
      const size_t question = alert.text.find(GetParam().question);
      if (question == std::string::npos) {
        outcome.alerts.push_back(alert.text);
      } else {
        asked = true;
        outcome.alerts.push_back(TrimBlanks(alert.text.substr(0, question)));
      }
      if (alert.buttons & (ButtonYes | ButtonNo | ButtonCancel)) ++choices;
    }
    SetWindow<DebugWindow>(nullptr);
    SetWindow<ResidualsWindow>(nullptr);
    return outcome;
  }
  bool asked = false;
  int choices = 0;  // alerts that offered a choice
};

TEST_P(SkippedConfirmations, TakeTheDefaultAnswerWithoutAsking) {
  const Outcome answered = Run(false, GetParam().matchedAnswer);
  ASSERT_TRUE(asked) << answered;
  EXPECT_EQ(1, choices);

  asked = false;
  choices = 0;
  const Outcome skipped = Run(true, mrYes);  // an answer nobody may give
  EXPECT_FALSE(asked) << skipped;
  EXPECT_EQ(0, choices);
  EXPECT_FALSE(skipped.alerts.empty());
  EXPECT_EQ(answered, skipped);
}

INSTANTIATE_TEST_SUITE_P(Roads, SkippedConfirmations, ::testing::ValuesIn(Roads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zol
