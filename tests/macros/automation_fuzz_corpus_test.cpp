// Replays the corpora of the macro parser, automation request and table cell
// fuzz targets under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/automation_request_fuzz_driver.h"
#include "tests/fuzz/macro_parsers_fuzz_driver.h"
#include "tests/fuzz/table_cell_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(MacroParserCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("macro_parsers_fuzz_corpus", fuzz::RunMacroParserInput), 0);
}

TEST(AutomationRequestCorpus, EveryInputRunsThrough) {
  EXPECT_GT(
      test::ReplayFuzzCorpus("automation_request_fuzz_corpus", fuzz::RunAutomationRequestInput), 0);
}

TEST(TableCellCorpus, NoInputWritesOutsideItsTable) {
  EXPECT_GT(test::ReplayFuzzCorpus("table_cell_fuzz_corpus", fuzz::RunTableCellInput), 0);
}

}  // namespace
}  // namespace zol
