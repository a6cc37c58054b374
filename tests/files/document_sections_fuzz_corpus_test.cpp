// Replays every input of the model document sections' fuzz corpus under the
// normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/document_sections_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(DocumentSectionsFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("document_sections_fuzz_corpus", fuzz::RunDocumentSectionsInput),
            0);
}

}  // namespace
}  // namespace zol
