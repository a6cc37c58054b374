// Replays every input of the NASA species list's fuzz corpus under the
// normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/thermo_substance_names_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(NasaSpeciesCorpus, EveryInputRunsThrough) {
  EXPECT_GT(
      test::ReplayFuzzCorpus("thermo_substance_names_fuzz_corpus", fuzz::RunNasaSpeciesListInput),
      0);
}

}  // namespace
}  // namespace zol
