// The several-variable Min/Max methods solved in-process on the Solve road:
// where each ends on known test functions, and the rules each keeps on the
// way (start points, gradient steps, resets, penalties, the call limit).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/error_state.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "solver/direct_search.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_log.h"
#include "solver/minmax_objective.h"
#include "solver/random_values.h"
#include "solver/search_point.h"
#include "solver/solver_state.h"
#include "solver/variable_metric_search.h"
#include "tests/compiler/minmax_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using test::Independent;
using test::Optimise;

const std::string Bowl = "f = (x-1)^2 + (y-2)^2";
const std::string Rotated = "f = (x-1)^2 + 10*(y-2)^2 + (x-1)*(y-2)";
const std::string Rosenbrock = "f = 100*(y - x^2)^2 + (1 - x)^2";
const std::string Beale = "f = (1.5 - x + x*y)^2 + (2.25 - x + x*y^2)^2 + (2.625 - x + x*y^3)^2";

TEST(MinMaxMethods, EachMethodFindsTheMinimumOfItsTestFunctions) {
  struct Case {
    SmallInt method;
    std::string model;
    Extended lower, upper, x0, y0;
    std::uint16_t calls;
    Extended tolerance;
    Extended x, y, within;
    int seed;
  };
  const Case cases[] = {
      {GoldenSectionMethod, Bowl, -5, 5, 0, 0, 400, 1E-4L, 1, 2, 1E-6L, 1},
      {GoldenSectionMethod, Rotated, -5, 5, 0, 0, 400, 1E-6L, 1, 2, 1E-3L, 1},
      {QuadraticMethod, Rosenbrock, -5, 5, -1.2L, 1, 2000, 1E-8L, 1, 1, 1E-4L, 1},
      {QuadraticMethod, Beale, -4.5L, 4.5L, 1, 1, 400, 1E-4L, 3, 0.5L, 1E-4L, 1},
      {NelderMeadMethod, Rosenbrock, -5, 5, -1.2L, 1, 2000, 1E-10L, 1, 1, 5E-3L, 1},
      {NelderMeadMethod, Rosenbrock, -5, 5, -1.2L, 1, 2000, 1E-10L, 1, 1, 5E-3L, 2},
      {NelderMeadMethod, Rosenbrock, -5, 5, -1.2L, 1, 2000, 1E-10L, 1, 1, 5E-3L, 3},
      {GeneticMethod, Bowl, -5, 5, 0, 0, 400, 1E-4L, 1, 2, 1E-2L, 1},
  };
  for (const Case& c : cases) {
    ResetMinMaxSettings();
    SetRandomSeed(c.seed);
    test::FakeUI().alerts.clear();
    MinMaxSettings.MaxFunctionCalls = c.calls;
    MinMaxSettings.RelConvTolerance = c.tolerance;
    Optimise({c.model}, {{"x", c.lower, c.upper, c.x0}, {"y", c.lower, c.upper, c.y0}}, c.method);
    const std::string label =
        "method " + std::to_string(c.method) + " " + c.model + " seed " + std::to_string(c.seed);
    ASSERT_EQ(0, ErrorState) << label << ": " << ErrorMessageText;
    EXPECT_NEAR(c.x, test::MainValue("x"), c.within) << label;
    EXPECT_NEAR(c.y, test::MainValue("y"), c.within) << label;
    if (c.method == NelderMeadMethod) {
      EXPECT_LT(test::MainValue("f"), 1E-5L) << label;
    }
    if (c.method == GeneticMethod) {
      EXPECT_EQ(32 + 128 * 33 + 2, MinMaxSettings.FunctionCalls);
    }
    // The direct search lands exactly on the bowl's minimum, f = 0, from
    // which the block solver cannot start the next trials; the point stands.
    if (&c == &cases[0]) continue;
    EXPECT_TRUE(test::FakeUI().alerts.empty()) << label;
    EXPECT_TRUE(SolutionValid) << label;
  }
}

TEST(MinMaxMethods, StartPointsAndGradientSteps) {
  struct Step {
    Extended v, h, lower, upper, expected;
  };
  const Step steps[] = {
      {0, -1E-4L, -5, 5, -1E-4L},                                // absolute near zero
      {0, 1E-4L, -5, 5, 1E-4L},     {2, 1E-4L, -5, 5, 2.0002L},  // relative elsewhere
      {0, -1E-4L, 0, 1, 1E-20L},                                 // beyond a limit: 1E-20 inside it
      {1, 1E-4L, 0, 1, 1 - 1E-20L},
  };
  for (const Step& s : steps)
    // Relative: 1E-20 inside a limit of 0 must not pass for the limit itself.
    EXPECT_NEAR(s.expected, FiniteDifferenceStep(s.v, s.h, s.lower, s.upper),
                1E-18L * std::fabs(s.expected))
        << s.v;

  // Inside a run: the start point, and a gradient that costs 2n calls but
  // neither moves BestValue nor logs.
  MinMaxPoint start{}, gradient{};
  int calls = 0;
  Extended bestBefore = 0, bestAfter = 0;
  test::PrepareOptimise({Bowl}, {{"x", -5, 5, 0}, {"y", -5, 5, 0}}, GoldenSectionMethod);
  MinMaxRun run;
  ASSERT_TRUE(test::StartSearch(run));
  start = SearchStartPoint();
  bestBefore = BestValue;
  calls = MinMaxSettings.FunctionCalls;
  NumericalGradient(start, gradient);
  calls = MinMaxSettings.FunctionCalls - calls;
  bestAfter = BestValue;
  run.End();
  EXPECT_NEAR(1.6L, start[1], 1E-18L);
  EXPECT_NEAR(1.6L, start[2], 1E-18L);
  EXPECT_EQ(4, calls);
  EXPECT_EQ(bestBefore, bestAfter);
  EXPECT_NEAR(2 * (1.6L - 1), gradient[1], 1E-9L);
  EXPECT_NEAR(2 * (1.6L - 2), gradient[2], 1E-9L);
}

// The restarts show in the number of function calls that the Solution
// reports: the runs take products and sums only, the same on every
// processor, and each count differs when the restart comes a pass or an
// iteration earlier or later, or never.
TEST(MinMaxMethods, DirectionsAndTheInverseHessianRestart) {
  // The directions return to the unit vectors on the fourth pass of two
  // variables.
  MinMaxSettings.RelConvTolerance = 1E-6L;
  Optimise({"f = (x-1)*(x-1) + 10*(y-2)*(y-2) + (x-1)*(y-2)"}, {{"x", -5, 5, 0}, {"y", -5, 5, 0}},
           GoldenSectionMethod);
  ASSERT_EQ(0, ErrorState);
  EXPECT_EQ(287, MinMaxSettings.FunctionCalls);

  // H restarts after n + 1 improving iterations.  Its minimum lies beyond
  // x's upper limit: the lines stop at the limit, so the iterations go on
  // past n.
  ResetMinMaxSettings();
  MinMaxSettings.RelConvTolerance = 1E-10L;
  MinMaxSettings.MaxFunctionCalls = 2000;
  Optimise({"f = (x-10)*(x-10) + 10*(y-2)*(y-2) + (x-10)*(y-2)"},
           {{"x", -5, 5, -3}, {"y", -5, 5, -4}}, QuadraticMethod);
  ASSERT_EQ(0, ErrorState);
  EXPECT_EQ(225, MinMaxSettings.FunctionCalls);
  EXPECT_NEAR(5, test::MainValue("x"), 1E-6L);
  EXPECT_NEAR(2.25L, test::MainValue("y"), 1E-4L);
}

TEST(MinMaxMethods, TheVariableMetricMethodAsksForMoreCallsAtTheLimit) {
  Optimise({Rosenbrock}, {{"x", -5, 5, -1.2L}, {"y", -5, 5, 1}}, QuadraticMethod);
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ(0u, test::FakeUI().alerts[0].text.find("Convergence was not attained"));
  EXPECT_EQ(0, ErrorState);
  // No: the run ends at the best point so far, a valid solution.
  EXPECT_EQ(BestPoint[1], test::MainValue("x"));
  EXPECT_TRUE(SolutionValid);

  // Yes: the limit doubles and the search goes on from the best point.
  ResetMinMaxSettings();
  test::FakeUI().alerts.clear();
  test::FakeUI().answers = {mrYes, mrYes, mrYes};
  Optimise({Rosenbrock}, {{"x", -5, 5, -1.2L}, {"y", -5, 5, 1}}, QuadraticMethod);
  ASSERT_EQ(0, ErrorState);
  EXPECT_GE(MinMaxSettings.MaxFunctionCalls, 800);
  EXPECT_NEAR(1, test::MainValue("x"), 1E-3L);
  EXPECT_NEAR(1, test::MainValue("y"), 2E-3L);
}

TEST(MinMaxMethods, NelderMeadWithTwentyVariablesStopsAtTheCallLimitWithoutAsking) {
  std::string model = "f = 0";
  std::vector<Independent> independents;
  static std::vector<std::string> names;
  names.clear();
  for (int i = 1; i <= 20; ++i) names.push_back("x" + std::to_string(i));
  for (int i = 1; i <= 20; ++i) {
    model += " + (" + names[i - 1] + " - " + std::to_string(i) + "/10)^2";
    independents.push_back({names[i - 1].c_str(), -5, 5, 1});
  }
  SetRandomSeed(5);
  Optimise({model}, independents, NelderMeadMethod);
  EXPECT_EQ(0, ErrorState);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_GE(MinMaxSettings.FunctionCalls, 400);
  // A shrink, the costliest step, makes 22 calls; the best point is solved
  // once more at the end.
  EXPECT_LE(MinMaxSettings.FunctionCalls, 400 + 22 + 1);
  EXPECT_EQ(BestValue, test::MainValue("f"));
}

TEST(MinMaxMethods, NelderMeadEndsAtTheMinimumFromEverySimplex) {
  const std::string tilted = "f = 5 + (x-3)^2 + 10*(y-2)^2 + (x-3)*(y-2)";
  for (int seed = 1; seed <= 16; ++seed) {
    for (const auto& [x0, y0] : {std::pair{1, 1}, std::pair{6, 7}}) {
      ResetMinMaxSettings();
      SetRandomSeed(seed);
      Optimise({tilted}, {{"x", 0, 10, Extended(x0)}, {"y", 0, 10, Extended(y0)}},
               NelderMeadMethod);
      const std::string label = "seed " + std::to_string(seed) + " from " + std::to_string(x0) +
                                ", " + std::to_string(y0);
      ASSERT_EQ(0, ErrorState) << label << ": " << ErrorMessageText;
      const Extended x = test::MainValue("x"), y = test::MainValue("y");
      // Four significant digits show 3, 2 and 5.
      EXPECT_NEAR(3, x, 3E-4L) << label;
      EXPECT_NEAR(2, y, 2E-4L) << label;
      EXPECT_NEAR(5, test::MainValue("f"), 5E-4L) << label;
      // One state: the objective is the model's f at the independent values.
      const Extended f = 5 + (x - 3) * (x - 3) + 10 * (y - 2) * (y - 2) + (x - 3) * (y - 2);
      EXPECT_NEAR(f, test::MainValue("f"), 1E-17L) << label;
      EXPECT_EQ(BestPoint[1], x) << label;
      EXPECT_EQ(BestPoint[2], y) << label;
    }
  }
}

TEST(MinMaxMethods, MaximisingKeepsTheObjectivesSign) {
  MinMaxSettings.Maximize = 1;
  Optimise({"g = -((x-1)^2 + (y-2)^2)"}, {{"x", -5, 5, 0}, {"y", -5, 5, 0}}, QuadraticMethod, "g");
  ASSERT_EQ(0, ErrorState);
  EXPECT_NEAR(1, test::MainValue("x"), 1E-4L);
  EXPECT_NEAR(2, test::MainValue("y"), 1E-4L);
  const Extended x = test::MainValue("x"), y = test::MainValue("y");
  EXPECT_NEAR(-((x - 1) * (x - 1) + (y - 2) * (y - 2)), test::MainValue("g"), 1E-15L);
  EXPECT_LE(test::MainValue("g"), 0);
}

TEST(MinMaxMethods, GeneticSizesElitismAndFailedTrials) {
  // A population beyond 256, as a macro can type it.
  MinMaxSettings.Individuals = -257;
  Optimise({Bowl}, {{"x", -5, 5, 0}, {"y", -5, 5, 0}}, GeneticMethod);
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ(" Number of parameters, population, or genes too large", test::FakeUI().alerts[0].text);
  EXPECT_EQ(0, MinMaxSettings.FunctionCalls);

  // Starting at the minimum, the start individual survives to the end.
  ResetMinMaxSettings();
  ErrorState = 0;
  SetRandomSeed(2);
  MinMaxSettings.Individuals = 16;
  MinMaxSettings.Generations = 16;
  Optimise({Bowl}, {{"x", -5, 5, 1}, {"y", -5, 5, 2}}, GeneticMethod);
  ASSERT_EQ(0, ErrorState);
  EXPECT_NEAR(1, test::MainValue("x"), 1E-15L);
  EXPECT_NEAR(2, test::MainValue("y"), 1E-15L);
  EXPECT_EQ(16 + 16 * 17 + 2, MinMaxSettings.FunctionCalls);

  // A population of 0 typed by a macro runs with the start individual alone.
  ResetMinMaxSettings();
  ErrorState = 0;
  MinMaxSettings.Individuals = 0;
  MinMaxSettings.Generations = 4;
  Optimise({Bowl}, {{"x", -5, 5, 1}, {"y", -5, 5, 2}}, GeneticMethod);
  ASSERT_EQ(0, ErrorState);
  EXPECT_NEAR(1, test::MainValue("x"), 1E-15L);
  EXPECT_EQ(1 + 4 * 2 + 2, MinMaxSettings.FunctionCalls);
}

TEST(MinMaxMethods, FailedTrialsArePenalisedAndTheModelHoldsTheBestPoint) {
  // Trials with x below 0.5 fail; the minimum lies beyond them.  Its value
  // is not 0, which would make the penalty of a failed trial as good as it.
  const std::vector<std::string> model = {"f = 1 + (x-0.8)^2 + (y-0.5)^2", "g = sqrt(x - 0.5)"};
  for (SmallInt method : {GoldenSectionMethod, QuadraticMethod, GeneticMethod, NelderMeadMethod}) {
    ResetMinMaxSettings();
    SetRandomSeed(4);
    test::FakeUI().alerts.clear();
    MinMaxSettings.MaxFunctionCalls = 1000;
    Optimise(model, {{"x", 0, 1, 0.9L}, {"y", 0, 1, 0.2L}}, method);
    ASSERT_EQ(0, ErrorState) << method;
    EXPECT_TRUE(test::FakeUI().alerts.empty()) << method;
    EXPECT_NEAR(0.8L, test::MainValue("x"), 2E-2L) << method;
    EXPECT_NEAR(0.5L, test::MainValue("y"), 2E-2L) << method;
    EXPECT_EQ(BestPoint[1], test::MainValue("x")) << method;
    EXPECT_EQ(BestPoint[2], test::MainValue("y")) << method;
  }
}

std::vector<std::string> LogLines(const test::TempFolder& folder) {
  return test::SplitCrLf(test::ReadFileBytes(folder.Path() / "log.txt"), false);
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t at = 0;
  for (size_t end; (end = line.find('\t', at)) != std::string::npos; at = end + 1)
    fields.push_back(line.substr(at, end - at));
  fields.push_back(line.substr(at));
  return fields;
}

void LogAllTrials(const test::TempFolder& folder, const std::vector<std::string>& model,
                  SmallInt method) {
  test::CheckLines(model);
  MinMaxSettings.LogMode = LogAllPoints;
  MinMaxSettings.LogFileName = folder.Text() + "/log.txt";
  MinMaxSettings.ObjectiveVarNo = static_cast<SmallInt>(FindVariable("f"));
  MinMaxSettings.NIndependent = 2;
  MinMaxSettings.IndependentVarNos[1] = static_cast<SmallInt>(FindVariable("x"));
  MinMaxSettings.IndependentVarNos[2] = static_cast<SmallInt>(FindVariable("y"));
  MinMaxSettings.Method = method;
  CreateMinMaxLog();
}

TEST(MinMaxMethods, TheNelderMeadSimplexStartsAtTheVariablesAndStaysInside) {
  test::TempFolder folder;
  SetRandomSeed(9);
  LogAllTrials(folder, {Bowl}, NelderMeadMethod);
  Optimise({Bowl}, {{"x", -1, 3, 0.25L}, {"y", 0, 4, 3.5L}}, NelderMeadMethod);
  ASSERT_EQ(0, ErrorState);
  const std::vector<std::string> lines = LogLines(folder);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(LogNumber(0.25L), Fields(lines[1])[1]);
  EXPECT_EQ(LogNumber(3.5L), Fields(lines[1])[2]);
  for (size_t k = 1; k < lines.size(); ++k) {
    const std::vector<std::string> f = Fields(lines[k]);
    const Extended x = std::stold(f[1]), y = std::stold(f[2]);
    EXPECT_TRUE(x >= -1 && x <= 3 && y >= 0 && y <= 4) << lines[k];
  }
}

TEST(MinMaxMethods, AFailedGeneticTrialIsLoggedAndPenalised) {
  test::TempFolder folder;
  SetRandomSeed(6);
  const std::vector<std::string> model = {"f = (x-0.8)^2 + (y-0.5)^2", "g = sqrt(x - 0.5)"};
  MinMaxSettings.Individuals = 16;
  MinMaxSettings.Generations = 8;
  LogAllTrials(folder, model, GeneticMethod);
  Optimise(model, {{"x", 0, 1, 0.9L}, {"y", 0, 1, 0.5L}}, GeneticMethod);
  ASSERT_EQ(0, ErrorState);
  const std::vector<std::string> lines = LogLines(folder);
  EXPECT_EQ("f\tx\ty\tFunction Calls\tGeneration", lines[0]);
  int failed = 0;
  for (size_t k = 1; k < lines.size(); ++k) {
    const std::vector<std::string> f = Fields(lines[k]);
    ASSERT_EQ(5u, f.size()) << lines[k];
    EXPECT_LE(std::stoi(f[4]), 8) << lines[k];
    if (f[0] == "***DID NOT CONVERGE***") {
      ++failed;
      EXPECT_LT(std::stold(f[1]), 0.5L) << lines[k];
    }
  }
  EXPECT_GT(failed, 0);
  EXPECT_EQ("8", Fields(lines.back())[4]);
  EXPECT_NEAR(0.8L, test::MainValue("x"), 0.1L);
}

}  // namespace
}  // namespace zol
