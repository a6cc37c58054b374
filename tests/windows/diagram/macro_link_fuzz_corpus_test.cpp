// The fuzz target's corpus of macro link texts, replayed in every test run.
#include <gtest/gtest.h>

#include "tests/fuzz/macro_link_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(MacroLinkFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("macro_link_fuzz_corpus", fuzz::RunMacroLinkInput), 0);
}

}  // namespace
}  // namespace zol
