#include "solver/higher_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/function_table.h"
#include "core/messages.h"
#include "solver/evaluate_guarded.h"
#include "solver/evaluator.h"
#include "tests/solver/code_builder.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

// One row of tests/fixtures/higher_functions/reference_values.csv, its
// numbers kept as text too, so that the evaluator reads them as the compiler
// would.
struct ReferenceRow {
  int line = 0;
  std::string function;
  std::vector<std::string> args;
  Extended trueValue = 0;
  std::string formulaValue;  // empty where the file gives none
};

std::vector<std::string> SplitFields(const std::string& line, size_t count) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (fields.size() < count && std::getline(in, field, ',')) fields.push_back(field);
  return fields;
}

std::vector<ReferenceRow> ReadReferenceRows() {
  std::ifstream file(test::FixturePath("higher_functions/reference_values.csv"));
  std::vector<ReferenceRow> rows;
  std::string line;
  std::getline(file, line);  // the header
  for (int number = 2; std::getline(file, line); ++number) {
    // function, arg1 .. arg4, true_value, formula_value (the formula's name,
    // which may hold commas, is not needed).
    const std::vector<std::string> f = SplitFields(line, 7);
    if (f.size() < 6) continue;
    ReferenceRow row;
    row.line = number;
    row.function = f[0];
    for (int k = 1; k <= 4; ++k) {
      if (!f[k].empty()) row.args.push_back(f[k]);
    }
    row.trueValue = std::strtold(f[5].c_str(), nullptr);
    if (f.size() > 6) row.formulaValue = f[6];
    rows.push_back(row);
  }
  return rows;
}

Extended Number(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

// The error bound A&S states for each polynomial, by "formula part".
std::map<std::string, Extended> ReadPolynomialBounds() {
  std::ifstream file(std::string(ZOL_SOURCE_DIR) + "/data/gamma_bessel/bessel_formulas.csv");
  std::map<std::string, Extended> bounds;
  std::string line;
  std::getline(file, line);
  while (std::getline(file, line)) {
    const std::vector<std::string> f = SplitFields(line, 6);
    if (f.size() == 6) bounds[f[0] + " " + f[1]] = Number(f[5]);
  }
  return bounds;
}

// The bound on the function's value that follows from the bounds on the
// polynomials it is assembled from (the modulus f is below 0.8).
Extended BesselBound(const std::string& name, Extended x, std::map<std::string, Extended>& b) {
  const Extended ax = std::fabs(x), root = std::sqrt(ax);
  const Extended twoOverPi = 2 / EquationPi, logHalf = std::log(ax / 2);
  const Extended j0 = b["9.4.1 J0(x)"], j1 = ax * b["9.4.4 J1(x)/x"];
  const Extended i0 = b["9.8.1 I0(x)"], i1 = ax * b["9.8.3 I1(x)/x"];
  // Above x = 3: f cos(theta) / sqrt(x) and f sin(theta) / sqrt(x).
  const Extended wave0 = (b["9.4.3 f0"] + 0.8L * b["9.4.3 theta0 - x"]) / root;
  const Extended wave1 = (b["9.4.6 f1"] + 0.8L * b["9.4.6 theta1 - x"]) / root;
  const Extended y0 = b["9.4.2 Y0(x) - (2/pi)*ln(x/2)*J0(x)"] + std::fabs(twoOverPi * logHalf) * j0;
  const Extended y1 =
      (b["9.4.5 x*Y1(x) - (2/pi)*x*ln(x/2)*J1(x)"] + std::fabs(twoOverPi * x * logHalf) * j1) / x;
  const Extended k0 = b["9.8.5 K0(x) + ln(x/2)*I0(x)"] + std::fabs(logHalf) * i0;
  const Extended k1 = (b["9.8.7 x*K1(x) - x*ln(x/2)*I1(x)"] + std::fabs(x * logHalf) * i1) / x;
  const Extended grows = std::exp(x) / root, decays = std::exp(-x) / root;
  const std::map<std::string, Extended> bound = {
      {"BESSEL_J0", x <= 3 ? j0 : wave0},
      {"BESSEL_Y0", x <= 3 ? y0 : wave0},
      {"BESSEL_J1", x <= 3 ? j1 : wave1},
      {"BESSEL_Y1", x <= 3 ? y1 : wave1},
      {"BESSEL_I0", x <= 3.75L ? i0 : b["9.8.2 sqrt(x)*exp(-x)*I0(x)"] * grows},
      {"BESSEL_I1", x <= 3.75L ? i1 : b["9.8.4 sqrt(x)*exp(-x)*I1(x)"] * grows},
      {"BESSEL_K0", x <= 2 ? k0 : b["9.8.6 sqrt(x)*exp(x)*K0(x)"] * decays},
      {"BESSEL_K1", x <= 2 ? k1 : b["9.8.8 sqrt(x)*exp(x)*K1(x)"] * decays},
  };
  return bound.at(name);
}

// The built-in's call as compiled: sub-code, arguments, code.
const std::map<std::string, std::string> kCalls = {
    {"GAMMA", "15 %1 #247"},        {"ERF", "8 %1 #247"},         {"ERFC", "9 %1 #247"},
    {"CHI_SQUARE", "7 %1 %2 #249"}, {"BESSEL_I0", "1 %1 #200"},   {"BESSEL_I1", "2 %1 #200"},
    {"BESSEL_J0", "3 %1 #200"},     {"BESSEL_J1", "4 %1 #200"},   {"BESSEL_K0", "5 %1 #200"},
    {"BESSEL_K1", "6 %1 #200"},     {"BESSEL_Y0", "7 %1 #200"},   {"BESSEL_Y1", "8 %1 #200"},
    {"BESSELJ", "11 %1 %2 #249"},   {"BESSELY", "12 %1 %2 #249"}, {"BESSELI", "13 %1 %2 #249"},
    {"BESSELK", "14 %1 %2 #249"},
};

std::string CallCode(const std::string& pattern, const std::vector<std::string>& args) {
  std::string code = pattern;
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string mark = "%" + std::to_string(k + 1);
    code.replace(code.find(mark), mark.size(), args[k]);
  }
  return code;
}

// The value of a row: through the evaluator for the built-ins, else the routine.
Extended ValueOf(const ReferenceRow& row, test::CodeBuilder& code) {
  const auto call = kCalls.find(row.function);
  if (call != kCalls.end()) {
    ErrorState = 0;
    const Extended value = EvaluateEquation(&code.Equation(CallCode(call->second, row.args)), 0);
    EXPECT_EQ(0, ErrorState);
    return value;
  }
  const Extended x = Number(row.args[0]);
  if (row.function == "PROBABILITY") {
    return NormalProbability(x, Number(row.args[1]), Number(row.args[2]), Number(row.args[3]));
  }
  const BesselGammaValues g = BesselGammaTerms(x).value();
  if (row.function == "Gamma1") return g.Gamma1;
  if (row.function == "Gamma2") return g.Gamma2;
  if (row.function == "1/Gamma(1+x)") return g.ReciprocalGammaPlus;
  return g.ReciprocalGammaMinus;
}

// A negative order reflects with the 12-digit pi: the angle nu pi moves by
// nu (EquationPi - pi), and the result by that times the partner function
// (the derivative of the reflection formula in the angle).
Extended ReflectionAllowance(const ReferenceRow& row, const std::vector<ReferenceRow>& rows) {
  const Extended nu = Number(row.args[0]);
  if (nu >= 0 || row.function == "BESSELK") return 0;
  const std::string partner = row.function == "BESSELJ"   ? "BESSELY"
                              : row.function == "BESSELY" ? "BESSELJ"
                                                          : "BESSELK";
  for (const ReferenceRow& other : rows) {
    if (other.function == partner && other.args == row.args) {
      return -nu * (EquationPi - 3.14159265358979323846L) * std::fabs(other.trueValue);
    }
  }
  ADD_FAILURE() << "no " << partner << " row beside line " << row.line;
  return 0;
}

::testing::AssertionResult Within(Extended value, Extended wanted, Extended allowed) {
  if (std::fabs(value - wanted) <= allowed) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out.precision(21);
  out << "got " << value << ", expected " << wanted << " within " << allowed;
  return ::testing::AssertionFailure() << out.str();
}

// Every reference row, against the true value or the value of the formula
// the routine follows, with the tolerance of its function.
TEST(SpecialFunctions, ReferenceValues) {
  std::map<std::string, Extended> bounds = ReadPolynomialBounds();
  ASSERT_EQ(16u, bounds.size());
  const std::vector<ReferenceRow> rows = ReadReferenceRows();
  ASSERT_EQ(194u, rows.size());
  test::CodeBuilder code;
  for (const ReferenceRow& row : rows) {
    SCOPED_TRACE("reference_values.csv line " + std::to_string(row.line) + ": " + row.function);
    const Extended value = ValueOf(row, code);
    const Extended exact = row.trueValue, formula = Number(row.formulaValue);
    const std::string& f = row.function;
    if (f == "GAMMA") {
      EXPECT_TRUE(Within(value, exact, 1E-16L * std::fabs(exact)));
    } else if (f == "ERF" || f == "ERFC") {
      const bool series = std::fabs(Number(row.args[0])) <= 4;
      EXPECT_TRUE(Within(value, formula, series ? 1E-12L : 1E-13L * std::fabs(formula)));
    } else if (f == "CHI_SQUARE") {
      EXPECT_TRUE(Within(value, exact, 1E-15L * std::fabs(exact)));
    } else if (f == "PROBABILITY") {
      EXPECT_TRUE(Within(value, exact, 1E-12L));
    } else if (f.rfind("BESSEL_", 0) == 0) {
      EXPECT_TRUE(Within(value, formula, std::fmax(1E-12L * std::fabs(formula), 1E-13L)));
      EXPECT_TRUE(Within(value, exact, BesselBound(f, Number(row.args[0]), bounds)));
    } else if (f.rfind("BESSEL", 0) == 0) {
      const Extended allowed = std::fmax(1E-12L * std::fabs(exact), 1E-14L);
      EXPECT_TRUE(Within(value, exact, allowed + ReflectionAllowance(row, rows)));
    } else {
      EXPECT_TRUE(Within(value, formula, 1E-15L * std::fabs(formula)));
    }
  }
}

TEST(SpecialFunctions, EdgeCases) {
  EXPECT_EQ(1, Gamma(1));
  EXPECT_EQ(0, Gamma(-2000.5L));  // below the smallest number
  EXPECT_EQ(0, ErrorFunction(0));
  EXPECT_EQ(-(1 - ComplementaryErrorFunction(5)), ErrorFunction(-5));
  EXPECT_TRUE(Within(ComplementaryErrorFunction(-5), 1.9999999999984625402L, 1E-15L));
  EXPECT_EQ(0, ComplementaryErrorFunction(200));  // e^(-x^2) is below every number
  for (Extended k : {1, 3, 10}) EXPECT_EQ(0, ChiSquareProbability(k, 0));
  // Far beyond the mean the probability is 1, far below it 0; near the mean of
  // many degrees of freedom it is about one half (mpmath: 0.5026596211...).
  EXPECT_EQ(1, ChiSquareProbability(10, 30000));
  EXPECT_EQ(0, ChiSquareProbability(5000, 1E-10L));
  // (Its logarithms of about 20000 cost some digits.)
  EXPECT_TRUE(Within(ChiSquareProbability(5000, 5000), 0.50265962110765487805L, 1E-13L));

  EXPECT_EQ(BesselJ0(2), BesselJ0(-2));
  EXPECT_EQ(0, BesselK0(20000));
  BesselIKValues ik;
  ASSERT_TRUE(BesselIK(1, 20000, ik));  // K below every number, I beyond
  EXPECT_EQ(0, ik.K);
  EXPECT_TRUE(std::isinf(ik.I));
  for (Extended x : {0.5L, 1.9L, 2.1L, 7.0L, 25.0L}) {
    BesselJYValues v;
    ASSERT_TRUE(BesselJY(0.5L, x, v));
    const Extended pi = 3.14159265358979323846L;
    EXPECT_TRUE(Within(v.J, std::sqrt(2 / (pi * x)) * std::sin(x), 1E-12L));
  }

  // An argument that is not a number (an invalid operation's, whose fault is
  // raised) passes through rather than looping or counting terms.
  EXPECT_TRUE(std::isnan(ChiSquareProbability(1, NAN)));
  EXPECT_TRUE(std::isnan(ErrorFunction(NAN)));

  EXPECT_EQ(InfinityValue, Tangent(1.570796326795L));
  EXPECT_TRUE(std::isfinite(Tangent(1.5707963267949L)));
  EXPECT_EQ(1.570796326795L, ArcSine(1.2L));
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(EquationPi, ArcCosine(-1));
}

// Large orders and arguments, where I and K lie far out but within the
// numbers: the recurrences run as many orders as the order needs, and beyond
// e^x's range K and I keep their exponential factors apart (mpmath, 25 digits).
TEST(SpecialFunctions, FractionalOrdersFarOut) {
  struct Case {
    Extended nu, x, i, k;
  };
  const Case cases[] = {
      {1, 9300, 3.591970646538720345E+4036L, 1.496767260025270597E-4041L},
      {10001, 5000, 7.592637652657654797E-1418L, 5.889624147832340483E+1412L},
      {10500, 10000, 2.631013504510594494E+2116L, 1.310626439041761096E-2121L},
      {5000, 11400, 3.450354736584068107E+4479L, 1.164116520770430799E-4484L},
      {5000, 11500, 8.433678608893332288E+4526L, 4.727784042525180819E-4532L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "nu " << static_cast<double>(c.nu) << ", x " << static_cast<double>(c.x));
    BesselIKValues v;
    ASSERT_TRUE(BesselIK(c.nu, c.x, v));
    EXPECT_TRUE(Within(v.I, c.i, 1E-12L * c.i));
    EXPECT_TRUE(Within(v.K, c.k, 1E-12L * c.k));
  }
}

// Order 0 of the fractional-order built-ins is the integer-order routine.
TEST(SpecialFunctions, OrderZeroUsesTheIntegerOrderRoutines) {
  test::CodeBuilder code;
  EXPECT_EQ(BesselJ0(2.5L), EvaluateEquation(&code.Equation("11 0 2.5 #249"), 0));
  EXPECT_EQ(BesselY0(2.5L), EvaluateEquation(&code.Equation("12 0 2.5 #249"), 0));
  EXPECT_EQ(BesselI0(2.5L), EvaluateEquation(&code.Equation("13 0 2.5 #249"), 0));
  EXPECT_EQ(BesselK0(2.5L), EvaluateEquation(&code.Equation("14 0 2.5 #249"), 0));
}

TEST(SpecialFunctions, Errors) {
  struct Case {
    const char* code;
    bool complex;
    int error;
    int help;
    const char* message;  // checked when not empty
  };
  const Case cases[] = {
      {"15 0 #247", false, 318, 0, ""},  // GAMMA_ at its poles
      {"15 3 neg #247", false, 318, 0, ""},
      {"15 1E30 #247", false, 319, 0, ""},
      {"3 4 neg #200", false, 226, 94,
       "The argument to the Bessel_J0 function is out of the allowable range."},
      {"4 3.5 neg #200", false, 226, 95, ""},
      {"7 1 neg #200", false, 226, 98, ""},
      {"8 0 #200", false, 226, 99, ""},
      {"1 4 neg #200", false, 226, 92, ""},
      {"6 0 #200", false, 226, 97, ""},
      {"2 10001 #200", false, 323, 0, ""},  // e^x of BESSEL_I1
      {"1 10001 #200", false, 318, 0, ""},  // BESSEL_I0 divides by e^-x = 0
      {"9 1 #200", false, 9, 0, ""},        // no such sub-code
      {"3 1 #200", true, 261, 0, "Bessel functions are  not implemented for complex numbers."},
      {"11 1 0 #249", false, 741, 0,
       "The Bessel function can not be evaluated with arguments that were provided (1, 0)."},
      {"13 1.3 neg 0 #249", false, 741, 0,
       "The Bessel function can not be evaluated with arguments that were provided (-1.3, 0)."},
      {"11 1 20000 #249", false, 741, 0, ""},  // the first fraction needs too many steps
      {"11 1 neg 20000 #249", false, 741, 0,
       "The Bessel function can not be evaluated with arguments that were provided (-1, 20000)."},
      {"13 1 20000 #249", false, 319, 0, ""},  // I beyond the largest number
      {"14 3E9 1 #249", false, 741, 0, ""},    // more orders than a recurrence counts
      {"7 1 0 #249", false, 226, 0,
       "The argument to the CHI_SQUARE function is out of the allowable range."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    test::CodeBuilder code;
    MainBlock->doComplex = c.complex;
    ErrorState = 0;
    ErrorHelpContext = 0;
    const Extended value = EvaluateGuarded(&code.Equation(c.code));
    EXPECT_EQ(c.error, ErrorState);
    EXPECT_EQ(c.help, ErrorHelpContext);
    if (*c.message) {
      EXPECT_EQ(c.message, GetMessageText(c.error));
    }
    if (c.complex) {
      EXPECT_EQ(-999, value);
    }
  }
  // K below every number is 0, with no fault from I beside it.
  ErrorState = 0;
  {
    test::CodeBuilder code;
    EXPECT_EQ(0, EvaluateGuarded(&code.Equation("14 1 20000 #249")));
    EXPECT_EQ(0, ErrorState);
  }
  // The routines' own neutral values.
  ErrorState = 0;
  EXPECT_EQ(-1, BesselJ0(-4));
  ErrorState = 0;
  BesselIKValues v;
  EXPECT_FALSE(BesselIK(1, 0, v));
  EXPECT_EQ(-999, v.I);
  EXPECT_EQ(-999, v.K);
}

}  // namespace
}  // namespace zol
