// Replays every input of the window placement file's fuzz corpus under the
// normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/window_geometry_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(WindowGeometryCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("window_geometry_fuzz_corpus", fuzz::RunWindowGeometryInput), 0);
}

}  // namespace
}  // namespace zol
