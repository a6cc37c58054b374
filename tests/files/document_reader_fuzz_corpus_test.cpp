// Replays every input of the model document reader's fuzz corpus under the
// normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/document_reader_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(DocumentReaderFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("document_reader_fuzz_corpus", fuzz::RunDocumentReaderInput), 0);
}

}  // namespace
}  // namespace zol
