// Sorting keys with a parallel array of tags: the row order behind the
// nearest points of two-dimensional interpolation, the table sort and the
// gridding of X-Y-Z plots.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace zol {

// Sorts the keys ascending by heap sort, each tag moving with its key;
// equal keys end in no particular order.
void HeapSortWithIndex(std::vector<Extended>& keys, std::vector<std::int32_t>& tags);

}  // namespace zol
