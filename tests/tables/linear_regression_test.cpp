/*
 * Builds regression equations over small tables and checks their text, their term counts and the
 * results of fitting them. MakeRegressionTable fills a table, Form turns column choices into a
 * LinearRegression with its equation written out, and Fit(first, last) then computes the
 * coefficients and statistics that the tests compare. Refusals show up in three places that the
 * tests read together: the result of Fit, the global ErrorState and the alerts kept by the fake
 * user interface. The table has to exist before Form is called, since the equation takes its names
 * from the columns.
 */
#include "tables/linear_regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "tests/tables/regression_table_fixture.h"

namespace zol {
namespace {

using test::MakeRegressionTable;
const std::vector<Extended>& kX = test::kRegressionX;
const std::vector<Extended>& kY = test::kRegressionY;

// Columns are chosen by index from 0, so with columns Y, X1, X2 the dependent is 0 and the
// independents are {1, 2}. MakeEqn comes last because it works from the fields set above it.
LinearRegression Form(int kind, std::int32_t dep, std::vector<std::int32_t> indep, int order,
                      bool cross = false) {
  LinearRegression fit;
  fit.SetTable(kind);
  fit.DepVar = dep;
  fit.Chosen = std::move(indep);
  fit.PolyOrder = order;
  fit.doCrossTerms = cross;
  fit.MakeEqn(false);
  return fit;
}

// Each variable brings its powers first and the cross terms follow. Order 2 with two variables
// gives 2 * 2 simple terms and one cross term, a1 to a5.
TEST(LinearRegression, SymbolicFormsNumberTheTerms) {
  MakeRegressionTable({"Y", "X1", "X2"}, {kY, kX, kX});
  EXPECT_EQ(Form(LookupKind, 0, {1, 2}, 2, true).Buffer,
            "Y=a0+a1*X1+a2*X1^2+a3*X2+a4*X2^2+a5*X1*X2");
  LinearRegression cubic = Form(LookupKind, 0, {1, 2}, 3, true);
  // 2 * 3 simple terms and 2 * 2 cross terms, whose powers stop at 2. NCoef leaves out the
  // constant a0, and IVPower is indexed by term and then by variable, both from 1.
  EXPECT_EQ(cubic.NCoef, 10);
  EXPECT_EQ(cubic.IVPower[10][1], 2);  // a10*X1^2*X2^2
  EXPECT_EQ(cubic.IVPower[10][2], 2);
  EXPECT_EQ(Form(LookupKind, 0, {1}, 0).Buffer, "Y=a0");
}

TEST(LinearRegression, SixIndependentsOfOrderThreeSwitchCrossTermsOff) {
  LinearRegression fit;
  fit.doCrossTerms = true;
  fit.Chosen = {1, 2, 3, 4, 5, 6};
  fit.PolyOrder = 2;
  // Six variables are still accepted at order 2. At order 3 the check does more than answer: it
  // also clears doCrossTerms on the object.
  EXPECT_TRUE(fit.CheckCrossTerms());
  EXPECT_TRUE(fit.doCrossTerms);
  fit.PolyOrder = 3;
  EXPECT_FALSE(fit.CheckCrossTerms());
  EXPECT_FALSE(fit.doCrossTerms);
}

TEST(LinearRegression, OnlyNineIndependentsCountAndTheTermCounterStops) {
  test::MakeTenIndependentsTable();
  // The tenth choice is dropped without an error, so the equation ends with the ninth variable.
  LinearRegression ten = Form(LookupKind, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1);
  EXPECT_EQ(ten.NIndVar, 9);
  EXPECT_EQ(ten.Buffer.find("X10"), std::string::npos);
  EXPECT_NE(ten.Buffer.find("+a9*X9"), std::string::npos);

  // Nine variables of order 6 with cross terms: 54 simple and 36 * 25 cross
  // terms run far past the limit.
  LinearRegression big = Form(LookupKind, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 6, true);
  EXPECT_EQ(big.NCoef, RegressionTermLimit);
  // Emptied so that the count below covers only what Fit shows.
  test::CurrentFakeUI->alerts.clear();
  // The range spans at most six points, far fewer than the coefficients, so the error expected
  // here also shows that the term limit is tested before the number of points.
  EXPECT_FALSE(big.Fit(1, 6));
  EXPECT_EQ(ErrorState, ErrTooManyCoefficients);
  ASSERT_EQ(test::CurrentFakeUI->alerts.size(), 1u);
  EXPECT_EQ(test::CurrentFakeUI->alerts[0].text,
            "This equation form has exceeded the limit of 100 coefficients.");
}

TEST(LinearRegression, FitsGiveCoefficientsAndStatistics) {
  std::vector<Extended> quadratic;
  // The points lie exactly on 1 + 2x + 3x^2 (6, 17, 34, 57, 86), so coefficient t must come out as
  // t + 1 and nothing is left over for RMS. R2 is a percentage, hence 100.
  for (Extended x : {1, 2, 3, 4, 5}) quadratic.push_back(1 + 2 * x + 3 * x * x);
  MakeRegressionTable({"Y", "X"}, {quadratic, {1, 2, 3, 4, 5}});
  LinearRegression exact = Form(LookupKind, 0, {1}, 2);
  ASSERT_TRUE(exact.Fit(1, 5));
  for (int t = 0; t < 3; ++t) EXPECT_NEAR(exact.A[t] / (t + 1), 1, 1E-12) << t;
  EXPECT_LT(exact.RMS, 1E-12);
  EXPECT_NEAR(exact.R2, 100, 1E-9);

  MakeRegressionTable({"Y", "X"}, {kY, kX});
  // An empty stdError list or a negative rms means that the value is not compared, as for order 0,
  // where the only coefficient is the mean of Y.
  struct Case {
    int order;
    std::vector<double> a, stdError;
    double rms, r2;
  };
  const Case cases[] = {
      {0, {7.05}, {}, -1, 0},
      {1, {-0.02, 2.02}, {0.1359738537, 0.03491486244}, 0.1460593487, 99.82106661},
      {2,
       {0.23, 1.8325, 0.02678571429},
       {0.2323380132, 0.1520018769, 0.02125675163},
       0.1298808978,
       99.85851082},
  };
  for (const Case& c : cases) {
    LinearRegression fit = Form(LookupKind, 0, {1}, c.order);
    ASSERT_TRUE(fit.Fit(1, 6)) << c.order;
    for (size_t t = 0; t < c.a.size(); ++t) EXPECT_NEAR(fit.A[t], c.a[t], 1E-9) << c.order;
    for (size_t t = 0; t < c.stdError.size(); ++t)
      EXPECT_NEAR(fit.StdError[t], c.stdError[t], 1E-9) << c.order;
    if (c.rms >= 0) {
      EXPECT_NEAR(fit.RMS, c.rms, 1E-9) << c.order;
    }
    EXPECT_NEAR(fit.R2, c.r2, 1E-8) << c.order;
    EXPECT_NEAR(fit.Bias, 0, 1E-15) << c.order;
  }
}

TEST(LinearRegression, FittedEquationLeavesOutExcludedTerms) {
  MakeRegressionTable({"Y", "X"}, {kY, kX});
  LinearRegression fit = Form(LookupKind, 0, {1}, 2);
  // Exclude is indexed like A, so this drops the linear term and keeps a0 and a2. The dropped term
  // gets coefficient 0 but an unset standard error, which tells it from a term fitted as 0.
  fit.Exclude[1] = true;
  ASSERT_TRUE(fit.Fit(1, 6));
  EXPECT_EQ(fit.A[1], 0);
  EXPECT_EQ(fit.StdError[1], UnsetValue);
  EXPECT_NE(fit.StdError[2], UnsetValue);
  // Fit has replaced the symbols in Buffer by numbers. A linear term followed by a positive
  // quadratic one would leave "*X+" in the text.
  EXPECT_EQ(fit.Buffer.find("*X+"), std::string::npos);
  EXPECT_EQ(fit.Buffer.rfind("Y=", 0), 0u);
  EXPECT_NE(fit.Buffer.find("*X^2"), std::string::npos);

  // A negative coefficient brings its own sign; the others get "+".
  LinearRegression line = Form(LookupKind, 0, {1}, 1);
  ASSERT_TRUE(line.Fit(1, 6));
  EXPECT_EQ(line.Buffer, "Y=-2.00000000E-02+2.02000000E+00*X");
}

TEST(LinearRegression, EqualDependentValuesGiveR2OfZero) {
  // With all Y equal there is no variation to explain, and the usual R2 quotient would divide by
  // zero.
  MakeRegressionTable({"Y", "X"}, {{5, 5, 5, 5}, {1, 2, 3, 4}});
  LinearRegression fit = Form(LookupKind, 0, {1}, 1);
  ASSERT_TRUE(fit.Fit(1, 4));
  EXPECT_EQ(fit.R2, 0);
  EXPECT_NEAR(fit.A[0], 5, 1E-15);
}

TEST(LinearRegression, ErrorsAreShownAndNothingIsFitted) {
  MakeRegressionTable({"Y", "X", "Z"}, {kY, kX, {0, 0, 0, 0, 0, 0}});
  // Order 6 in one variable means six powers and the constant: seven coefficients for six points.
  LinearRegression seven = Form(LookupKind, 0, {1}, 6);
  EXPECT_FALSE(seven.Fit(1, 6));
  EXPECT_EQ(ErrorState, ErrTooFewDataPoints);
  EXPECT_EQ(GetMessageText(ErrorState), "You can not fit 7 coefficients to 6 data points.");

  // Column index 2 is Z, all zeros, so its coefficient cannot be determined.
  LinearRegression zeros = Form(LookupKind, 0, {2}, 1);
  EXPECT_FALSE(zeros.Fit(1, 6));
  EXPECT_EQ(ErrorState, ErrSingularity);

  // Fewer than three points, or a range outside the table: refused quietly.
  LinearRegression line = Form(LookupKind, 0, {1}, 1);
  test::CurrentFakeUI->alerts.clear();
  EXPECT_FALSE(line.Fit(1, 2));
  EXPECT_FALSE(line.Fit(0, 6));
  EXPECT_FALSE(line.Fit(1, 7));
  // ErrorState still held ErrSingularity after the fit of zeros and the test does not clear it, so
  // the calls in between must have reset it.
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(test::CurrentFakeUI->alerts.empty());

  // Data counts rows from 1 and theDataLink counts columns from 1. Index 1 in Chosen is therefore
  // column 2 in the message.
  TableWindows[LookupKind]->theDataLink(2)->Data[4] = UnsetValue;
  EXPECT_FALSE(line.Fit(1, 6));
  EXPECT_EQ(ErrorState, ErrMissingDataInRow);
  EXPECT_EQ(GetMessageText(ErrorState), "Missing data in row 4, column 2 ");
  EXPECT_EQ(test::CurrentFakeUI->alerts.back().text, "Missing data in row 4, column 2 ");
}

TEST(LinearRegression, ArraysPointsCountFromTheLowestIndex) {
  // Set before the table and the form are made, because the point numbers depend on it: six rows
  // become points 0 to 5, and Offset 1 leads from point 0 to row 1.
  MinArrayNumber = 0;
  MakeRegressionTable({"Y", "X"}, {kY, kX}, ArraysKind);
  LinearRegression fit = Form(ArraysKind, 0, {1}, 1);
  EXPECT_EQ(fit.HoldFirst, 0);
  EXPECT_EQ(fit.HoldLast, 5);
  EXPECT_EQ(fit.Offset, 1);
  ASSERT_TRUE(fit.Fit(0, 5));
  EXPECT_NEAR(fit.A[1], 2.02, 1E-12);
  EXPECT_EQ(fit.Value(0, 0), kY[0]);
}

TEST(LinearRegression, ParametricRangeOpensAtTheRunsButSpansTheTable) {
  const auto y = static_cast<SmallInt>(test::AddMainVariable("Y"));
  const auto x = static_cast<SmallInt>(test::AddMainVariable("X"));
  TableForm& table = test::MakeParametricTable(6, {y, x}, "Table 1");
  for (std::int32_t r = 1; r <= 6; ++r) {
    table.theDataLink(1)->Data[r] = kY[r - 1];
    table.theDataLink(2)->Data[r] = kX[r - 1];
  }
  FirstRun = 3;
  LastRun = 4;
  LinearRegression fit = Form(ParametricKind, 0, {1}, 1);
  // The runs only preset FirstPt and LastPt. Fit still takes any range within the six rows, and
  // refuses 0 and 7.
  EXPECT_EQ(fit.FirstPt, 3);
  EXPECT_EQ(fit.LastPt, 4);
  ASSERT_TRUE(fit.Fit(1, 6));
  EXPECT_NEAR(fit.A[1], 2.02, 1E-12);
  EXPECT_FALSE(fit.Fit(0, 6));
  EXPECT_FALSE(fit.Fit(1, 7));
}

}  // namespace
}  // namespace zol
