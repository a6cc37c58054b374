// The Equations window's "Variable Info" and "Units List" items: the
// variable the selection names where the caret is, and how picked units go
// into the text.
#include "windows/equations/variable_at_caret.h"

#include <gtest/gtest.h>

#include "core/model.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

TEST(VariableAtCaret, MainProgramSubprogramAndRoutine) {
  const std::string text =
      "FUNCTION F(T)\r\nA = 2*T\r\nF = A\r\nEND\r\n"
      "SUBPROGRAM S(B : C)\r\nC = B + 1\r\nEND\r\n"
      "CALL S(2 : D)\r\nY = F(3) + D";
  test::SolveText(text);
  const auto at = [&](const std::string& piece) {
    return static_cast<std::int32_t>(text.find(piece));
  };
  const std::optional<CaretVariable> y = VariableAtCaret(" Y=", at("Y = F"));
  ASSERT_TRUE(y.has_value());
  EXPECT_EQ(MainBlock, y->Block);
  EXPECT_EQ("Y", y->Caption);
  const std::optional<CaretVariable> c = VariableAtCaret("C", at("C = B"));
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ("S", c->Block->Name);
  EXPECT_EQ("S: C", c->Caption);
  const std::optional<CaretVariable> a = VariableAtCaret("A", at("A = 2"));
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(nullptr, a->Block);
  ASSERT_NE(nullptr, a->Local);
  EXPECT_EQ("A", a->Local->Name);
  EXPECT_EQ("F: A", a->Caption);
  EXPECT_FALSE(VariableAtCaret("nothing", at("Y = F")).has_value());
  EXPECT_FALSE(VariableAtCaret("", 0).has_value());
}

TEST(VariableAtCaret, UnitsGoBareIntoArgumentLists) {
  const std::pair<const char*, const char*> cases[] = {
      {"x = 3 ", "[kPa]"}, {"convert( ", "kPa"},  {"f(a,", "kPa"},
      {"", "[kPa]"},       {"(       ", "[kPa]"},  // the parenthesis lies beyond six characters
  };
  for (const auto& [before, inserted] : cases)
    EXPECT_EQ(inserted, UnitsForText(before, "kPa")) << '"' << before << '"';
}

}  // namespace
}  // namespace zol
