/*
 * Decides whether a page of a print job is wanted by parsing the typed range text afresh, unless
 * all pages are wanted. Elements are taken from left to right, and the first one that holds the
 * page ends the scan, so those after it are not checked. A malformed element met earlier fills the
 * shared error state and makes the answer false.
 */
#include "core/page_range.h"

#include <cstdint>
#include <limits>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/text_helpers.h"

namespace zol {

bool AllPages = true;
std::string PageRangeText;
bool PagePrinted = true;

namespace {

void ResetPageRange() {
  AllPages = true;
  PageRangeText.clear();
  PagePrinted = true;
}
ZOL_RESET_HOOK(ResetPageRange);
[[maybe_unused]] const bool modelResetRegistered = RegisterModelResetHook(ResetPageRange);

bool IsSeparator(char c) { return c == ',' || c == ';' || c == ' '; }

// Reports the offending text as the range's error; answers false.
bool RangeError(const std::string& offending) {
  SetErrorArg(1, offending);
  SetErrorArg(2, GetMessageText(ErrPageRange));
  const std::string text = GetMessageText(ErrIllegalCharacter);
  SetPreparedError(text);
  ErrorState = ErrIllegalCharacter;
  return false;
}

// A bound of a range or a lone page; false (with the error) when it is
// empty or does not fit 32 bits.
bool ReadBound(const std::string& digits, std::int64_t& value) {
  if (digits.empty()) return RangeError("-");
  value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Testing after each digit keeps the 64-bit value from overflowing however long the text is;
    // 2147483648 fails at its last digit.
    if (value > std::numeric_limits<std::int32_t>::max()) return RangeError(digits);
  }
  return true;
}

}  // namespace

bool PageInRange(int page) {
  PagePrinted = true;
  if (AllPages || TrimBlanks(PageRangeText).empty()) return true;
  std::string rest = PageRangeText;
  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::string element = rest.substr(0, end);
    // The separator goes with its element, so "1, 3" yields an empty element between comma and
    // blank, which is skipped.
    rest.erase(0, end < rest.size() ? end + 1 : end);
    if (element.empty()) continue;
    std::string low;
    std::string high;
    bool range = false;
    for (char c : element) {
      if (c == '-') {
        if (range) return RangeError("-");
        range = true;
      } else if (IsDigit(c)) {
        (range ? high : low) += c;
      } else {
        return RangeError(std::string(1, c));
      }
    }
    std::int64_t lower = 0;
    std::int64_t upper = 0;
    if (!ReadBound(low, lower)) return false;
    if (range && !ReadBound(high, upper)) return false;
    // A lone "7" becomes 7 to 7, while "9-6" holds no page.
    if (!range) upper = lower;
    if (lower <= page && page <= upper) return true;
  }
  return false;
}

}  // namespace zol
