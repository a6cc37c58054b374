/*
 * Writes "^" in place between a letter and the digit or signed digit after it, so "m2" becomes
 * "m^2" and "s-1" becomes "s^-1".
 */
#include "core/unit_exponents.h"

#include <cctype>

namespace zol {

void MarkUnitExponents(std::string& text) {
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (!isLetter(text[i])) continue;
    std::size_t digit = i + 1;
    if (text[digit] == '-') ++digit;
    if (digit >= text.size() || !isDigit(text[digit])) continue;
    const std::size_t after = digit + 1;
    const bool ends = after >= text.size() || isDigit(text[after]) || text[after] == '-' ||
                      text[after] == ' ' || text[after] == ']';
    // The loop goes on at the inserted "^", which is no letter, so no exponent is marked twice.
    if (ends) text.insert(i + 1, 1, '^');
  }
}

}  // namespace zol
