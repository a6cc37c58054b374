/*
 * Checks the two ways of smoothing a curve, a cubic spline through the points and a least squares
 * polynomial, against values that can be worked out by hand. Both work in two steps: a fit fills a
 * coefficient record, then an evaluation reads it together with the same point count. Bad input to
 * the spline is reported through its failed flag.
 */
#include "plot/smoothing_fits.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/error_state.h"

namespace zol {
namespace {

// Spline values checked against a separate implementation of the
// Forsythe-Malcolm-Moler routine: with its end conditions a cubic is
// reproduced exactly.
TEST(SmoothingFits, SplineThroughThePoints) {
  struct Case {
    std::vector<Extended> X, Y;
    std::vector<std::pair<Extended, Extended>> Values;
  };
  // The first two cases are the cubes, with x rising and then falling, and must agree; 6 and -1
  // lie outside the points and continue the end pieces. Three points give the parabola 1 - (x -
  // 1)^2, so 0.5 gives 0.75. Two points give the line y = 2x.
  const std::vector<Case> cases = {
      {{0, 1, 2, 3, 4, 5},
       {0, 1, 8, 27, 64, 125},
       {{2.5L, 15.625L}, {4.75L, 107.171875L}, {6, 216}, {-1, -1}}},
      {{5, 4, 3, 2, 1, 0},
       {125, 64, 27, 8, 1, 0},
       {{2.5L, 15.625L}, {4.75L, 107.171875L}, {6, 216}, {-1, -1}}},
      {{0, 1, 2}, {0, 1, 0}, {{0.5L, 0.75L}, {1.5L, 0.75L}}},
      {{1, 3}, {2, 6}, {{2, 4}, {0, 0}, {5, 10}}},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.X.size());
    SplineCoefs coefs;
    // Starts as the opposite of the expected result, so the call has to write it.
    bool failed = true;
    SplineCoefficients(c.X.data(), c.Y.data(), n, failed, coefs);
    ASSERT_FALSE(failed);
    for (const auto& [u, expected] : c.Values)
      EXPECT_NEAR(static_cast<double>(SplineValue(c.X.data(), c.Y.data(), n, coefs, u)),
                  static_cast<double>(expected), 1E-12)
          << "n " << n << " at " << static_cast<double>(u);
  }
}

TEST(SmoothingFits, SplineFailsWithoutDistinctNeighbours) {
  const std::vector<Extended> same{1, 2, 2, 3};
  const std::vector<Extended> y{1, 2, 3, 4};
  // One point is too few, two points share x = 2, and four have an equal pair in the middle.
  for (int n : {1, 2, 4}) {
    const std::vector<Extended> x = n == 2 ? std::vector<Extended>{2, 2} : same;
    SplineCoefs coefs;
    bool failed = false;
    SplineCoefficients(x.data(), y.data(), n, failed, coefs);
    EXPECT_TRUE(failed) << n;
  }
}

TEST(SmoothingFits, PolynomialOrdersAreBounded) {
  const std::vector<Extended> x{0, 1, 2, 3};
  const std::vector<Extended> y{0, 1, 4, 9};
  struct Case {
    int DoSpline;
    int Order;
    Extended At, Expected;
  };
  // The order is 256 less DoSpline, limited to one below the number of points: 251 asks for 5, but
  // four points allow 3. The line is 3x - 1, hence 5 at x = 2; the higher orders reproduce x
  // squared.
  for (const Case& c : {Case{255, 1, 2, 5}, Case{254, 2, 2.5L, 6.25L}, Case{251, 3, 2.5L, 6.25L}}) {
    EXPECT_EQ(SmoothingOrder(4, c.DoSpline), c.Order);
    PolynomialCoefs coefs;
    ASSERT_TRUE(FitSmoothingPolynomial(x.data(), y.data(), 4, coefs, 256 - c.DoSpline));
    EXPECT_NEAR(static_cast<double>(EvalSmoothingPolynomial(4, c.DoSpline, coefs, c.At)),
                static_cast<double>(c.Expected), 1E-9)
        << c.DoSpline;
  }
  PolynomialCoefs line;
  ASSERT_TRUE(FitSmoothingPolynomial(x.data(), y.data(), 4, line, 1));
  // Coefficients count from 1, the constant first.
  EXPECT_NEAR(static_cast<double>(line[1]), -1, 1E-12);
  EXPECT_NEAR(static_cast<double>(line[2]), 3, 1E-12);

  // Orders 9 to 15 fit order 8, which the coefficient record holds.
  std::vector<Extended> many_x, many_y;
  for (int i = 0; i < 20; ++i) {
    many_x.push_back(i / 19.0L);
    many_y.push_back(1 + many_x.back());
  }
  EXPECT_EQ(SmoothingOrder(20, 241), MaxSmoothingOrder);
  PolynomialCoefs eighth;
  ASSERT_TRUE(FitSmoothingPolynomial(many_x.data(), many_y.data(), 20, eighth, 15));
  EXPECT_NEAR(static_cast<double>(EvalSmoothingPolynomial(20, 241, eighth, 0.5L)), 1.5, 1E-6);
  EXPECT_EQ(ErrorState, 0);

  // A single point leaves only a constant, so the value at 10 is still 7.
  const Extended one_x = 3, one_y = 7;
  PolynomialCoefs mean;
  ASSERT_TRUE(FitSmoothingPolynomial(&one_x, &one_y, 1, mean, 5));
  EXPECT_EQ(EvalSmoothingPolynomial(1, 251, mean, 10), 7);
}

}  // namespace
}  // namespace zol
