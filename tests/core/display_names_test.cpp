/*
 * Checks how variable names are turned into what is drawn: Greek letters, subscripts, accents and
 * primes, and the width that results. The converters rewrite the name in place within a maximum
 * length, and the Greek ones also report whether a Greek letter was put in. One table of names
 * serves both the byte and the UTF-16 version, with FormatInfo.ShowSubscripts switching the
 * conversion on or off.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/display_names.h"
#include "core/equation_fonts.h"
#include "core/settings.h"

namespace zol {
namespace {

constexpr int kShortLength = 255;

// Byte by byte: the names here hold ASCII and byte 165, which is U+00A5.
std::u16string Widen(const char* text) {
  std::u16string wide;
  // Goes through unsigned char because a signed char would carry byte 0xA5 over as 0xFFA5.
  for (const char* p = text; *p; ++p) wide += static_cast<char16_t>(static_cast<unsigned char>(*p));
  return wide;
}

struct NameCase {
  const char* name;
  const char* shown;
  bool greek;
};

// The case of the first letter picks the Greek capital or small letter, except that ALPHA in
// capitals still gives "a". An accent word counts only when it ends the name or a further "_" or
// "|" part follows.
const NameCase kNames[] = {
    {"ALPHA_1", "a_1", true},
    {"Alpha", "a", true},
    {"PHI", "F", true},
    {"Phi_x", "f_x", true},
    {"Delta", "d_@", true},
    {"DELTA", "D_@", true},
    {"DELTAT", "D_@T", true},
    {"DELTA_P", "D_P", true},
    {"PI_2", "PI_2", false},
    {"OMICRON", "OMICRON", false},
    {"T_DOT", "T\\.", false},
    {"T_DOT_2", "T\\._2", false},
    {"T_DOTX", "T_DOTX", false},
    {"T_DDOT", "T\\:", false},
    {"X_BAR", "X\\_", false},
    {"X_tilde", "X\\~", false},
    {"X_HAT", "X\\^", false},
    {"X|STAR", "X*", false},
    {"X|PLUS", "X|+", false},
    {"X|MINUS", "X|-", false},
    {"X_DOT|MINUS", "X\\.|-", false},
    {"OMEGA|2", "W|2", true},
    {"T_INFINITY", "T_\xA5", false},
    {"T_infinity_DOT", "T_\xA5_DOT", false},
};

TEST(DisplayNames, GreekLettersSubscriptsAndAccents) {
  for (const NameCase& c : kNames) {
    std::string name = c.name;
    EXPECT_EQ(GreekDisplayName(name, kShortLength), c.greek) << c.name;
    EXPECT_EQ(name, c.shown) << c.name;

    std::u16string wide = Widen(c.name);
    EXPECT_EQ(GreekDisplayNameW(wide, kShortLength), c.greek) << c.name;
    EXPECT_EQ(wide, Widen(c.shown)) << c.name;
  }
}

TEST(DisplayNames, ResultIsCutToTheMaximumLength) {
  std::string name = "DELTA_T_HAT";
  EXPECT_TRUE(GreekDisplayName(name, 4));
  // The cut comes after the replacement: DELTA has already shrunk to D, so four characters reach
  // as far as the second "_".
  EXPECT_EQ(name, "D_T_");
}

TEST(DisplayNames, NamesStayAsTypedWithoutSubscripts) {
  FormatInfo.ShowSubscripts = false;
  for (const NameCase& c : kNames) {
    std::string name = c.name;
    EXPECT_FALSE(GreekDisplayName(name, kShortLength)) << c.name;
    EXPECT_EQ(name, c.name);
  }
  std::u16string wide = u"ALPHA_1";
  EXPECT_FALSE(GreekDisplayNameW(wide, kShortLength));
  EXPECT_EQ(wide, u"ALPHA_1");
}

TEST(DisplayNames, PrimeSuffixes) {
  // A suffix is replaced at the end of the name or before an operator, but not before "[" or
  // another letter.
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"X_PRIME", "X'"},
      {"X_DPRIME", "X''"},
      {"X_TPRIME", "X'''"},
      {"x_prime", "x'"},
      {"X_PRIME[2]", "X_PRIME[2]"},
      {"X_PRIME+1", "X'+1"},
      {"X_PRIMEX", "X_PRIMEX"},
      {"A_PRIME*B_DPRIME", "A'*B''"},
  };
  for (const auto& c : cases) {
    std::string name = c.name;
    ApplyPrimeSuffixes(name, kShortLength);
    EXPECT_EQ(name, c.shown) << c.name;
  }
}

TEST(DisplayNames, WidthCountsOnlyWhatIsDrawn) {
  EquationCharWidth = 7;
  FormatInfo.ShowSubscripts = false;
  // With subscripts off all five characters count: 5 * 7 = 35.
  EXPECT_EQ(NameDisplayWidth("T_out"), 35);
  FormatInfo.ShowSubscripts = true;
  const struct {
    const char* name;
    int characters;
  } cases[] = {
      {"T_out", 4},  // the "_" takes no room
      {"X_a_b", 3},  // nor does the second
      {"X_", 1},     // nor one at the end
      {"D_@T", 1},   // "_@" and the character after it
      {"X__1", 1},   // "__" and the character after it
      {"A'_b'", 5},  // inside quotes "_" counts
      {"", 0},
  };
  for (const auto& c : cases) {
    // T_out now takes 4 * 7 = 28, and the empty name 0.
    EXPECT_EQ(NameDisplayWidth(c.name), c.characters * 7) << c.name;
  }
}

}  // namespace
}  // namespace zol
