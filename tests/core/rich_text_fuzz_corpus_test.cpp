// Replays every input of the rich-text fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/rich_text_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(RichTextFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("rich_text_fuzz_corpus", fuzz::RunRichTextInput), 0);
}

}  // namespace
}  // namespace zol
