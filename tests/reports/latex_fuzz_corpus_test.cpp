// Replays every input of the LaTeX passes' fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/latex_passes_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(LatexPassesCorpus, EveryInputRunsThroughWithinItsBound) {
  EXPECT_GT(test::ReplayFuzzCorpus("latex_fuzz_corpus", fuzz::RunLatexPassesInput), 0);
}

}  // namespace
}  // namespace zol
