// Replays every input of the table paste fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/table_paste_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(TablePasteFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("table_paste_fuzz_corpus", fuzz::RunTablePasteInput), 0);
}

}  // namespace
}  // namespace zol
