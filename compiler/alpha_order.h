// The alphabetical list of a block's variables (AlphaVar).
#pragma once

#include <cstdint>

namespace zol {

// Sorts entries first..last (1-based) of CurrentBlock's AlphaVar by name;
// elements of one array go by their subscripts' values (X[2] before X[10]).
void SortAlphaVar(std::int32_t first, std::int32_t last);

}  // namespace zol
