// Replays every input of the help viewer's fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/help_viewer_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(HelpViewerFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("help_viewer_fuzz_corpus", fuzz::RunHelpViewerInput), 0);
}

}  // namespace
}  // namespace zol
