#include "core/whole_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/number_text.h"

namespace zol {
namespace {

TEST(ReadWholeNumber, WholeNumbersReadAsTheCLibraryReadsThem) {
  // Up to 18 digits they are read here, exactly; 19 and more go through the
  // library's rounding.  The sign of a zero is kept.
  const char* texts[] = {"0",
                         "-0",
                         "+0",
                         "7",
                         "-42",
                         "+8001",
                         "000123",
                         "999999999999999999",
                         "-999999999999999999",
                         "9999999999999999999",
                         "18446744073709551617",
                         "123456789012345678901234567890"};
  for (const char* text : texts) {
    Extended value = 1;
    ASSERT_EQ(ScanDecimalNumber(text, value), 0) << text;
    const Extended expected = std::strtold(text, nullptr);
    EXPECT_EQ(value, expected) << text;
    EXPECT_EQ(std::signbit(value), std::signbit(expected)) << text;
  }
  // Any other text is left to the library.
  for (const char* text : {"", "-", "+", "1.5", "1e3", "12a", "--1", "9999999999999999999"}) {
    Extended value = 5;
    EXPECT_FALSE(ReadWholeNumber(text, value)) << text;
    EXPECT_EQ(value, 5) << text;
  }
}

}  // namespace
}  // namespace zol
