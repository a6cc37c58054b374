#include "compiler/alpha_order.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "core/charsets.h"
#include "core/model.h"

namespace zol {

namespace {

// The subscripts after "[" as one number: value * 10000 + index, in order.
long long SubscriptValue(const std::string& subscripts) {
  long long value = 0;
  size_t start = 0;
  while (start < subscripts.size()) {
    size_t end = subscripts.find_first_of(std::string("]") + ArgSeparator, start);
    if (end == std::string::npos) end = subscripts.size();
    value = value * 10000 + std::atol(subscripts.substr(start, end - start).c_str());
    if (end >= subscripts.size() || subscripts[end] == ']') break;
    start = end + 1;
  }
  return value;
}

// The order of one name: its text before "[" (the whole name without one)
// and the value of its subscripts.  Strings compare by unsigned bytes, so
// code page 1252 letters sort by their codes.
struct NameKey {
  std::string base;
  bool isArray = false;
  long long subscripts = 0;
  std::string name;
};

NameKey KeyOf(const std::string& name) {
  NameKey key;
  key.name = name;
  const size_t bracket = name.find('[');
  key.isArray = bracket != std::string::npos;
  key.base = name.substr(0, bracket);
  if (key.isArray) key.subscripts = SubscriptValue(name.substr(bracket + 1));
  return key;
}

// Two elements of one array go by their subscripts; other names by text.
bool NameBefore(const NameKey& a, const NameKey& b) {
  if (!a.isArray || !b.isArray) return a.name < b.name;
  if (a.base != b.base) return a.base < b.base;
  return a.subscripts < b.subscripts;
}

// Whether every pair of keys, not only each neighbour, is in order.  A plain
// name goes against an element by text but elements by their base names, so
// the order has cycles ("AC" < "A[1]" < "AB[1]" < "AC"): a list whose
// neighbours are in order may still be reordered by the sort.  Elements and
// plain names are each in order among themselves when their own neighbours
// are; a plain name must then come after every element before it and before
// every element after it, by text.
bool AllPairsInOrder(const std::vector<NameKey>& keys) {
  const size_t count = keys.size();
  // The least text of an element's name from each place on.
  std::vector<const std::string*> leastElementFrom(count + 1, nullptr);
  for (size_t k = count; k-- > 0;) {
    const std::string* least = leastElementFrom[k + 1];
    if (keys[k].isArray && (!least || keys[k].name < *least)) least = &keys[k].name;
    leastElementFrom[k] = least;
  }
  const NameKey* lastElement = nullptr;
  const NameKey* lastPlain = nullptr;
  const std::string* greatestElementBefore = nullptr;
  for (size_t k = 0; k < count; ++k) {
    const NameKey& key = keys[k];
    if (key.isArray) {
      if (lastElement && !NameBefore(*lastElement, key)) return false;
      lastElement = &key;
      if (!greatestElementBefore || *greatestElementBefore < key.name)
        greatestElementBefore = &key.name;
      continue;
    }
    if (lastPlain && !(lastPlain->name < key.name)) return false;
    if (greatestElementBefore && !(*greatestElementBefore < key.name)) return false;
    const std::string* leastAfter = leastElementFrom[k + 1];
    if (leastAfter && !(key.name < *leastAfter)) return false;
    lastPlain = &key;
  }
  return true;
}

}  // namespace

void SortAlphaVar(std::int32_t first, std::int32_t last) {
  BlockRec& block = *CurrentBlock;
  if (first < 1 || last <= first || last >= static_cast<std::int32_t>(block.AlphaVar.size()))
    return;
  // The keys stay in place and the sort moves their indices: the same
  // comparisons give the same order, without moving the keys' strings.
  const auto count = static_cast<std::size_t>(last - first + 1);
  std::vector<NameKey> keys;
  keys.reserve(count);
  for (std::int32_t k = first; k <= last; ++k)
    keys.push_back(KeyOf(block.Variable[block.AlphaVar[k]]->UCName));
  // Variables are mostly made in the order of their names (X[1], X[2] ...):
  // a list already strictly in order is the only order there is.
  if (AllPairsInOrder(keys)) return;
  std::vector<std::int32_t> order(count);
  std::iota(order.begin(), order.end(), first);
  std::sort(order.begin(), order.end(), [&](std::int32_t x, std::int32_t y) {
    return NameBefore(keys[x - first], keys[y - first]);
  });
  std::vector<SmallInt> sorted(count);
  for (std::size_t k = 0; k < count; ++k) sorted[k] = block.AlphaVar[order[k]];
  std::copy(sorted.begin(), sorted.end(), block.AlphaVar.begin() + first);
}

}  // namespace zol
