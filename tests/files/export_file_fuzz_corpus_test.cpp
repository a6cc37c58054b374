// Replays every input of the export file fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include "tests/fuzz/export_file_fuzz_driver.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

TEST(ExportFileFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("export_file_fuzz_corpus", fuzz::RunExportFileInput), 0);
}

}  // namespace
}  // namespace zol
