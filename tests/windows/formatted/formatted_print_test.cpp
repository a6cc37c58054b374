// The formatted view printed on the print job's pages.
#include "windows/formatted/formatted_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/model.h"
#include "tests/support/recording_print_page.h"
#include "tests/support/solve_text.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

// Prints a routine, a module, a comment and 120 equations, enough lines to need a second sheet,
// and then reads the recorded sheets.
TEST(FormattedPrint, TheViewRunsOverPagesWithItsHeadersAndComments) {
  test::LoadShippedUnitsTable();
  std::vector<std::string> lines = {"PROCEDURE p(a : b)", "b := 2*a",      "END",
                                    "MODULE m(c : d)",    "d = 3*c",       "END",
                                    "\"a printed note\"", "CALL p(1 : u)", "CALL m(2 : w)"};
  for (int k = 1; k <= 120; ++k)
    lines.push_back("x" + std::to_string(k) + " = " + std::to_string(k) + "*u");
  test::CheckLines(lines);
  ASSERT_EQ(ErrorState, 0);
  test::RecordedPrint record;
  // The print job takes ownership of the target, while the record stays with the test and can
  // still be read after printing has finished.
  ASSERT_TRUE(InitPrinter(std::make_unique<test::RecordingPrintTarget>(record), "m.txt", 1));
  PrintFormattedView();
  // The page height is taken while the job is still open.
  const int pageHeight = PrintPageHeight;
  FinishPrinting();
  ASSERT_GE(record.Sheets.size(), 2u);
  std::string all;
  for (size_t sheet = 0; sheet < record.Sheets.size(); ++sheet)
    for (const std::string& text : record.Texts(sheet)) all += text + " ";
  // One word stands for each part of the view; "x120" shows that the last equation was reached.
  for (const char* word : {"Procedure", "MODULE", "printed", "x120"})
    EXPECT_NE(all.find(word), std::string::npos) << word;
  // Every text lies on its page.
  for (const auto& sheet : record.Sheets)
    for (const test::PrintedItem& item : sheet) {
      // Only texts are held to the page height; other recorded items are passed over.
      if (item.What == test::PrintedItem::Kind::Text) {
        EXPECT_LT(item.Y, pageHeight);
      }
    }
}

}  // namespace
}  // namespace zol
