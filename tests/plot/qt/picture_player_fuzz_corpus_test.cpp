// The picture player fuzz target's corpus, replayed in every test run.
#include <gtest/gtest.h>

#include "tests/fuzz/qt/picture_player_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

TEST(PicturePlayerFuzzCorpus, EveryInputRunsThrough) {
  test::EnsureQtApplication();
  EXPECT_GT(test::ReplayFuzzCorpus("picture_player_fuzz_corpus", fuzz::RunPicturePlayerInput), 0);
}

}  // namespace
}  // namespace zol
