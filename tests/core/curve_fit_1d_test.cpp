/*
 * Checks the curve fits chosen by name and the linear solver GaussJordan. Fit packs the data into
 * the one array that CurveFit1D takes, presets the outputs and clears ErrorState, so a test can
 * see both the error code and whether the outputs were touched. The outputs start with the fitted
 * parameters, followed by statistics when more are asked for. Expected numbers come from exact
 * curves where possible, otherwise from one slightly scattered data set shared by the linear and
 * bivariate tests.
 */
#include "core/curve_fit_1d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/gauss_jordan.h"
#include "core/message_ids.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

const std::vector<double> kX = {1, 2, 3, 4, 5, 6};
const std::vector<double> kY = {2.1, 3.9, 6.2, 7.8, 10.1, 12.2};

// Runs a fit of xs/ys with nOut outputs preset to -999.
std::vector<double> Fit(const std::string& type, std::vector<double> xs,
                        const std::vector<double>& ys, int nOut) {
  std::vector<double> out(nOut, -999);
  // All x values come first, then all y values, and the length passed on covers both halves.
  xs.insert(xs.end(), ys.begin(), ys.end());
  ErrorState = 0;
  CurveFit1D(type, out.data(), nOut, xs.data(), static_cast<int>(xs.size()));
  return out;
}

TEST(CurveFit1D, StraightLineGivesParametersAndStatistics) {
  std::vector<double> out = Fit("Linear", {1, 2, 3}, {2, 4, 6}, 7);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_NEAR(out[0], 0, 1E-12);
  EXPECT_NEAR(out[1], 2, 1E-12);
  EXPECT_NEAR(out[2], 0, 1E-12);  // RMS
  EXPECT_NEAR(out[3], 0, 1E-12);  // bias
  EXPECT_NEAR(out[4], 100, 1E-10);

  // The type name is matched without regard to case. The means are 3.5 and 7.05, so the intercept
  // is 7.05 - 2.02 * 3.5 = -0.02.
  out = Fit("linear", kX, kY, 7);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_NEAR(out[0], -0.02, 1E-9);
  EXPECT_NEAR(out[1], 2.02, 1E-9);
  EXPECT_NEAR(out[2], 0.1460593487, 1E-9);
  EXPECT_NEAR(out[3], 0, 1E-15);
  // Share of the variation explained, in percent; the exact line above gives 100.
  EXPECT_NEAR(out[4], 99.82106661, 1E-8);
  // Standard errors of intercept and slope. They build on the RMS, which divides by all 6 points:
  // 0.14606 / sqrt(17.5) = 0.03491 for the slope.
  EXPECT_NEAR(out[5], 0.1359738537, 1E-9);
  EXPECT_NEAR(out[6], 0.03491486244, 1E-9);
}

TEST(CurveFit1D, TransformedFormsRecoverTheirParameters) {
  struct Case {
    const char* type;
    std::vector<double> x;
    double a1, a2;
    double (*f)(double);
  };
  const Case cases[] = {
      {"Exp", {0, 1, 2, 3, 4}, 3, 0.5, [](double x) { return 3 * std::exp(0.5 * x); }},
      {"EXPONENTIAL", {0, 1, 2, 3, 4}, 3, 0.5, [](double x) { return 3 * std::exp(0.5 * x); }},
      {"Power", {1, 2, 3, 4}, 2, 1.5, [](double x) { return 2 * std::pow(x, 1.5); }},
      {"Log", {1, 2, 3, 4}, 1, 2, [](double x) { return 1 + 2 * std::log(x); }},
      {"Poly2", {1, 2, 3, 4}, 1, 2, [](double x) { return 1 + 2 * x + 3 * x * x; }},
  };
  for (const Case& c : cases) {
    std::vector<double> ys;
    for (double x : c.x) ys.push_back(c.f(x));
    const std::vector<double> out = Fit(c.type, c.x, ys, 3);
    ASSERT_EQ(ErrorState, 0) << c.type;
    // Exp and Power are expected to give the factor itself, 3 or 2, and not its logarithm.
    EXPECT_NEAR(out[0], c.a1, 1E-12) << c.type;
    EXPECT_NEAR(out[1], c.a2, 1E-12) << c.type;
  }
}

TEST(CurveFit1D, BivariateTakesTheSlopeOfTheCovariance) {
  std::vector<double> out = Fit("Bivariate", kX, kY, 2);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_NEAR(out[0], -0.0301816081, 1E-9);
  // This is the main axis of the point cloud, not least squares in y. With sums about the means
  // Sxx = 17.5, Sxy = 35.35 and Syy = 71.535, the slope is (54.035 + 88.985) / 70.7 = 2.0229,
  // slightly steeper than the 2.02 of the linear fit.
  EXPECT_NEAR(out[1], 2.0229090309, 1E-9);
  std::vector<double> falling = kY;
  for (double& y : falling) y = -y;
  out = Fit("BIVARIATE", kX, falling, 2);
  EXPECT_NEAR(out[1], -2.0229090309, 1E-9);
  // Uncorrelated points: a level line, or no line y = a1 + a2 x at all.
  out = Fit("Bivariate", kX, {5, 5, 5, 5, 5, 5}, 2);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_DOUBLE_EQ(out[0], 5);
  EXPECT_DOUBLE_EQ(out[1], 0);
  // The covariance is zero again, but now y spreads more than x, so the axis is vertical and has
  // no finite slope.
  out = Fit("Bivariate", {1, 2, 3}, {0, 10, 0}, 2);
  EXPECT_EQ(ErrorState, ErrSingularity);
  EXPECT_EQ(out[0], -999);
}

TEST(CurveFit1D, ErrorsLeaveTheOutputsAlone) {
  struct Case {
    const char* type;
    std::vector<double> x, y;
    int nOut;
    int error;
    std::string arg1, arg2;
  };
  // Poly8 is the highest order accepted, here with just the 9 points its 9 coefficients need.
  // Poly3 needs 4 points and gets 3. Linear takes 2 to 7 outputs, so 1 and 8 fall just outside.
  // The zeros in the Exp and Power data have no logarithm, and equal x values leave the slope
  // undetermined.
  const Case cases[] = {
      {"Poly8", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 4, 9, 16, 25, 36, 49, 64, 81}, 9, 0, "", ""},
      {"Poly9", {1, 2}, {1, 2}, 2, ErrUnknownFitType, "Poly9", ""},
      {"Poly", {1, 2}, {1, 2}, 2, ErrUnknownFitType, "Poly", ""},
      {"Cubic", {1, 2}, {1, 2}, 2, ErrUnknownFitType, "Cubic", ""},
      {"Linear", {1, 2, 3}, {1, 2, 3}, 8, ErrCurveFitOutputs, "2 to 7", "2"},
      {"Linear", {1, 2, 3}, {1, 2, 3}, 1, ErrCurveFitOutputs, "2 to 7", "2"},
      {"Poly3", {1, 2, 3}, {1, 2, 3}, 4, ErrTooFewDataPoints, "4", "3"},
      {"Exp", {1, 2, 3}, {1, 0, 3}, 2, ErrNegativeToNonIntegerPower, "", ""},
      {"Power", {0, 2, 3}, {1, 2, 3}, 2, ErrNegativeToNonIntegerPower, "", ""},
      {"Linear", {2, 2, 2}, {1, 2, 3}, 2, ErrSingularity, "", ""},
  };
  for (const Case& c : cases) {
    test::FakeUI().alerts.clear();
    const std::vector<double> out = Fit(c.type, c.x, c.y, c.nOut);
    EXPECT_EQ(ErrorState, c.error) << c.type;
    if (c.error == 0) continue;
    for (double v : out) EXPECT_EQ(v, -999) << c.type;
    if (!c.arg1.empty()) {
      EXPECT_EQ(ErrorArgs[1], c.arg1) << c.type;
    }
    if (!c.arg2.empty()) {
      EXPECT_EQ(ErrorArgs[2], c.arg2) << c.type;
    }
    // Only the non-positive data are shown at once.
    EXPECT_EQ(test::FakeUI().alerts.size(), c.error == ErrNegativeToNonIntegerPower ? 1u : 0u)
        << c.type;
  }
  std::vector<double> out(2, -999);
  // Three values cannot be split into equal halves of x and y, so the call must fail before any
  // fitting.
  const double odd[] = {1, 2, 3};
  ErrorState = 0;
  CurveFit1D("Linear", out.data(), 2, odd, 3);
  EXPECT_EQ(ErrorState, ErrCurveFitDimensions);
  EXPECT_EQ(out[0], -999);
}

TEST(GaussJordan, PivotsFullyAndLeavesTheInverse) {
  // The largest element is a[1][0]: the rows swap, and the inverse comes back
  // in the original column order.
  FitMatrix a = {{1, 2}, {4, 3}};
  std::vector<Extended> x;
  // x arrives empty and is sized by the solver. The solution is 1 and 2: 1 + 2 * 2 = 5 and 4 + 3 *
  // 2 = 10.
  ASSERT_TRUE(GaussJordan(1, a, 2, {5, 10}, x));
  // The tolerance is finer than the spacing of doubles near these values, so the rounded result
  // has to match exactly.
  EXPECT_NEAR(static_cast<double>(x[0]), 1, 1E-17);
  EXPECT_NEAR(static_cast<double>(x[1]), 2, 1E-17);
  // inverse of [[1,2],[4,3]] = [[-3,2],[4,-1]] / 5
  EXPECT_NEAR(static_cast<double>(a[0][0]), -0.6, 1E-17);
  EXPECT_NEAR(static_cast<double>(a[0][1]), 0.4, 1E-17);
  EXPECT_NEAR(static_cast<double>(a[1][0]), 0.8, 1E-17);
  EXPECT_NEAR(static_cast<double>(a[1][1]), -0.2, 1E-17);

  // Kinds 2 and 3 give e^c for the first component.
  for (int kind : {ExponentialFitKind, PowerFitKind}) {
    // With the identity matrix the solution is the right-hand side itself, so any change to the
    // first component comes from the fit kind.
    FitMatrix d = {{1, 0}, {0, 1}};
    ASSERT_TRUE(GaussJordan(kind, d, 2, {1, 3}, x));
    EXPECT_NEAR(static_cast<double>(x[0]), std::exp(1.0), 1E-15);
    EXPECT_EQ(x[1], 3);
  }

  // The second row is twice the first, so no inverse exists; x must keep its preset values.
  FitMatrix singular = {{1, 2}, {2, 4}};
  x = {-7, -7};
  ErrorState = 0;
  EXPECT_FALSE(GaussJordan(1, singular, 2, {1, 2}, x));
  EXPECT_EQ(ErrorState, ErrSingularity);
  EXPECT_EQ(x[0], -7);
}

}  // namespace
}  // namespace zol
