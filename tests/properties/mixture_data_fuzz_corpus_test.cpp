// Replays the fuzz corpora of the mixture file and the JANAF data file under
// the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/janaf_dlp_fuzz_driver.h"
#include "tests/fuzz/mix_file_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(MixFileFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("mix_file_fuzz_corpus", fuzz::RunMixFileInput), 0);
}

TEST(JanafDlpFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("janaf_dlp_fuzz_corpus", fuzz::RunJanafDlpInput), 0);
}

}  // namespace
}  // namespace zol
