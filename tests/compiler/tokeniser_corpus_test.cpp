// Replays every input of the tokeniser's fuzz corpus under the normal build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/fuzz/tokeniser_fuzz_driver.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

TEST(TokeniserCorpus, EveryInputRunsThrough) {
  int inputs = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(test::FixturePath("tokeniser_corpus"))) {
    const std::string data = test::ReadFileBytes(entry.path());
    SCOPED_TRACE(entry.path().filename().string());
    fuzz::RunTokeniserInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace zol
