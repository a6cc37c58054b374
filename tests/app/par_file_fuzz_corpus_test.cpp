// Replays every input of the stored Parametric table fuzz corpus under the
// normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/par_file_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(ParFileFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("par_file_fuzz_corpus", fuzz::RunParFileInput), 0);
}

}  // namespace
}  // namespace zol
