/*
 * Converts text between code page 1252 and Unicode in its UTF-8 and UTF-16 forms. The two
 * single-character functions hold the mapping and the string functions run each character through
 * them, so a change to the table of high controls affects both directions.
 */
#include "platform/codepage.h"

namespace zol {

namespace {
// Code points of the bytes 0x80..0x9F; the rest map to themselves.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough because the table and the byte range stay below 0x10000. The euro sign
// 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// Code points 0x80 to 0x9F are not passed straight through: 0x81 is found in the table, but 0x80
// is not and gives -1.
int UnicodeToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == cp) return 0x80 + i;
  }
  return -1;
}

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

std::string Cp1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) AppendUtf8(out, Cp1252ToUnicode(c));
  return out;
}

std::string Utf8ToCp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // A run of plain ASCII is copied as it stands, in one append.
    size_t ascii = i;
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
    if (ascii > i) {
      out.append(text, i, ascii - i);
      i = ascii;
      continue;
    }
    auto c = static_cast<unsigned char>(text[i]);
    int length = c < 0x80           ? 1
                 : (c >> 5) == 0x6  ? 2
                 : (c >> 4) == 0xE  ? 3
                 : (c >> 3) == 0x1E ? 4
                                    : 0;
    // A sequence cut off by the end of the text is malformed, and this test keeps the loop below
    // from reading past it.
    bool valid = length > 0 && i + length <= text.size();
    char32_t cp = length == 1   ? c
                  : length == 2 ? (c & 0x1F)
                  : length == 3 ? (c & 0x0F)
                                : (c & 0x07);
    for (int k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      // Each following byte adds six bits: C3 A9 gives 3, then 0xE9.
      cp = (cp << 6) | (next & 0x3F);
    }
    // Only one byte is consumed, so decoding starts afresh at the next one and a lone E9 before a
    // blank is kept as E9.
    if (!valid || length == 1) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    int byte = UnicodeToCp1252(cp);
    // One question mark replaces the whole sequence, whatever its length.
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += length;
  }
  return out;
}

std::u16string Cp1252ToUtf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (unsigned char c : text) out += static_cast<char16_t>(Cp1252ToUnicode(c));
  return out;
}

std::string Utf16ToCp1252(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    const int byte = UnicodeToCp1252(c);
    // Works unit by unit, so a character stored as a surrogate pair gives two question marks.
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

}  // namespace zol
