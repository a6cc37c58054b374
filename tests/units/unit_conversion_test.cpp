/*
 * Checks the factor between two unit texts, its printed form and the errors a failed conversion
 * leaves behind. The fixture loads the shipped units table before a test, and Convert runs one
 * conversion from a cleared ErrorState and hands back the factor with its text. Part of the
 * outcome lives in globals: ErrorState, ErrorArgs and ErrorHelpContext describe a failure, and
 * UnitSearchBackward carries the direction of the name search from one conversion to the next. The
 * order of calls in the direction test therefore matters.
 */
#include "units/unit_conversion.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "tests/support/units_table.h"
#include "units/unit_lookup.h"
#include "units/unit_strings.h"

namespace zol {
namespace {

class UnitConversion : public ::testing::Test {
 protected:
  void SetUp() override { test::LoadShippedUnitsTable(); }

  // The factor from one unit text to another, and its text.
  std::pair<Extended, std::string> Convert(const std::string& from, const std::string& to) {
    // A pending error makes the conversion do nothing, so it is cleared first. The starting values
    // -5 and "untouched" let a test see whether the outputs were written.
    ErrorState = 0;
    Extended factor = -5;
    std::string text = "untouched";
    UnitConversionFactor(from, to, factor, text);
    return {factor, text};
  }
};

TEST_F(UnitConversion, FactorsAndTheirTexts) {
  struct Case {
    const char* from;
    const char* to;
    long double factor;
    const char* text;
  };
  // The texts hold at most nine significant digits. For kJ/kg-K to Btu/lbm-R, 0.453592374 *
  // 0.55555556 is about 0.251996, 1055.056 divided by that is about 4186.8, and 1000 / 4186.8
  // gives 0.238845867.
  const Case cases[] = {
      {"ft", "m", 0.3048L, "0.3048"},
      {"m", "ft", 1 / 0.3048L, "3.2808399"},
      {"ft^2", "m^2", 0.09290304L, "0.09290304"},
      {"kJ/kg-K", "Btu/lbm-R", 1000 / (1055.056L / (0.453592374L * 0.55555556L)), "0.238845867"},
      {"C", "F", 1 / 0.55555556L, "1.79999999"},  // a difference, never an offset
      {"deg", "-", 0.017453293L, "0.017453293"},  // angles are not compared
      {"-", "deg", 1 / 0.017453293L, "57.2957779"},
      {"m", "Angstrom", 1E10L, "1E10"},
      {"in", "km", 2.54E-5L, "2.54E-05"},
      {"kJ", "J", 1000, "1000"},
      {"[ft]", "[m]", 0.3048L, "0.3048"},
      {"'ft'", "'m'", 0.3048L, "0.3048"},
      {"kg*m/s^2", "N", 1, "1"},
      {"g/gmol", "kg/kmol", 1, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const auto [factor, text] = Convert(c.from, c.to);
    EXPECT_EQ(0, ErrorState) << GetMessageText(ErrorState);
    // Comparing the ratio with 1 makes the tolerance relative, so it suits 2.54E-5 as well as
    // 1E10.
    EXPECT_NEAR(1, static_cast<double>(factor / c.factor), 1E-15);
    EXPECT_EQ(c.text, text);
  }
}

TEST_F(UnitConversion, FailuresSayWhy) {
  auto [factor, text] = Convert("'ft", "m");
  EXPECT_EQ(343, ErrorState);
  EXPECT_EQ(-5, factor);  // left alone
  EXPECT_EQ("untouched", text);

  std::tie(factor, text) = Convert("ftt", "m");
  EXPECT_EQ(346, ErrorState);
  // The unknown name is reported in upper case, not as it was typed.
  EXPECT_EQ("FTT", ErrorArgs[1]);
  EXPECT_EQ(-5, factor);

  // A mismatch of dimensions does write the outputs, factor 1 and text "1", while the two failures
  // above leave them as they were.
  std::tie(factor, text) = Convert("m", "kg");
  EXPECT_EQ(352, ErrorState);
  EXPECT_EQ("Inconsistent units. m has dimensions of (L) and kg has dimensions of (M).",
            GetMessageText(ErrorState));
  EXPECT_EQ(181, ErrorHelpContext);
  EXPECT_EQ(1, factor);
  EXPECT_EQ("1", text);

  std::tie(factor, text) = Convert("kJ\xC0kg", "m");  // the internal minus shows as "-"
  EXPECT_EQ(
      "Inconsistent units. kJ-kg has dimensions of (L^2-M^2/T^2) and m has dimensions "
      "of (L).",
      GetMessageText(ErrorState));

  // A pending error: nothing is done.
  ErrorState = 7;
  // The marker value is set again, and the function is called directly because Convert would clear
  // the pending error.
  factor = -5;
  UnitConversionFactor("kJ", "J", factor, text);
  EXPECT_EQ(7, ErrorState);
  EXPECT_EQ(-5, factor);
}

// The US liquid measures are defined from one another: 1 gal = 4 quart =
// 8 pint = 128 fluid ounces, exactly.
TEST_F(UnitConversion, UsLiquidVolumesAreExactMultiples) {
  const struct {
    const char* from;
    const char* to;
    long double factor;
  } cases[] = {{"gal", "quart", 4}, {"gal", "pint", 8},   {"gal", "oz", 128},
               {"gal", "ozv", 128}, {"quart", "pint", 2}, {"pint", "oz", 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_NEAR(static_cast<double>(Convert(c.from, c.to).first - c.factor), 0, 1E-12);
  }
}

TEST_F(UnitConversion, TheSearchDirectionTellsNamesDefinedTwiceApart) {
  auto [factor, text] = Convert("oz", "ml");
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ("29.5735296", text);
  EXPECT_TRUE(UnitSearchBackward);

  // Later readings take the fluid ounce; "g" stays the gram.
  DimensionVector dimensions;
  ParseUnitString("oz", dimensions);
  EXPECT_EQ((DimensionVector{3}), dimensions);
  EXPECT_NEAR(1, static_cast<double>(ParseUnitString("g/gmol", dimensions)), 1E-18);
  EXPECT_EQ((DimensionVector{0, 1, 0, 0, 0, 0, -1}), dimensions);
  // The search is still backward here, and "ton" must come out as a power to match kW.
  EXPECT_EQ("3.516852", Convert("ton", "kW").second);
  EXPECT_EQ((std::pair<Extended, std::string>{1, "1"}), Convert("G", "g"));

  // A conversion that fails in every direction leaves the direction alone,
  // and its message reads the units in that direction.
  Convert("m", "kg");
  EXPECT_TRUE(UnitSearchBackward);
  UnitSearchBackward = false;
  Convert("m", "kg");
  EXPECT_FALSE(UnitSearchBackward);
  Convert("oz", "m");
  // Searched forward, "oz" is a mass; searched backward, it is a volume. Neither fits a length, so
  // the message shows which reading was used.
  EXPECT_EQ("Inconsistent units. oz has dimensions of (M) and m has dimensions of (L).",
            GetMessageText(ErrorState));
  UnitSearchBackward = true;
  Convert("oz", "m");
  EXPECT_EQ("Inconsistent units. oz has dimensions of (L^3) and m has dimensions of (L).",
            GetMessageText(ErrorState));
  // Set forward again so that the next conversion has to turn the direction itself.
  UnitSearchBackward = false;

  // Resetting the model clears it.
  Convert("oz", "ml");
  EXPECT_TRUE(UnitSearchBackward);
  RunModelResetHooks();
  EXPECT_FALSE(UnitSearchBackward);
}

// Size alone does not choose the form: 1E6 stays "1000000", while 1234567, also seven digits long,
// becomes "1.23457E06" with six significant digits.
TEST(ConversionFactorText, NineDigitsOrTheFloatingForm) {
  const std::pair<long double, const char*> cases[] = {
      {0.3048L, "0.3048"}, {1000, "1000"},          {1E10L, "1E10"},   {2.54E-5L, "2.54E-05"},
      {1E6L, "1000000"},   {1234567, "1.23457E06"}, {0.001L, "0.001"}, {-0.5L, "-0.5"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(text, FormatConversionFactor(value)) << text;
}

}  // namespace
}  // namespace zol
