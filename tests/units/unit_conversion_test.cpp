#include "units/unit_conversion.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

TEST(UnitConversionTest, FactorsAndTheirText) {
  struct Case {
    const char* from;
    const char* to;
    double factor;
    const char* text;
  };
  const Case cases[] = {
      {"kJ", "J", 1000, "1000"},
      {"ft", "m", 0.3048, "0.3048"},
      {"[kJ/kg-K]", "Btu/lbm-R", 0.238845867, nullptr},
      {"'m^2'", "ft2", 10.76391041671, nullptr},
      {"C", "F", 1.8, "1.8"},  // a difference of temperatures, no offset
      {"deg", "-", 0.017453293, nullptr},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    Extended factor = 0;
    std::string text;
    UnitConversionFactor(c.from, c.to, factor, text);
    EXPECT_EQ(0, ErrorState) << c.from;
    EXPECT_NEAR(c.factor, static_cast<double>(factor), 1E-8) << c.from;
    if (c.text) {
      EXPECT_EQ(c.text, text) << c.from;
    }
  }
}

TEST(UnitConversionTest, UnknownUnitsAndMismatches) {
  Extended factor = 5;
  std::string text;
  UnitConversionFactor("ftt", "m", factor, text);
  EXPECT_EQ(346, ErrorState);
  EXPECT_EQ("FTT", ErrorArgs[1]);
  EXPECT_EQ(5, factor);

  ErrorState = 0;
  UnitConversionFactor("m", "s", factor, text);
  EXPECT_EQ(352, ErrorState);
  EXPECT_EQ(1, factor);

  // An exponent far beyond any unit's makes it unknown.
  ErrorState = 0;
  UnitConversionFactor("m2062812956", "m", factor, text);
  EXPECT_EQ(346, ErrorState);
  EXPECT_EQ("M2062812956", ErrorArgs[1]);

  // A pending error is left alone.
  factor = 5;
  UnitConversionFactor("kJ", "J", factor, text);
  EXPECT_EQ(5, factor);
}

}  // namespace
}  // namespace zol
