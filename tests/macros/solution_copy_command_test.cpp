// "COPY SolutionWindow": the Solution window's main tab as text on the
// clipboard, as the window's Copy writes it.
#include <gtest/gtest.h>

#include "core/equations_text.h"
#include "core/settings.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

TEST(SolutionCopyCommand, CopiesTheMainTab) {
  FormatInfo.ShowLocal = false;
  test::TempFolder folder;
  EquationsText = "x = 3\r\ny = 4 [m]";
  test::FakeUI().clipboard.clear();
  test::RunMacroText(folder, "SOLVE\nCOPY SolutionWindow\n");
  EXPECT_EQ(0, ErrorState);
  ASSERT_FALSE(test::FakeUI().clipboard.empty());
  EXPECT_EQ("Variables in Main\r\nx=3 \r\ny=4 [m]\r\n", test::FakeUI().clipboard.back());
}

}  // namespace
}  // namespace zol
