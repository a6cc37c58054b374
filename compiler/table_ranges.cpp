/*
 * Turns the text of directive arguments into items, index bounds and element names.
 * ArrayRangeElements passes what follows "[" to ParseIndexRanges, which values each bound through
 * RangeBoundValue, and then spells out one name per combination of indices. Failures go to
 * ErrorState and nothing here clears it, so an error already pending makes ParseIndexRanges stop
 * after one item and ArrayRangeElements return no names. A variable used as a bound is read from
 * CurrentBlock, so the result depends on the values known at the time of the call.
 */
#include "compiler/table_ranges.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/variable_lookup.h"
#include "info/constants.h"

namespace zol {

namespace {

// Only ConstantBoundValue gives this; RangeBoundValue turns the same miss into 0.
constexpr std::int32_t NoSuchConstant = 32766;
constexpr size_t MaxRangeDimensions = 3;

std::optional<std::int32_t> RoundedBound(Extended value) {
  const std::int64_t rounded = RoundReal(value);
  // Tested while still 64 bits wide: 3000000000 gives no bound instead of a wrapped number.
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

std::optional<std::int32_t> NamedConstantBound(const std::string& name) {
  const int index = FindNamedConstant(UpperCase(name.substr(0, MaxNameLength)));
  if (index < 0) return std::nullopt;
  std::string units;
  const std::int64_t rounded = RoundReal(ConstantValueInUnits(index, units));
  // Unlike RoundedBound, a constant that is too large is no error: 3000000000 becomes 2147483647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      rounded, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A digit or the decimal character, after an optional sign: a sign alone
// would make "-1" a name.
bool BeginsLikeNumber(const std::string& text) {
  // For "-1" the character tested is the "1"; "-x" is no number and goes on to the name lookups.
  const size_t first = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (first >= text.size()) return false;
  const char c = text[first];
  return (c >= '0' && c <= '9') || c == DecimalChar;
}

// The 0 only fills the return value; callers must look at ErrorState to tell it from a real bound
// of 0.
std::int32_t BoundError() {
  SetError(ErrArrayRange);
  return 0;
}

std::int32_t BoundOf(std::string_view text) {
  return RangeBoundValue(std::string(text.substr(0, MaxNameLength)));
}

}  // namespace

// With a comma as separator, "X[1, 2] Y" gives 8: the comma and blank inside the brackets are
// passed at depth 1, and the blank after "]" ends the item.
std::int32_t ItemEndPosition(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '\'') {
      // A doubled quote inside a quoted text toggles twice and so leaves the state as it was.
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      // A stray "]" takes the depth below 0, which still counts as outside, so later separators go
      // on splitting.
      --depth;
    } else if (depth <= 0 && (c == ' ' || c == ArgSeparator)) {
      return static_cast<std::int32_t>(k + 1);
    }
  }
  return static_cast<std::int32_t>(text.size() + 1);
}

std::vector<std::string> ListItems(std::string_view list) {
  std::vector<std::string> items;
  while (!list.empty()) {
    const auto end = static_cast<size_t>(ItemEndPosition(list) - 1);
    std::string item = TrimBlanks(std::string(list.substr(0, end)));
    if (!item.empty()) items.push_back(std::move(item));
    // Drops the item with its separator. The last item has no separator, so end + 1 would pass the
    // end of the view without the min.
    list.remove_prefix(std::min(list.size(), end + 1));
  }
  return items;
}

std::int32_t ConstantBoundValue(const std::string& name) {
  return NamedConstantBound(name).value_or(NoSuchConstant);
}

std::int32_t RangeBoundValue(const std::string& given) {
  const std::string text = TrimBlanks(given);
  if (text.empty()) return BoundError();
  if (BeginsLikeNumber(text)) {
    int errorPos = 0;
    const Extended value = TextToReal(text, errorPos);
    const std::optional<std::int32_t> bound = RoundedBound(value);
    // Both tests are needed: the text may be malformed, or a well-formed number may not fit 32
    // bits.
    return errorPos == 0 && bound ? *bound : BoundError();
  }
  const std::int32_t n = FindVariable(text);
  if (n > 0) {
    const VariableRec& var = *CurrentBlock->Variable[n];
    // Negative InUse marks a known value; a string variable has no number to give even then.
    if (var.InUse >= 0 || var.isStringVar) return BoundError();
    const std::optional<std::int32_t> bound = RoundedBound(var.Value);
    return bound ? *bound : BoundError();
  }
  // A name that is neither a variable nor a constant yields 0 and sets no error here.
  if (text.find('#') != std::string::npos) return NamedConstantBound(text).value_or(0);
  return 0;
}

void ParseIndexRanges(const std::string& given, std::vector<IndexRange>& ranges) {
  std::string text = given;
  bool rangeRead = false;
  // Takes one index and the mark that ends it off the front of text; end must be the position of a
  // mark.
  const auto addSingle = [&](size_t end) {
    const std::int32_t index = BoundOf(std::string_view(text).substr(0, end));
    ranges.push_back({index, index});
    text.erase(0, end + 1);
  };
  while (!text.empty()) {
    const size_t dots = text.find("..");
    const size_t close = text.find(']');
    const size_t separator = text.find(ArgSeparator);
    if (dots == std::string::npos && !rangeRead) {
      SetError(ErrSyntax);
      return;
    }
    // Past this test at least one mark exists. Without dots, one of the two addSingle branches is
    // taken, so the last branch can rely on dots being a position.
    if (dots == std::string::npos && close == std::string::npos && separator == std::string::npos)
      return;
    if (separator != std::string::npos && (dots == std::string::npos || separator < dots)) {
      addSingle(separator);
    } else if (close != std::string::npos && (dots == std::string::npos || close < dots)) {
      addSingle(close);
    } else {
      // For "1..3,2]" with a comma as separator, Low is 1, the text shrinks to "3,2]", High is 3,
      // and "2]" is left for addSingle, which is now allowed because rangeRead is set.
      IndexRange range;
      range.Low = BoundOf(std::string_view(text).substr(0, dots));
      text.erase(0, dots + 2);
      const size_t end = text.find_first_of(std::string{']', ArgSeparator});
      range.High = BoundOf(std::string_view(text).substr(0, end));
      // Without a closing mark High has taken the whole rest, so the text is emptied and the loop
      // ends.
      text.erase(0, end == std::string::npos ? std::string::npos : end + 1);
      ranges.push_back(range);
      rangeRead = true;
    }
    if (ErrorState > 0) return;
  }
}

std::vector<std::string> ArrayRangeElements(const std::string& item) {
  const size_t open = item.find('[');
  if (open == std::string::npos) {
    SetError(ErrSyntax);
    return {};
  }
  const std::string base = item.substr(0, std::min<size_t>(open, MaxNameLength));
  std::vector<IndexRange> ranges;
  ParseIndexRanges(item.substr(open + 1), ranges);
  if (ErrorState > 0) return {};
  if (ranges.empty()) {
    SetError(ErrSyntax);
    return {};
  }
  if (ranges.size() > MaxRangeDimensions) {
    SetError(ErrArrayDimensionLimit);
    return {};
  }
  std::int64_t count = 1;
  for (const IndexRange& range : ranges) {
    // A reversed range such as 3..1 counts as 0 elements, so the result is empty without an error.
    // The subtraction is done in 64 bits because High - Low can exceed 32.
    count *= std::max<std::int64_t>(0, std::int64_t{range.High} - range.Low + 1);
    // Checked after each factor, so the product is stopped before it can outgrow 64 bits.
    if (count > MaxRangeElements) {
      SetError(ErrRangeTooManyElements, item, std::to_string(MaxRangeElements));
      return {};
    }
  }
  // An odometer over the indices, the last one running fastest.
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(count));
  std::vector<std::int32_t> index;
  for (const IndexRange& range : ranges) index.push_back(range.Low);
  for (std::int64_t made = 0; made < count; ++made) {
    std::string name = base + "[";
    for (size_t d = 0; d < index.size(); ++d) {
      if (d > 0) name += ArgSeparator;
      name += std::to_string(index[d]);
    }
    names.push_back(name + "]");
    // For X[1..2,3..4] the indices run 1,3 then 1,4; there the last index is at its High, falls
    // back to 3 and the first rises to 2, giving 2,3 and 2,4. After the final name all indices
    // wrap to Low, and the count ends the loop.
    for (size_t d = index.size(); d-- > 0;) {
      if (index[d] < ranges[d].High) {
        ++index[d];
        break;
      }
      index[d] = ranges[d].Low;
    }
  }
  return names;
}

}  // namespace zol
