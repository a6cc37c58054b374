/*
 * Checks the calculator's font choice and its opening text. Numbers outside the known fonts and
 * sizes fall back to the value passed in.
 */
#include "windows/calculator/calculator_model.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(CalculatorModel, FontFollowsThePreferences) {
  struct Case {
    std::int32_t fontNo, sizeNo;
    const char* name;
    int size;
  };
  // Name and size fall back separately: font 7 is known while size 9 is not, so "System" comes
  // with the passed 11.
  const Case cases[] = {
      {1, 0, "Arial", 10},
      {3, 4, "Courier New", 14},
      {0, 1, "MS Sans Serif", 8},
      {4, 2, "MS Sans Serif", 10},
      {2, 3, "Times New Roman", 12},
      {5, 5, "Century SchoolBook", 18},
      {6, 6, "Bookman Old Style", 24},
      {7, 9, "System", 11},
      {12, -1, "Kept", 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalculatorFontName(c.fontNo, "Kept"), c.name) << c.fontNo;
    EXPECT_EQ(CalculatorFontSize(c.sizeNo, 11), c.size) << c.sizeNo;
  }
}

TEST(CalculatorModel, InstructionsOnTheFirstCalculatorOnly) {
  // StartLines remembers that it has run, so this must be its first call in the process.
  const std::vector<std::string> first = CalculatorModel::StartLines();
  ASSERT_EQ(first.size(), 7u);
  EXPECT_TRUE(first[0].starts_with("{This window evaluates simple one-line expressions."));
  EXPECT_EQ(first[6], "}");
  EXPECT_TRUE(CalculatorModel::StartLines().empty());
}

}  // namespace
}  // namespace zol
