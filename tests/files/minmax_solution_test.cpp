// A Min/Max model stored in an export file with its Min/Max settings, read
// back into a fresh model and solved on the Solve road, then written as the
// solution text: the objective and the independent variable at the best point.
#include <gtest/gtest.h>

#include <string>

#include "compiler/model_reset.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/program_flags.h"
#include "files/export_file.h"
#include "files/solution_text.h"
#include "solver/minmax_settings.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

TEST(MinMaxSolution, AnExportedProblemSolvesToItsBestPoint) {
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
  test::TempFolder folder;
  const std::string path = folder.Text() + "/minmax.xpt";
  for (const Case& c : cases) {
    // The model as the user left it: x's limits and guess, "minimise f by x".
    ResetModel();
    ResetMinMaxSettings();
    test::CheckLines({c.model});
    CurrentBlock = MainBlock;
    VariableRec& x = *MainBlock->Variable[FindVariable("x")];
    x.Lower = c.lower;
    x.Upper = c.upper;
    x.Guess = c.guess;
    MinMaxSettings.Maximize = 0;
    MinMaxSettings.ObjectiveVarNo = static_cast<SmallInt>(FindVariable("f"));
    MinMaxSettings.NIndependent = 1;
    MinMaxSettings.IndependentVarNos[1] = static_cast<SmallInt>(FindVariable("x"));
    MinMaxSettings.Method = c.method;
    ASSERT_TRUE(WriteExportFile(path));

    // Everything the solve uses comes from the file.
    ResetModel();
    ResetMinMaxSettings();
    ASSERT_TRUE(ReadExportFile(path));
    ASSERT_EQ(c.method, MinMaxSettings.Method);
    MinMaxActive = true;
    test::SolveText(EquationsText);
    ASSERT_EQ(0, ErrorState) << c.model;
    const std::string text = SolutionText(*MainBlock, {});
    EXPECT_NE(std::string::npos, text.find(c.f + "\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find(c.x + "\r\n")) << text;
  }
}

}  // namespace
}  // namespace zol
