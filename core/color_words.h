// The words of the 16 palette colours that plot commands read and write.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// "Black" for 0 and for every number outside 1 to 16.
std::string ColorIndexName(std::int32_t number);

// The colour of a word (any case; 0 for an unknown word); a text that begins
// like a number is read as one (0 when it does not convert).
std::int32_t ColorIndexFromName(const std::string& word);

}  // namespace zol
