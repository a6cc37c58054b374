// Replays every input of the lookup file fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/lookup_file_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(LookupFileFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("lookup_file_fuzz_corpus", fuzz::RunLookupFileInput), 0);
}

}  // namespace
}  // namespace zol
