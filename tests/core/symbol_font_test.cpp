/*
 * Checks the mapping from Symbol font bytes to Unicode, for single bytes and for whole texts.
 * Bytes without a character map to 0, and a text conversion leaves them out.
 */
#include <gtest/gtest.h>

#include "core/symbol_font.h"

namespace zol {
namespace {

// The bounds are those of Unicode's Greek and Coptic block.
bool IsGreek(char32_t c) { return c >= 0x0370 && c <= 0x03FF; }

TEST(SymbolFont, LettersAndSigns) {
  const struct {
    unsigned char code;
    char32_t unicode;
  } cases[] = {{'a', U'α'}, {'D', U'Δ'}, {'W', U'Ω'}, {'q', U'θ'}, {165, U'∞'}, {182, U'∂'},
               {188, U'…'}, {208, U'∠'}, {242, U'∫'}, {'1', U'1'}, {' ', U' '}, {'-', U'−'}};
  for (const auto& c : cases) EXPECT_EQ(SymbolFontToUnicode(c.code), c.unicode) << int(c.code);
}

TEST(SymbolFont, EveryGreekCodeLetterIsAGreekCharacter) {
  // The code letters of the display names' Greek table, both cases.
  for (char letter : std::string("abcdefghijklmnqrstuwxyz")) {
    EXPECT_TRUE(IsGreek(SymbolFontToUnicode(letter))) << letter;
    const char capital = static_cast<char>(letter - 'a' + 'A');
    EXPECT_TRUE(IsGreek(SymbolFontToUnicode(capital))) << capital;
  }
}

TEST(SymbolFont, EveryDefinedByteHasACharacter) {
  for (int code = 0; code < 256; ++code) {
    const bool undefined = code < 32 || (code >= 127 && code <= 159) || code == 240 || code == 255;
    EXPECT_EQ(SymbolFontToUnicode(static_cast<unsigned char>(code)) == 0, undefined) << code;
  }
  // The undefined byte 7F vanishes from the result. The literal is split because the "a" would
  // otherwise be read as another digit of the hex escape.
  EXPECT_EQ(SymbolTextToUnicode("D\x7F"
                                "a\xA5"),
            U"Δα∞");
}

}  // namespace
}  // namespace zol
