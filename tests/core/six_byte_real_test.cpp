/*
 * Checks the conversion between Extended and the six-byte real both ways, for exact values, a
 * rounded one and the ends of the range.
 */
#include "core/six_byte_real.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(SixByteReal, KnownValuesBothWays) {
  struct Case {
    Extended value;
    SixByteReal bytes;
  };
  // The first byte is the exponent plus 129, and the top bit of the last byte is the sign. 100 is
  // 1.5625 * 2^6, so the first byte is 129 + 6 = 0x87 and the last is 0.5625 * 128 = 0x48.
  const Case cases[] = {
      {1.0L, {0x81, 0, 0, 0, 0, 0}},      {-1.0L, {0x81, 0, 0, 0, 0, 0x80}},
      {100.0L, {0x87, 0, 0, 0, 0, 0x48}}, {3.0L, {0x82, 0, 0, 0, 0, 0x40}},
      {0.0L, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtendedToSixByteReal(c.value), c.bytes) << static_cast<double>(c.value);
    EXPECT_EQ(SixByteRealToExtended(c.bytes), c.value) << static_cast<double>(c.value);
  }
  // -999.9 has no exact six-byte form: the mantissa is rounded to nearest.
  const SixByteReal minus9999{0x8A, 0x9A, 0x99, 0x99, 0xF9, 0xF9};
  EXPECT_EQ(ExtendedToSixByteReal(-999.9L), minus9999);
  EXPECT_NEAR(static_cast<double>(SixByteRealToExtended(minus9999)), -999.9, 1E-9);
}

TEST(SixByteReal, EdgesOfTheRange) {
  EXPECT_EQ(SixByteRealToExtended({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0)
      << "a zero exponent byte reads as 0";
  EXPECT_EQ(ExtendedToSixByteReal(1E-60L), SixByteReal{}) << "below the range";
  const SixByteReal largest{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  // Too large a value stops at the largest one instead of wrapping.
  EXPECT_EQ(ExtendedToSixByteReal(1E60L), largest) << "above the range";
  // The rounding of the mantissa carries into the exponent.
  EXPECT_EQ(ExtendedToSixByteReal(2.0L - 1E-15L), (SixByteReal{0x82, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zol
