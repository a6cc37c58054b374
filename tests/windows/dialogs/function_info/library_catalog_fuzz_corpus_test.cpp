// Replays every input of the library catalog readers' fuzz corpus under the
// normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/library_catalog_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(LibraryCatalogFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("library_catalog_fuzz_corpus", fuzz::RunLibraryCatalogInput), 0);
}

}  // namespace
}  // namespace zol
