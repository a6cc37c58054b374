/*
 * Reads a signed decimal integer digit by digit and rejects all other text.
 */
#include "core/whole_number.h"

#include <cstdint>

namespace zol {

bool ReadWholeNumber(const std::string& text, Extended& value) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::size_t first = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const std::size_t digits = text.size() - first;
  if (digits == 0 || digits > 18) return false;
  std::uint64_t whole = 0;
  for (std::size_t k = first; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
    whole = whole * 10 + static_cast<std::uint64_t>(text[k] - '0');
  }
  // The sign is applied after the conversion because an unsigned zero cannot hold the minus of
  // "-0".
  value = negative ? -static_cast<Extended>(whole) : static_cast<Extended>(whole);
  return true;
}

}  // namespace zol
