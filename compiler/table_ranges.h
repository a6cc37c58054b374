// Lists of variables with index ranges in the arguments of directives
// ("$IMPORT", "$EXPORT", "$COPYTOLOOKUP", "$COMMON", the Integral table):
// where one item of the list ends, the value of one index bound, the index
// ranges of an item such as X[1..3,2] and the element names it stands for.
// Errors go to ErrorState.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace zol {

// One index of an array range: low = high for a single index.
struct IndexRange {
  std::int32_t Low = 0;
  std::int32_t High = 0;
};

// The most elements one array range may stand for: a block's variable limit.
inline constexpr std::int64_t MaxRangeElements = MaxVariables;

// 1-based position of the first blank or argument separator that lies
// outside square brackets and single quotes; the length plus 1 when none.
std::int32_t ItemEndPosition(std::string_view text);

// The items of a list split at each ItemEndPosition, trimmed; empty items
// are left out.
std::vector<std::string> ListItems(std::string_view list);

// The named constant's value in the current unit system, rounded; 32766 when
// no constant has that name.
std::int32_t ConstantBoundValue(const std::string& name);

// The value of one index bound, rounded: a number; a variable of
// CurrentBlock whose value is known; a named constant (a name with "#"), 0
// when there is none; 0 for any other name.  Error 265 for an empty text, a
// text that begins like a number and is none, a variable whose value is not
// known yet, or a value beyond 32-bit integers.
std::int32_t RangeBoundValue(const std::string& text);

// Reads the index list that follows "[" (up to and including its "]") and
// appends one range for each item, low..high or a single index.  Error 3
// when no item before the first single index is a range ("7]"), 265 for a
// bound; reading stops at the first error.
void ParseIndexRanges(const std::string& text, std::vector<IndexRange>& ranges);

// The element names that an array range item such as X[1..2,3] stands for,
// with the argument separator between indices and the first index running
// slowest: X[1,3], X[2,3].  Error 3 when the item has no "[", 266 for more
// than three indices, 2070 for more than MaxRangeElements elements.
std::vector<std::string> ArrayRangeElements(const std::string& item);

}  // namespace zol
