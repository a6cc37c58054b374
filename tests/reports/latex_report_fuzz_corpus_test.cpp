// Replays every input of the LaTeX report's fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/latex_report_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(LatexReportCorpus, EveryInputKeepsTheSectionSound) {
  EXPECT_GT(test::ReplayFuzzCorpus("latex_report_fuzz_corpus", fuzz::RunLatexReportInput), 0);
}

}  // namespace
}  // namespace zol
