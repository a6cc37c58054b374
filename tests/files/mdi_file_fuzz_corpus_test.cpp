// Replays every input of the mdi file fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/mdi_file_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(MdiFileFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("mdi_file_fuzz_corpus", fuzz::RunMdiFileInput), 0);
}

}  // namespace
}  // namespace zol
