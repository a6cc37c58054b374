// Replays every input of the drop-down entries fuzz corpus under the normal
// build.
#include <gtest/gtest.h>

#include "tests/fuzz/drop_down_entries_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(DropDownEntriesFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("drop_down_entries_fuzz_corpus", fuzz::RunDropDownEntriesInput),
            0);
}

}  // namespace
}  // namespace zol
