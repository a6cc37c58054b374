// Replays the whole-road fuzz target's corpus and seeds under the normal
// build: the model fuzz corpus, the examples, the model corpus and the model
// fixtures.  Inputs of faults still open wait in tests/fuzz/known_faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/model_fuzz_driver.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The files of a folder; with an extension, only those that have it.
std::vector<std::filesystem::path> FilesIn(const std::string& folder,
                                           const std::string& extension = "") {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
      files.push_back(entry.path());
  }
  return files;
}

TEST(ModelFuzzCorpus, EveryInputRunsThroughAndFailsAloud) {
  std::vector<std::filesystem::path> inputs = FilesIn(test::FixturePath("model_fuzz_corpus"));
  for (const char* folder : {"/examples", "/tests/models", "/tests/fixtures/models"}) {
    const auto more = FilesIn(std::string(ZOL_SOURCE_DIR) + folder, ".txt");
    inputs.insert(inputs.end(), more.begin(), more.end());
  }
  for (const auto& input : inputs) {
    const std::string data = test::ReadFileBytes(input);
    EXPECT_EQ("",
              fuzz::RunModelInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()))
        << input;
  }
  EXPECT_GT(inputs.size(), 20u);
}

}  // namespace
}  // namespace zol
