// The fuzz target's corpus of plot records, replayed in every test run.
#include <gtest/gtest.h>

#include "tests/fuzz/plot_records_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(PlotRecordsFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("plot_records_fuzz_corpus", fuzz::RunPlotRecordsInput), 0);
}

}  // namespace
}  // namespace zol
