// Replays every input of the ideal-gas file fuzz corpus under the normal
// build.
#include <gtest/gtest.h>

#include "tests/fuzz/idg_file_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(IdgFileFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("idg_file_fuzz_corpus", fuzz::RunIdgFileInput), 0);
}

}  // namespace
}  // namespace zol
