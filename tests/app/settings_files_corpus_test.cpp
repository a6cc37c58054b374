// Replays every input of the settings files' fuzz corpus under the normal
// build.
#include <gtest/gtest.h>

#include "tests/fuzz/settings_files_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(SettingsFilesCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("settings_files_fuzz_corpus", fuzz::RunSettingsFileInput), 0);
}

}  // namespace
}  // namespace zol
