// The formatted layout over every model of the corpus and over the inputs of
// its fuzz corpus: every equation that compiles lays out, or ends with one
// of the layout's errors, and every group head holds its items.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/fuzz/formatted_layout_fuzz_driver.h"
#include "tests/support/fake_property_family.h"
#include "tests/support/fixture.h"
#include "tests/support/fuzz_corpus.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

TEST(FormattedCorpus, EveryModelLaysOut) {
  int laidOut = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(ZOL_SOURCE_DIR) + "/tests/models")) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().filename().string());
    test::LoadShippedUnitsTable();
    std::string text;
    for (char c : test::ReadFileBytes(entry.path())) {
      if (c == '\n')
        text += "\r\n";
      else if (c != '\r')
        text += c;
    }
    if (!fuzz::CompileText(text)) continue;
    std::string what;
    EXPECT_TRUE(fuzz::LayOutCompiledModel(what)) << what;
    ++laidOut;
  }
  EXPECT_GT(laidOut, 100);
}

TEST(FormattedCorpus, EveryFuzzInputRunsThrough) {
  for (std::int32_t n : {1, 30}) test::InstallFakeFluid(n);
  test::LoadShippedUnitsTable();
  EXPECT_GT(test::ReplayFuzzCorpus("formatted_layout_corpus", fuzz::RunFormattedLayoutInput), 0);
}

}  // namespace
}  // namespace zol
