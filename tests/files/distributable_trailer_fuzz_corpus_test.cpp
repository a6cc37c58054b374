// Replays every input of the distributable trailer fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/distributable_trailer_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(DistributableTrailerFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("distributable_trailer_fuzz_corpus",
                                   fuzz::RunDistributableTrailerInput),
            0);
}

}  // namespace
}  // namespace zol
