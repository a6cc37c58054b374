// A model solved as a Min/Max problem on the Solve road, then written as the
// solution text: the objective and the independent variable at the best point.
#include <gtest/gtest.h>

#include <string>

#include "core/error_state.h"
#include "core/program_flags.h"
#include "files/solution_text.h"
#include "solver/minmax_settings.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

TEST(MinMaxSolution, TheObjectiveAndTheIndependentVariableAtTheBestPoint) {
  struct Case {
    std::string model;
    Extended lower, upper, guess;
    SmallInt method;
    std::string f, x;
  };
  const Case cases[] = {
      {"f = (x-0.3)^2 + 2", 0, 1, 0.5L, GoldenSectionMethod, "f=2 ", "x=0.3 "},
      {"f = x^4 - 3*x^3 + 2", 0, 4, 1, QuadraticMethod, "f=-6.543 ", "x=2.25 "},
  };
  for (const Case& c : cases) {
    ResetMinMaxSettings();
    test::CheckLines({c.model});
    CurrentBlock = MainBlock;
    VariableRec& x = *MainBlock->Variable[FindVariable("x")];
    x.Lower = c.lower;
    x.Upper = c.upper;
    x.Guess = c.guess;
    MinMaxSettings.ObjectiveVarNo = static_cast<SmallInt>(FindVariable("f"));
    MinMaxSettings.NIndependent = 1;
    MinMaxSettings.IndependentVarNos[1] = static_cast<SmallInt>(FindVariable("x"));
    MinMaxSettings.Method = c.method;
    MinMaxActive = true;
    test::SolveText(c.model);
    ASSERT_EQ(0, ErrorState);
    const std::string text = SolutionText(*MainBlock, {});
    EXPECT_NE(std::string::npos, text.find(c.f + "\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find(c.x + "\r\n")) << text;
  }
}

}  // namespace
}  // namespace zol
