#include "core/symbol_font.h"

namespace zol {

namespace {
// Bytes 32..254 of the Symbol font's standard encoding, after the Adobe Symbol
// encoding table published with Unicode's vendor mappings
// (VENDORS/ADOBE/symbol.txt).  Where that table offers two characters for a
// byte, the Greek letter or the first one listed is taken (D is U+0394, not
// U+2206; m is U+03BC, not U+00B5).  Where it gives a private-use code for a
// glyph with no Unicode character of its time, the character that Unicode has
// since added is taken, so that an installed face can draw it: the bracket,
// brace, integral and arrow pieces (U+239B..U+23AE, U+23D0, U+23AF) and the
// serif and sans-serif registered, copyright and trade-mark signs (U+00AE,
// U+00A9, U+2122); the radical extender becomes the overline U+203E.
constexpr char32_t kFirstCode = 32;
constexpr char32_t kSymbolToUnicode[] = {
    // 32..63: punctuation, digits, mathematical signs
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,  // sp ! forall # exist % & ni
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,  // ( ) * + , minus . /
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 0..7
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 8 9 : ; < = > ?
    // 64..95: congruent, capital Greek letters, brackets
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,  // @ A B C D E F G
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,  // H I J K L M N O
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,  // P Q R S T U V W
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,  // X Y Z [ therefore ] perp _
    // 96..126: radical extender, small Greek letters, braces
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,  // ` a b c d e f g
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,  // h i j k l m n o
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,  // p q r s t u v w
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C,          // x y z { | } similar
    // 127..159: undefined
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0,
    // 160..191: euro, relations, card suits, arrows, degree, operators
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,  // 160..167
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,  // 168..175
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,  // 176..183
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,  // 184..191
    // 192..223: set theory, angle, nabla, logic, double arrows
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,  // 192..199
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,  // 200..207
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,  // 208..215
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,  // 216..223
    // 224..254: lozenge, angle brackets, summation, bracket and integral pieces
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,  // 224..231
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,  // 232..239
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,       // 240..247
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD,          // 248..254
};
constexpr char32_t kCodeCount = sizeof(kSymbolToUnicode) / sizeof(kSymbolToUnicode[0]);
static_assert(kCodeCount == 255 - kFirstCode, "one entry for each byte 32..254");
}  // namespace

char32_t SymbolFontToUnicode(unsigned char code) {
  if (code < kFirstCode || code - kFirstCode >= kCodeCount) return 0;
  return kSymbolToUnicode[code - kFirstCode];
}

std::u32string SymbolTextToUnicode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (const char32_t u = SymbolFontToUnicode(c)) out += u;
  }
  return out;
}

}  // namespace zol
