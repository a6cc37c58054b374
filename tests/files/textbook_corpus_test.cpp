// Replays the textbook reader's fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/textbook_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(TextbookFuzzCorpus, EveryInputIsReadWithoutAFault) {
  EXPECT_GT(test::ReplayFuzzCorpus("textbook_fuzz_corpus", fuzz::RunTextbookInput), 0);
}

}  // namespace
}  // namespace zol
