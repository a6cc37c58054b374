// Replays every input of the variable-information reader's fuzz corpus under
// the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/var_info_file_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(VarInfoFileFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("var_info_file_fuzz_corpus", fuzz::RunVarInfoFileInput), 0);
}

}  // namespace
}  // namespace zol
