// Replays a fuzz corpus of tests/fixtures under the normal build.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol::test {

// Runs every file of the fixture folder through run; the number of inputs.
inline int ReplayFuzzCorpus(const std::string& fixtureFolder,
                            void (*run)(const std::uint8_t* data, std::size_t size)) {
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FixturePath(fixtureFolder))) {
    const std::string data = ReadFileBytes(entry.path());
    SCOPED_TRACE(entry.path().filename().string());
    run(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    ++inputs;
  }
  return inputs;
}

}  // namespace zol::test
