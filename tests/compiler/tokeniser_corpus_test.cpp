// Replays every input of the tokeniser's fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/tokeniser_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(TokeniserCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("tokeniser_corpus", fuzz::RunTokeniserInput), 0);
}

}  // namespace
}  // namespace zol
