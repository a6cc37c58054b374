// Replays every input of the lookup-file and table-block fuzz corpora under
// the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/lookup_open_fuzz_driver.h"
#include "tests/fuzz/table_block_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(LookupOpenFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("lookup_open_fuzz_corpus", fuzz::RunLookupOpenInput), 0);
}

TEST(TableBlockFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("table_block_fuzz_corpus", fuzz::RunTableBlockInput), 0);
}

}  // namespace
}  // namespace zol
