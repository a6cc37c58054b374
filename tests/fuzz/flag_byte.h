// Fuzz inputs whose first byte picks the conditions of the run and whose
// other bytes are the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zol::fuzz {

struct FlaggedInput {
  unsigned flags = 0;  // 0 for an empty input
  std::string text;
};

inline FlaggedInput SplitFlagByte(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  return {data[0], std::string(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

}  // namespace zol::fuzz
