// Replays every input of the units fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/units_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(UnitsFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("units_fuzz_corpus", fuzz::RunUnitsInput), 0);
}

}  // namespace
}  // namespace zol
