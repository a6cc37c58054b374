// Replays every input of the macro fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/macro_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(MacroCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("macro_fuzz_corpus", fuzz::RunMacroInput), 0);
}

}  // namespace
}  // namespace zol
