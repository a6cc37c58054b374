// The fuzz target's corpus of Diagram clipboard streams, replayed in every
// test run.
#include <gtest/gtest.h>

#include "tests/fuzz/diagram_clipboard_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(DiagramClipboardFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("diagram_clipboard_fuzz_corpus", fuzz::RunDiagramClipboardInput),
            0);
}

}  // namespace
}  // namespace zol
