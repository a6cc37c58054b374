// Replays every input of the table text fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/table_text_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(TableTextFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("table_text_fuzz_corpus", fuzz::RunTableTextInput), 0);
}

}  // namespace
}  // namespace zol
