// The Solution window's Copy as text, for the main tab, a selection, a
// Module's call sections, a string variable and a Function's tab.
#include "windows/solution/solution_copy.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

TEST(SolutionCopy, TextOfTheShownTab) {
  FormatInfo.ShowLocal = false;
  struct Case {
    const char* model;
    const char* select;  // a variable selected first, or null
    const char* text;
  } cases[] = {
      {"x = 3\r\ny = 4 [m]\r\nz = x + y", nullptr,
       "Variables in Main\r\nx=3 \r\ny=4 [m]\r\nz=7 \r\n"},
      {"x = 3\r\ny = 4 [m]\r\nz = x + y", "y", "y=4 [m]\r\n"},
      {"s$ = 'abc'", nullptr, "Variables in Main\r\ns$='abc'\r\n"},
  };
  for (const Case& c : cases) {
    test::SolveText(c.model);
    ASSERT_EQ(0, ErrorState) << c.model;
    // Hidden variables are copied too.
    CurrentBlock = MainBlock;
    if (c.select != nullptr) MainBlock->Var(FindVariable(c.select))->Show = -1;
    EXPECT_EQ(c.text, SolutionClipboardText("Main", 0)) << c.model;
  }
}

TEST(SolutionCopy, ModuleCallsAndFunctionLocals) {
  FormatInfo.ShowLocal = true;
  test::SolveText(
      "Module Pump(a : b)\r\n  b = 2*a\r\nEnd\r\nFunction twice(a)\r\n  t = 2*a\r\n  twice = "
      "t\r\nEnd\r\n"
      "Call Pump(1 : p)\r\nCall Pump(2 : q)\r\nw = twice(5)");
  ASSERT_EQ(0, ErrorState);
  const std::string modules = SolutionClipboardText("Pump", 1);
  EXPECT_NE(std::string::npos, modules.find("Local variables in Pump\\1")) << modules;
  EXPECT_NE(std::string::npos, modules.find("\r\n\r\nLocal variables in Pump\\2")) << modules;
  EXPECT_NE(std::string::npos, modules.find("b=2 ")) << modules;
  EXPECT_NE(std::string::npos, modules.find("b=4 ")) << modules;
  const std::string locals = SolutionClipboardText("twice", 2);
  EXPECT_EQ(0u, locals.find("Local variables in FUNCTION twice\r\n")) << locals;
  EXPECT_NE(std::string::npos, locals.find("t=10\r\n")) << locals;
  // The macro command copies the main tab when no window shows one.
  EXPECT_FALSE(SolutionClipboardText("Main", 0).empty());
  FormatInfo.ShowLocal = false;
}

}  // namespace
}  // namespace zol
