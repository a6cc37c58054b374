// The word rule of the equation language for the Equations editor: where a
// double-click selection and Ctrl+Left / Ctrl+Right stop.  Positions count
// characters of the text from 0; only the low byte of a character counts.
#pragma once

#include <string_view>

namespace zol {

// One of the 20 delimiters; "[", "]" and braces are not, so 'T[3]' is a word.
bool IsWordDelimiter(unsigned char c);

// Start of the word that ends at pos: one past the nearest delimiter before
// pos, or 0.
int WordLeft(std::string_view text, int pos);
// End of the word from pos: the first delimiter, control character or the
// end of the text.
int WordRight(std::string_view text, int pos);
// Ctrl+Left and Ctrl+Right.
int MoveWordLeft(std::string_view text, int pos);
int MoveWordRight(std::string_view text, int pos);

}  // namespace zol
