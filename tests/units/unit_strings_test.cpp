/*
 * Checks how a unit text becomes one factor and a vector of dimension exponents, and which error a
 * malformed text leaves. ParseUnitString returns the factor, fills the vector and reports trouble
 * through the global ErrorState, which the tests clear before a parse whose error they check in
 * the loops. The fixture loads the shipped table that names are looked up in; the tests under
 * UnitTexts do without it.
 */
#include "units/unit_strings.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/messages.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

class UnitStrings : public ::testing::Test {
 protected:
  void SetUp() override { test::LoadShippedUnitsTable(); }
};

TEST_F(UnitStrings, TextsReadIntoFactorAndDimensions) {
  struct Case {
    const char* units;
    long double factor;
    DimensionVector dimensions;  // L M T D A C N $ I
  };
  // Names joined by hyphens after a slash all belong to the denominator, so kJ/kg-K equals
  // kJ/(kg-K). In (ft/s)/(ft3/lbm) the second group is inverted: 0.3048 / (0.3048^3 / 0.453592374)
  // leaves 0.453592374 / 0.3048^2, and L^1 over L^3 leaves L^-2. Literals such as "m\xC0" "2" are
  // split because the digit would otherwise be taken into the hex escape.
  const Case cases[] = {
      {"1/s", 1, {0, 0, -1}},
      {"/s", 1, {0, 0, -1}},
      {"s-1", 1, {0, 0, -1}},
      {"s^-1", 1, {0, 0, -1}},
      {"(ft/s)^2", 0.09290304L, {2, 0, -2}},
      {"m^(1/2)", 1, {0.5L}},
      {"kJ/(kg-K)", 1000, {2, 0, -2, -1}},
      {"kJ/kg-K", 1000, {2, 0, -2, -1}},
      {"kg*(m/s)", 1, {1, 1, -1}},
      {"mmH2O", 9.806614L, {-1, 1, -2}},
      {"in.H2O", 249.088L, {-1, 1, -2}},
      {"-", 1, {}},
      {"", 1, {}},
      {"(ft/s)/(ft3/lbm)", 0.453592374L / (0.3048L * 0.3048L), {-2, 1, -1}},
      {"W/m2-C", 1, {0, 1, -3, -1}},
      {"ft^3", 0.3048L * 0.3048L * 0.3048L, {3}},
      {"kJ\xB7kg", 1000, {2, 2, -2}},  // the middle dot separates names
      {"m\xC0"
       "2",
       1,
       {-2}},  // so does the internal minus
      {"m^(\xC0"
       "1/2)",
       1,
       {-0.5L}},  // a negative fraction exponent
      {"btu/lbm-r", 1055.056L / (0.453592374L * 0.55555556L), {2, 0, -2, -1}},
      {"{kg}m", 1, {1}},                        // format codes are dropped
      {"(ft/s)^2kg", 0.09290304L, {2, 1, -2}},  // text after a group exponent counts
      {"(ft/s)^(1/2)", 0.552087E0L, {0.5L, 0, -0.5L}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    ErrorState = 0;
    DimensionVector dimensions;
    const Extended factor = ParseUnitString(c.units, dimensions);
    EXPECT_EQ(0, ErrorState) << GetMessageText(ErrorState);
    // The tolerance is relative and wide enough for expected values given to six digits, such as
    // 0.552087. The exponents below must match exactly.
    EXPECT_NEAR(1, static_cast<double>(factor / c.factor), 1E-5);
    EXPECT_EQ(c.dimensions, dimensions);
  }
}

TEST_F(UnitStrings, ErrorsReturnOne) {
  struct Case {
    const char* units;
    int error;
    const char* message;
  };
  // Matching counts of parentheses are not enough: "m)(" has one of either kind and still fails. A
  // null message means that just the error number is checked.
  const Case cases[] = {
      {"(kJ/(kg-K))", 350, "Nested parentheses are not allowed in a unit specifier"},
      {"kJ/kg/K", 348, nullptr},
      {"2m", 349, "2m is not a recognized unit specifier."},
      {"ftt", 346,
       "FTT is not a recognized unit.  If you wish, you can add this unit definition to the "
       "Units file."},
      {"ftt-m-kgg", 346, nullptr},  // names the last unknown unit
      {"ft*x", 346, nullptr},
      {"(m", 351, nullptr},
      {"m)(", 351, nullptr},
      {"m^(1/2", 351, nullptr},
      {")m^(2", 1, nullptr},
      {"m^(a/2)", 3, nullptr},
      {"m^(1/0)", 3, nullptr},
      {"(m)^2(", 351, nullptr},
      {"m1.2.3", 376, "Illegal character . was encountered while evaluating m1.2.3."},
      {"ft99999", 349, nullptr},  // a power beyond the range of numbers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    ErrorState = 0;
    DimensionVector dimensions;
    EXPECT_EQ(1, ParseUnitString(c.units, dimensions));
    EXPECT_EQ(c.error, ErrorState);
    if (c.message) {
      EXPECT_EQ(c.message, GetMessageText(ErrorState));
    }
  }
  // The last case of the loop left its error behind.
  ErrorState = 0;
  DimensionVector dimensions;
  ParseUnitString("ftt-m-kgg", dimensions);
  // Both "ftt" and "kgg" are unknown, and the later one overwrites the argument.
  EXPECT_EQ("KGG", ErrorArgs[1]);
  EXPECT_EQ(182, ErrorHelpContext);
}

TEST(UnitTexts, AHyphenAloneNeedsNoTable) {
  DimensionVector dimensions;
  EXPECT_EQ(1, ParseUnitString("-", dimensions));
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(DimensionVector{}, dimensions);
}

// A star turns into a hyphen between two names, but stays at either end of the text and beside
// parentheses. Brackets come off as a pair, so a lone "[" is kept.
TEST(UnitTexts, StarsAndBrackets) {
  EXPECT_EQ("*kg-m*", StarsToHyphens("*kg*m*"));
  EXPECT_EQ("(kg)*(m)", StarsToHyphens("(kg)*(m)"));
  EXPECT_EQ("ft", StripUnitBrackets("[ft]"));
  EXPECT_EQ("[ft", StripUnitBrackets("[ft"));
}

}  // namespace
}  // namespace zol
