// Replays every input of the rename scan's fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/var_rename_scan_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(VarRenameScanFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("var_rename_scan_fuzz_corpus", fuzz::RunVarRenameScanInput), 0);
}

}  // namespace
}  // namespace zol
