// Replays every input of the "$IMPORT" fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/fuzz/import_fuzz_driver.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

TEST(ImportFuzzCorpus, EveryInputRunsThrough) {
  int inputs = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(test::FixturePath("import_fuzz_corpus"))) {
    const std::string data = test::ReadFileBytes(entry.path());
    EXPECT_EQ(fuzz::RunImportInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()),
              "")
        << entry.path().filename().string();
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace zol
