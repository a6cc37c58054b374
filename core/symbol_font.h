// The Symbol font's characters as Unicode.  Greek letters and mathematical
// signs are stored as Symbol-font bytes (a is alpha, D is Delta, 165 is
// infinity); no Symbol face is installed here, so every text drawn in font
// number 8 or in a Symbol-font run is drawn as the Unicode characters instead.
#pragma once

#include <string>
#include <string_view>

namespace zol {

// The Unicode character of a Symbol-font byte; 0 for the bytes the encoding
// leaves undefined (below 32, 127 to 159, 240 and 255).
char32_t SymbolFontToUnicode(unsigned char code);

// Symbol-font text as Unicode, without its undefined bytes.
std::u32string SymbolTextToUnicode(std::string_view text);

}  // namespace zol
