// Helpers of the model document section tests: bytes as hex text and
// buffers built from hex text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zol::test {

// "06 58 39" for the bytes at [from, from + count).
inline std::string Hex(const std::vector<std::uint8_t>& bytes, std::size_t from,
                       std::size_t count) {
  std::string text;
  for (std::size_t i = from; i < from + count && i < bytes.size(); ++i) {
    char cell[4];
    std::snprintf(cell, sizeof cell, "%02X", bytes[i]);
    if (!text.empty()) text += ' ';
    text += cell;
  }
  return text;
}

inline std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  std::istringstream in(hex);
  std::string cell;
  while (in >> cell) bytes.push_back(static_cast<std::uint8_t>(std::stoul(cell, nullptr, 16)));
  return bytes;
}

inline std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Hands `open` copies of the document with one to eight bytes changed at
// random places (a fixed seed, so a failure repeats).
template <typename Open>
void OpenDamagedCopies(const std::vector<std::uint8_t>& document, int copies, unsigned seed,
                       Open open) {
  std::mt19937 random(seed);
  for (int copy = 0; copy < copies; ++copy) {
    std::vector<std::uint8_t> bytes = document;
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < changes; ++i)
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    open(bytes);
  }
}

// The bytes of a file.
inline std::vector<std::uint8_t> FileContents(const std::filesystem::path& path) {
  const std::string text = ReadFileBytes(path);
  return {text.begin(), text.end()};
}

// The bytes of a document of the fixtures' "documents" folder.
inline std::vector<std::uint8_t> FixtureBytes(const std::string& name) {
  std::ifstream in(std::string(ZOL_FIXTURES_DIR) + "/documents/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace zol::test
