// Replays every input of the NASA species list's fuzz corpus under the
// normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/nasa_species_list_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(NasaSpeciesCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("nasa_species_list_fuzz_corpus", fuzz::RunNasaSpeciesListInput),
            0);
}

}  // namespace
}  // namespace zol
