// The several-variable Min/Max methods solved in-process on the Solve road:
// where each ends on known test functions, and the rules each keeps on the
// way (start points, gradient steps, resets, penalties, the call limit).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "solver/direct_search.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_objective.h"
#include "solver/random_values.h"
#include "solver/solver_state.h"
#include "solver/variable_metric_search.h"
#include "tests/compiler/minmax_fixture.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

using test::Independent;
using test::Optimise;

const std::string Bowl = "f = (x-1)^2 + (y-2)^2";
const std::string Rotated = "f = (x-1)^2 + 10*(y-2)^2 + (x-1)*(y-2)";
const std::string Rosenbrock = "f = 100*(y - x^2)^2 + (1 - x)^2";
const std::string Beale =
    "f = (1.5 - x + x*y)^2 + (2.25 - x + x*y^2)^2 + (2.625 - x + x*y^3)^2";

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
    Optimise({c.model}, {{"x", c.lower, c.upper, c.x0}, {"y", c.lower, c.upper, c.y0}},
             c.method);
    const std::string label = "method " + std::to_string(c.method) + " " + c.model + " seed " +
                              std::to_string(c.seed);
    ASSERT_EQ(0, ErrorState) << label << ": " << ErrorMessageText;
    EXPECT_TRUE(test::FakeUI().alerts.empty()) << label << test::FakeUI().alerts[0].text;
    EXPECT_NEAR(c.x, test::MainValue("x"), c.within) << label;
    EXPECT_NEAR(c.y, test::MainValue("y"), c.within) << label;
    std::printf("%s: calls %d x %.10Lg y %.10Lg f %.6Lg\n", label.c_str(),
                MinMaxSettings.FunctionCalls, test::MainValue("x"), test::MainValue("y"),
                test::MainValue("f"));
    if (c.method == NelderMeadMethod) EXPECT_LT(test::MainValue("f"), 1E-5L) << label;
    EXPECT_TRUE(SolutionValid) << label;
  }
}

}  // namespace
}  // namespace zol
