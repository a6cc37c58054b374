// A model document of the corpus (tests/models/NAME.zol) kept as the writer
// makes it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zol::test {

// ZOL_UPDATE_DOCUMENTS=1 writes document as the corpus document NAME, and
// its seed of the document fuzz target.
inline void UpdateCorpusDocument(const std::vector<std::uint8_t>& document, const char* name) {
  if (!std::getenv("ZOL_UPDATE_DOCUMENTS")) return;
  std::ofstream(std::string(ZOL_SOURCE_DIR) + "/tests/models/" + name + ".zol", std::ios::binary)
      .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
  std::vector<std::uint8_t> seed{0};  // the form byte of ".ZOL"
  seed.insert(seed.end(), document.begin(), document.end());
  std::ofstream(std::string(ZOL_FIXTURES_DIR) + "/document_reader_fuzz_corpus/" + name,
                std::ios::binary)
      .write(reinterpret_cast<const char*>(seed.data()), long(seed.size()));
}

// The stored corpus document is document (ZOL_UPDATE_DOCUMENTS=1 writes it).
inline void ExpectStoredCorpusDocument(const std::vector<std::uint8_t>& document,
                                       const char* name) {
  UpdateCorpusDocument(document, name);
  const std::string path = std::string(ZOL_SOURCE_DIR) + "/tests/models/" + name + ".zol";
  const std::string stored = ReadFileBytes(path);
  EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), document);
}

}  // namespace zol::test
