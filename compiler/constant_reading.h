// Numeric and string constants met by the postfix code generator in the
// working text.  Positions are 0-based.
#pragma once

#include <cstdint>
#include <string>

#include "core/charsets.h"

namespace zol {

// Whether c is one of NumberStartChars (NumberChars), told without a search
// of it: the postfix code asks for every operand.
inline bool IsNumberStartChar(char c) { return IsDigit(c) || c == DecimalChar; }
inline bool IsNumberChar(char c) {
  return IsNumberStartChar(c) || c == 'E' || c == '+' || c == '-';
}

// Reads the number starting at pos (with its units in brackets, a clock time
// such as 1:30, or a DEG/RAD suffix), stores it and leaves pos on its last
// character.  Errors 2 and 376.
void ReadNumberConstant(const std::string& text, size_t& pos);

// Reads the quoted text whose opening quote is at pos, stores it as a string
// constant and leaves pos on the closing quote.  Error 245.
void ReadStringConstant(const std::string& text, size_t& pos);

// The id of a quoted text of the line being set up; a text longer than 255
// characters is cut, with a warning naming the line and the length.
std::int32_t InternTextConstant(const std::string& text);

}  // namespace zol
