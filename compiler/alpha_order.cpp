#include "compiler/alpha_order.h"

#include <algorithm>
#include <cstdlib>
#include <string>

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

// Strings compare by unsigned bytes, so code page 1252 letters sort by code.
bool NameBefore(const std::string& a, const std::string& b) {
  const size_t bracketA = a.find('[');
  const size_t bracketB = b.find('[');
  if (bracketA == std::string::npos || bracketB == std::string::npos) return a < b;
  const std::string baseA = a.substr(0, bracketA);
  const std::string baseB = b.substr(0, bracketB);
  if (baseA != baseB) return baseA < baseB;
  return SubscriptValue(a.substr(bracketA + 1)) < SubscriptValue(b.substr(bracketB + 1));
}

}  // namespace

void SortAlphaVar(std::int32_t first, std::int32_t last) {
  BlockRec& block = *CurrentBlock;
  if (first < 1 || last <= first || last >= static_cast<std::int32_t>(block.AlphaVar.size())) return;
  std::sort(block.AlphaVar.begin() + first, block.AlphaVar.begin() + last + 1,
            [&](SmallInt x, SmallInt y) {
              return NameBefore(block.Variable[x]->UCName, block.Variable[y]->UCName);
            });
}

}  // namespace zol
