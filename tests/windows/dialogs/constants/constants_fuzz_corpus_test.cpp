// Replays every input of the constants fuzz corpus under the normal build:
// the constants readers and the checks of the Add New Constant dialog.
#include <gtest/gtest.h>

#include "tests/fuzz/constants_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(ConstantsFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("constants_fuzz_corpus", fuzz::RunConstantsFileInput), 0);
}

}  // namespace
}  // namespace zol
