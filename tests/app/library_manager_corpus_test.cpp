// Replays every input of the library manager list's fuzz corpus under the
// normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/library_manager_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(LibraryManagerCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("library_manager_fuzz_corpus", fuzz::RunLibraryManagerInput), 0);
}

}  // namespace
}  // namespace zol
