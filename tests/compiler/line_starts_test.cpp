/*
 * Sets up a text of 40,000 short lines and checks how many line starts are recorded and where two
 * near the end lie.
 */
#include <gtest/gtest.h>

#include <string>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"

namespace zol {
namespace {

TEST(LineStarts, ASetUpRecordsEveryLineStartOfALongText) {
  std::string text;
  // Braces make each of these lines a comment, so the one equation stands on the last line.
  for (int n = 1; n < 40000; ++n) text += "{" + std::to_string(n) + "}\r\n";
  text += "x40000=40000";
  EquationsText = text;
  SetUpEquations(false, false);
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(LineStarts.size(), 40001u);
  // Line 40,000 (index 39,999) begins past the break that ends line 39,999.
  EXPECT_EQ(LineStarts[39998], static_cast<int>(text.rfind("\r\n")) + 2);
  EXPECT_EQ(text.substr(LineStarts[39998]), "x40000=40000");
  EXPECT_EQ(LineStarts[40000], static_cast<int>(text.size()) + 1);
}

}  // namespace
}  // namespace zol
