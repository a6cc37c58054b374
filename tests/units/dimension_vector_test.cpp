/*
 * Checks the text form of a dimension vector, and that comparing two vectors ignores the angle but
 * not a length.
 */
#include "units/dimension_vector.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(DimensionVector, TextShowsRoundedPowersAboveAndBelowTheLine) {
  struct Case {
    DimensionVector dimensions;  // L M T D A C N $ I
    const char* text;
  };
  // Powers left out of a list are 0. Fractions are rounded for the text: 1.5 shows as 2, and 0.5
  // as 1, which is written without an exponent.
  const Case cases[] = {
      {{2, 1, -2}, "(L^2-M/T^2)"},
      {{0, 0, -1}, "(/T)"},
      {{}, "()"},
      {{2, 0, -2, -1}, "(L^2/T^2-D)"},
      {{1.5L}, "(L^2)"},
      {{0.5L}, "(L)"},
      {{0, -1}, "(/M)"},
      {{0, 0, 0, 0, 1, 0, 0, 0, 1}, "(A-I)"},
      {{-2, 0, 0, 0, 0, 2, -1, 1}, "(C^2-$/L^2-N)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, DimensionText(c.dimensions));
}

TEST(DimensionVector, ComparisonsSkipTheAngle) {
  DimensionVector angle{};
  angle[AngleDimension] = 1;
  EXPECT_TRUE(SameDimensions(angle, DimensionVector{}));
  DimensionVector length{1};
  EXPECT_FALSE(SameDimensions(length, DimensionVector{}));
}

}  // namespace
}  // namespace zol
