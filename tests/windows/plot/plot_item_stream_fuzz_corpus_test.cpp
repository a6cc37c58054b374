// The fuzz target's corpus of clipboard streams, replayed in every test run.
#include <gtest/gtest.h>

#include "tests/fuzz/plot_item_stream_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(PlotItemStreamFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("plot_item_stream_fuzz_corpus", fuzz::RunPlotItemStreamInput),
            0);
}

}  // namespace
}  // namespace zol
