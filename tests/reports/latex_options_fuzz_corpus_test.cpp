// Replays every input of the LaTeX options file's fuzz corpus under the
// normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/latex_options_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(LatexOptionsCorpus, EveryInputStaysWithinTheDialogsLimits) {
  EXPECT_GT(test::ReplayFuzzCorpus("latex_options_fuzz_corpus", fuzz::RunLatexOptionsInput), 0);
}

}  // namespace
}  // namespace zol
