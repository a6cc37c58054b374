// The packed display code of a Solution variable and its colour tables.
#include "core/solution_format_codes.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(SolutionFormatCodes, DigitsAndColours) {
  struct Case {
    int code;
    FormatCode digits;
    RgbColor fore, back;
  };
  const RgbColor black{0, 0, 0}, white{255, 255, 255};
  const Case cases[] = {
      {0, {0, 0, 0, 0}, black, white},                   // hidden, rectangular
      {1, {0, 0, 0, 1}, black, white},                   // normal
      {2132, {2, 1, 3, 2}, {0, 0, 255}, {0, 128, 128}},  // underline, polar radians
      {1204, {1, 2, 0, 4}, {255, 0, 0}, white},
      // Colour digits past the tables (a code above 9999 in a record).
      {10990, {10, 9, 9, 0}, {128, 0, 0}, {0, 0, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const FormatCode got = UnpackFormatCode(c.code);
    EXPECT_EQ(c.digits.ComplexStyle, got.ComplexStyle);
    EXPECT_EQ(c.digits.ForeColor, got.ForeColor);
    EXPECT_EQ(c.digits.BackColor, got.BackColor);
    EXPECT_EQ(c.digits.Highlight, got.Highlight);
    EXPECT_EQ(c.code, PackFormatCode(got));
    EXPECT_EQ(c.fore, SolutionForeColor(got.ForeColor));
    EXPECT_EQ(c.back, SolutionBackColor(got.BackColor));
  }
  EXPECT_EQ(1204, PackFormatCode(2, 0, 4, 1));
  EXPECT_EQ(black, SolutionForeColor(10));
  EXPECT_EQ(white, SolutionBackColor(10));
  EXPECT_EQ(black, SolutionForeColor(-1));
  EXPECT_EQ(white, SolutionBackColor(-1));
}

}  // namespace
}  // namespace zol
