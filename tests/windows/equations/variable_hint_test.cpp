/*
 * Checks which name a selection yields and which hint that name gets at an offset into the
 * equations text. The same lines go through a check alone and then a full solve, because the hint
 * holds only units before a solve and the value afterwards.
 */
#include "windows/equations/variable_hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model_status.h"
#include "core/settings.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

TEST(VariableHint, TheSelectedName) {
  EXPECT_EQ(HintedName("(x)"), "x");
  EXPECT_EQ(HintedName(" x^2 = "), "x^2");
  EXPECT_EQ(HintedName(" + "), "");
  // Complex mode comes last because from here on even a plain "x" yields no name.
  FormatInfo.doComplex = true;
  EXPECT_EQ(HintedName("x"), "");
}

// A name is looked up where the position lies: the main program's variables
// there, a Function's parameters in the Function's text.
TEST(VariableHint, ThePlaceOfTheNameDecides) {
  const std::string text =
      test::JoinLines({"FUNCTION f(a)", "  f := 2*a", "END", "x = f(3)", "y = 7 [m]"});
  // Offsets are searched in the joined text, so a place such as "2*a" must first occur where the
  // case means it.
  const auto at = [&](const std::string& part) {
    return static_cast<std::int64_t>(text.find(part));
  };
  test::CheckLines({"FUNCTION f(a)", "  f := 2*a", "END", "x = f(3)", "y = 7 [m]"});
  ASSERT_FALSE(SolveSucceeded);
  EXPECT_EQ(VariableHintAt("y", at("y =")), "m") << "before a solve, the units";

  test::SolveText(text);
  ASSERT_TRUE(SolveSucceeded);
  struct Case {
    const char* name;
    const char* place;
    const char* hint;
  };
  // The name is matched without regard to case and echoed as typed. f(3) leaves a = 3 and x = 2*3
  // = 6, and a value without units keeps its trailing blank. Main names are not found inside the
  // Function, nor its parameter outside.
  for (const Case& c : std::vector<Case>{{"x", "x =", "x=6 "},
                                         {"Y", "y =", "Y=7 m"},
                                         {"a", "2*a", "a=3 "},
                                         {"a", "x =", ""},
                                         {"x", "2*a", ""},
                                         {"z", "x =", ""}})
    EXPECT_EQ(VariableHintAt(c.name, at(c.place)), c.hint) << c.name << " at " << c.place;
}

}  // namespace
}  // namespace zol
