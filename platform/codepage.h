// Conversion between the program's 8-bit code page 1252 text and UTF-8, used
// only at the edges (widgets, terminal output, file names on disk).
#pragma once

#include <string>

namespace zol {

// Each byte becomes its Unicode character (0x81, 0x8D, 0x8F, 0x90 and 0x9D,
// unassigned in the code page, map to the C1 controls of the same number).
std::string Cp1252ToUtf8(const std::string& text);

// Characters without a code-page byte become '?'; malformed UTF-8 bytes are
// taken as code-page bytes, so plain 8-bit text passes unchanged.
std::string Utf8ToCp1252(const std::string& text);

// The Unicode code point of one code-page byte.
char32_t Cp1252ToUnicode(unsigned char byte);
// The code-page byte of a Unicode code point, or -1 when it has none.
int UnicodeToCp1252(char32_t cp);

// The same for wide (UTF-16) text: characters without a code-page byte,
// surrogates included, become '?'.
std::u16string Cp1252ToUtf16(const std::string& text);
std::string Utf16ToCp1252(const std::u16string& text);

}  // namespace zol
