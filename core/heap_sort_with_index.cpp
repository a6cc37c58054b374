/*
 * Sorts keys and their tags together by packing them into pairs, heap-sorting these and writing
 * them back; keys 3, 1 with tags 1, 2 become 1, 3 with tags 2, 1.
 */
#include "core/heap_sort_with_index.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zol {

void HeapSortWithIndex(std::vector<Extended>& keys, std::vector<std::int32_t>& tags) {
  std::vector<std::pair<Extended, std::int32_t>> pairs(keys.size());
  // tags needs at least as many entries as keys.
  for (std::size_t i = 0; i < keys.size(); ++i) pairs[i] = {keys[i], tags[i]};
  const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::make_heap(pairs.begin(), pairs.end(), byKey);
  std::sort_heap(pairs.begin(), pairs.end(), byKey);
  for (std::size_t i = 0; i < keys.size(); ++i) std::tie(keys[i], tags[i]) = pairs[i];
}

}  // namespace zol
