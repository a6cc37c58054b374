/*
 * Tests the conversions between extended-precision numbers and text in both directions, for
 * display, exact round trips and typed input. Display goes through a DecForm, which pairs a style
 * with a digit count; reading reports failure by an error position or a false result. Both
 * directions depend on global settings for the decimal character, thousands separators and
 * automatic digits. Tests change these settings without putting them back, so each test counts on
 * starting from the defaults.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/settings.h"
#include "core/string_pool.h"

namespace zol {
namespace {

struct FormatCase {
  DecForm form;
  Extended value;
  const char* text;
};

// Uses EXPECT so that one wrong text does not hide the cases after it. The value is printed as a
// double, so a tiny one such as 1E-1000 shows up as 0 in a failure message.
void ExpectTexts(const std::vector<FormatCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(ValueToText(c.form, c.value), c.text)
        << "style " << int(c.form.Style) << " digits " << c.form.Digits << " value "
        << static_cast<double>(c.value);
  }
}

TEST(ValueToText, AutoStyleShowsFourSignificantDigits) {
  ExpectTexts({
      {{Auto, 4}, 0, "0"},
      {{Auto, 4}, -0.0L, "0"},
      {{Auto, 4}, 1234.5678L, "1235"},
      {{Auto, 4}, 12.345678L, "12.35"},
      {{Auto, 4}, 2.5L, "2.5"},
      {{Auto, 4}, 3, "3"},
      {{Auto, 4}, -12.5L, "-12.5"},
      {{Auto, 4}, 0.000123456L, "0.0001235"},
      {{Auto, 4}, 2345678, "2.346E+06"},
      // Whole numbers keep all their digits up to 1E6, then go floating.
      {{Auto, 4}, 8001, "8001"},
      {{Auto, 4}, -123456, "-123456"},
      {{Auto, 4}, 1E6L, "1000000"},
      {{Auto, 4}, -1E6L, "-1000000"},
      {{Auto, 4}, 1000001, "1.000E+06"},
      {{Auto, 4}, 1E-7L, "1.000E-07"},
      {{Auto, 4}, 1E-1000L, "0"},
      {{Auto, 4}, LocalUnsetValue, "not defined"},
      {{Auto, 4}, UnsetValue, "infinity"},
      {{Auto, 4}, InfinityValue, "infinity"},
      {{Auto, 4}, -UnsetValue, "-infinity"},
      {{Auto, 4}, std::numeric_limits<Extended>::quiet_NaN(), "???"},
  });
}

TEST(ValueToText, AutoDigitsIsProgramWide) {
  AutoDigits = 6;
  // The form's own digit count of 1 is ignored: six significant digits of 12.345678 give 12.3457.
  EXPECT_EQ(ValueToText({Auto, 1}, 12.345678L), "12.3457");
}

TEST(ValueToText, FixedFloatingEngineeringAndTimeStyles) {
  ExpectTexts({
      {{FloatDecimal, 0}, 12345, "1E+04"},
      {{FloatDecimal, 3}, 6.0221E+123L, "6.022E+123"},
      {{FloatDecimal, 3}, -12345, "-1.235E+04"},
      {{FixedDecimal, 2}, 1234567.891L, "1234567.89"},
      {{FixedDecimal, 0}, 2.4L, "2"},
      {{FixedDecimal, 0}, 2.5L, "3"},
      {{FixedDecimal, 0}, -2.5L, "-3"},
      {{FixedDecimal, 2}, 0.125L, "0.13"},
      {{FixedDecimal, 2}, 0.135L, "0.14"},
      {{FixedDecimal, 2}, -0.001L, "0.00"},
      {{FixedDecimal, 2}, InfinityValue, "infinity"},
      {{EngDecimal, 3}, 12350, "12.35E3"},
      {{EngDecimal, 3}, 0.0001235L, "123.5E-6"},
      {{EngDecimal, 3}, 1235, "1.235E+03"},
      {{EngDecimal, 3}, -12350, "-12.35E3"},
      {{TimeForm, 2}, 1.9999999L, "2:00:00"},
      {{TimeForm, 1}, 1.0833333333L, "1:05"},
      {{TimeForm, 2}, 12.501944444L, "12:30:07"},
      {{TimeForm, 0}, -0.75L, "-0:45"},
      {{TimeForm, 9}, 0.5L, "0:30:00"},
  });
}

// Whole numbers take a shorter road than printf; they must read the same.
TEST(ValueToText, WholeNumbersReadAsTheCLibraryPrintsThem) {
  const Extended values[] = {
      0, -0.0L, 1, -1, 2, 8001, -4096, 1E6L, 123456789012345, -999999999999999L, 1E15L, -1E15L};
  for (const Extended value : values) {
    for (int decimals = 0; decimals <= 4; ++decimals) {
      char text[64];
      std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
      // The library prints negative zero as "-0", but the display drops that sign, so the expected
      // text starts one character later.
      const std::string expected = text[0] == '-' && value == 0 ? text + 1 : text;
      EXPECT_EQ(ValueToTextPlain({FixedDecimal, static_cast<SmallInt>(decimals)}, value), expected)
          << static_cast<double>(value) << " with " << decimals << " decimals";
    }
  }
}

TEST(ValueToText, ThousandsSeparatorsAndDecimalComma) {
  FormatInfo.DoThousandsSeparator = true;
  ExpectTexts({
      {{FixedDecimal, 2}, 1234567.891L, "1,234,567.89"},
      {{FixedDecimal, 0}, -1234, "-1,234"},
      {{FixedDecimal, 0}, 123, "123"},
      {{FloatDecimal, 3}, 12345, "1.235E+04"},
      {{Auto, 4}, 1234.5678L, "1,235"},
      {{Auto, 4}, -123456, "-123,456"},
  });
  // The plain variant leaves out separators even while the preference is on, and the preference
  // must still be on afterwards.
  EXPECT_EQ(ValueToTextPlain({FixedDecimal, 2}, 1234567.891L), "1234567.89");
  EXPECT_TRUE(FormatInfo.DoThousandsSeparator);

  // With a decimal comma the two characters swap roles, and the point now groups the thousands.
  SetLanguageCharacters(',');
  ExpectTexts({
      {{FixedDecimal, 2}, 1234567.891L, "1.234.567,89"},
      {{Auto, 4}, 12.345678L, "12,35"},
  });
}

TEST(GroupedInThousands, CommasWhateverThePreferenceAndTheDecimalComma) {
  FormatInfo.DoThousandsSeparator = false;
  SetLanguageCharacters(',');
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {10'000'000, "10,000,000"}, {-123456, "-123,456"}};
  // The minus sign does not count as a digit: -123456 gets its one comma after three digits, not
  // after the sign.
  for (const auto& [n, text] : cases) EXPECT_EQ(GroupedInThousands(n), text) << n;
}

TEST(RoundTripText, EveryDigitThatReadsBackAsTheSameValue) {
  // The values include ones far outside the range of double and the neighbour of 1, which differs
  // from it only in the last mantissa bit.
  for (const Extended value : {0.1L, 1 / 3.0L, -2.0L / 7, 1.505E24L, 6.02E-23L, 1E-4000L, 1E3000L,
                               std::nextafter(1.0L, 2.0L)}) {
    const std::string text = RoundTripText({Auto, 4}, value);
    EXPECT_EQ(std::strtold(text.c_str(), nullptr), value) << text;
    // The style and digit count do not shorten the text: two fixed decimals must give the same
    // digits as Auto.
    EXPECT_EQ(RoundTripText({FixedDecimal, 2}, value), text);
  }
  EXPECT_EQ(RoundTripText({Auto, 4}, 2), "2");
  EXPECT_EQ(RoundTripText({Auto, 4}, 0.1L), "0.1");
  EXPECT_EQ(RoundTripText({Auto, 4}, 1E-1000L), "1e-1000");  // shown as 0
  // Markers, strings and times keep the texts of the display.
  EXPECT_EQ(RoundTripText({Auto, 4}, LocalUnsetValue), "not defined");
  EXPECT_EQ(RoundTripText({Auto, 4}, UnsetValue), "infinity");
  EXPECT_EQ(RoundTripText({Auto, 4}, -InfinityValue), "-infinity");
  EXPECT_EQ(RoundTripText({Auto, 4}, std::numeric_limits<Extended>::quiet_NaN()), "???");
  EXPECT_EQ(RoundTripText({StrVar, 0}, InternString("steam")), "steam");
  EXPECT_EQ(RoundTripText({TimeForm, 1}, 1.0833333333L), "1:05");
}

TEST(FormatDecForm, StringVariablesShowTheirPoolText) {
  std::int32_t id = InternString("steam");
  EXPECT_EQ(ValueToText({StrVar, 0}, id), "steam");
  EXPECT_EQ(ValueToText({StrVar, 0}, id + 0.4L), "steam");
  EXPECT_EQ(ValueToText({StrVar, 0}, id + 1), "??");
  EXPECT_EQ(ValueToText({StrVar, 0}, -2), "??");
}

TEST(FormatDecForm, NotANumberIsReportedAsException) {
  EXPECT_EQ(FormatDecForm({FixedDecimal, 2}, std::numeric_limits<Extended>::quiet_NaN()), "NaN");
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_EQ(ErrorMessageText, "Exception");
}

TEST(FormatDecForm, ExtremeValues) {
  // Written in full, 1E300 with two decimals needs 301 digits, a point and two more digits, 304
  // characters in all; the text is held to 255.
  EXPECT_EQ(FormatDecForm({FixedDecimal, 2}, 1E300L).size(), 255u);
  EXPECT_EQ(FormatDecForm({EngDecimal, 3}, 1.5E-4900L), "150.0E-4902");
}

TEST(PowerOfTen, NearestToThePowerOverTheWholeRange) {
  // The typed number is read with correct rounding; pow misses some by a unit.
  for (int n = -4950; n <= 4932; ++n) {
    // The range runs from subnormal numbers near the smallest extended value up to the largest
    // whole power of ten that fits.
    int errorPos = 0;
    ASSERT_EQ(PowerOfTen(n), TextToReal("1E" + std::to_string(n), errorPos)) << n;
  }
}

TEST(AutoDecForm, ChoosesStyleAndDecimals) {
  struct Case {
    Extended value;
    DecForm autoForm, chosenForm;
  };
  // AutoDecForm keeps four significant digits, so 0.000123456 needs seven decimals (0.0001235).
  // ChooseDecForm prefers short fixed forms: it settles for five decimals there and even at 5E-7,
  // and turns to floating style only at 5E-9.
  const Case cases[] = {
      {0, {FixedDecimal, 2}, {FixedDecimal, 2}},
      {1234.5678L, {FixedDecimal, 0}, {FixedDecimal, 0}},
      {0.000123456L, {FixedDecimal, 7}, {FixedDecimal, 5}},
      {5E-7L, {FloatDecimal, 3}, {FixedDecimal, 5}},
      {5E-9L, {FloatDecimal, 3}, {FloatDecimal, 3}},
      {123456, {FixedDecimal, 0}, {FixedDecimal, 0}},
      {2345678, {FloatDecimal, 3}, {FixedDecimal, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AutoDecForm(4, c.value), c.autoForm) << static_cast<double>(c.value);
    EXPECT_EQ(ChooseDecForm(4, c.value), c.chosenForm) << static_cast<double>(c.value);
  }
}

TEST(TextToReal, ReadsNumbersAndTimes) {
  struct Case {
    const char* text;
    Extended value;
    bool valid;
  };
  // Colons separate hours, minutes and seconds: 0:0:36 is 36/3600 = 0.01 hours. A comma is dropped
  // as a thousands separator, so 1,5 reads as 15. A unit after the number is ignored.
  const Case cases[] = {
      {" 12.5 ", 12.5L, true}, {"-1e3", -1000, true},
      {".5", 0.5L, true},      {"12.", 12, true},
      {"1,5", 15, true},       {"2:30", 2.5L, true},
      {"0:0:36", 0.01L, true}, {"1:30 [hr]", 1.5L, true},
      {"2:xx", 0, false},      {"2:", 0, false},
      {"", 0, false},          {"1E", 0, false},
      {"1E5000", 0, false},    {"12a", 0, false},
  };
  for (const auto& c : cases) {
    // Starts at -1 so that a call that forgets to set the position is not taken for success, which
    // is 0.
    int errorPos = -1;
    Extended v = TextToReal(c.text, errorPos);
    EXPECT_EQ(errorPos == 0, c.valid) << c.text;
    if (c.valid) {
      EXPECT_NEAR(double(v), double(c.value), 1E-15) << c.text;
    }
  }
  int errorPos = 0;
  TextToReal("12a", errorPos);
  // The position counts from 1, so the stray letter in "12a" is at 3.
  EXPECT_EQ(errorPos, 3);
  EXPECT_EQ(TextToReal("0.1", errorPos), 0.1L);  // correctly rounded to 64 bits
}

TEST(TextToReal, DecimalCommaConvention) {
  SetLanguageCharacters(',');
  int errorPos = 0;
  EXPECT_EQ(TextToReal("1.234,5", errorPos), 1234.5L);
  EXPECT_EQ(errorPos, 0);
  Extended v = 0;
  EXPECT_TRUE(TextToNumber("12,", v));
  EXPECT_EQ(v, 12);
}

TEST(TextToNumber, MarkersAndFailures) {
  Extended v = 0;
  EXPECT_TRUE(TextToNumber("inf", v));
  EXPECT_EQ(v, InfinityValue);
  EXPECT_TRUE(TextToNumber(" -Infinity", v));
  EXPECT_EQ(v, -InfinityValue);
  EXPECT_TRUE(TextToNumber("12.", v));
  EXPECT_EQ(v, 12);
  EXPECT_TRUE(TextToNumber(" 1 234 ", v));
  EXPECT_EQ(v, 1234);
  EXPECT_FALSE(TextToNumber("abc", v));
  // On failure TextToNumber overwrites the value with UnsetValue, whereas TryTextToReal below
  // leaves the caller's 7 alone.
  EXPECT_EQ(v, UnsetValue);

  v = 7;
  EXPECT_FALSE(TryTextToReal("x", v));
  EXPECT_EQ(v, 7);
}

TEST(TextToInt, StrictIntegersWithinThirtyTwoBits) {
  std::int32_t n = 0;
  EXPECT_TRUE(TextToInt("-42", n));
  EXPECT_EQ(n, -42);
  EXPECT_TRUE(TextToInt("-2147483648", n));
  EXPECT_EQ(n, std::numeric_limits<std::int32_t>::min());
  for (const char* bad : {"2147483648", "1.0", "12x", "", "-", "1,000"}) {
    EXPECT_FALSE(TextToInt(bad, n)) << bad;
  }
  // A grouped integer is accepted only while the separator preference is on; the same "1,000" was
  // refused in the loop above.
  FormatInfo.DoThousandsSeparator = true;
  EXPECT_TRUE(TextToInt("1,000", n));
  EXPECT_EQ(n, 1000);

  // TextToLongInt accepts fractions and rounds halves to the even neighbour: 2.5 gives 2 but 3.5
  // gives 4.
  EXPECT_TRUE(TextToLongInt("2.5", n));
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(TextToLongInt("3.5", n));
  EXPECT_EQ(n, 4);
  EXPECT_FALSE(TextToLongInt("1E10", n));
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(TextToLongInt("abc", n));
  // Plain digits, the longest that skip the decimal parser and those beside.
  const std::pair<const char*, std::int32_t> whole[] = {
      {"0", 0}, {"007", 7}, {"999999999", 999999999}, {"2147483647", 2147483647}, {" 12", 12}};
  // Nine digits always fit in 32 bits, ten may not: 2147483647 passes and 2147483648 is refused
  // below.
  for (const auto& [text, value] : whole) {
    EXPECT_TRUE(TextToLongInt(text, n)) << text;
    EXPECT_EQ(n, value) << text;
  }
  EXPECT_FALSE(TextToLongInt("2147483648", n));
  EXPECT_FALSE(TextToLongInt("", n));
}

std::string LibraryFixedText(Extended value, int decimals) {
  char text[256];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
  return text;
}

// The C library is the oracle: random mantissas over the magnitudes shown in
// fixed notation, with exact halves, signs and the edges of 64 bits.
TEST(PrintfFixedText, WritesWhatTheLibraryWrites) {
  // Here exact halves go to the even digit, as in the library: 2.5 gives 2 and 0.125 gives 0.12,
  // where ValueToText gives 3 and 0.13. The sign also stays on results that round to zero, so
  // -0.001 gives -0.00.
  const std::pair<Extended, int> edges[] = {{0.5L, 0},
                                            {1.5L, 0},
                                            {2.5L, 0},
                                            {0.125L, 2},
                                            {0.375L, 2},
                                            {-0.5L, 0},
                                            {-0.001L, 2},
                                            {-0.0L, 3},
                                            {0.0L, 0},
                                            {1E-30L, 5},
                                            {0x1p-63L, 19},
                                            {0x1p-64L, 19},
                                            {0x1p63L, 0},
                                            {18446744073709551615.0L, 0},
                                            {9.999999999999999999L, 18},
                                            {123456.789L, 19},
                                            {0.1L, 25},
                                            {2.675L, 2}};
  for (const auto& [value, decimals] : edges) {
    EXPECT_EQ(LibraryFixedText(value, decimals), PrintfFixedText(value, decimals))
        << static_cast<double>(value) << " " << decimals;
  }
  // A fixed seed repeats the same sequence on every run, so a failure can be reproduced.
  std::mt19937_64 random(20261216);
  for (int k = 0; k < 20000; ++k) {
    // Setting the top bit makes full 64-bit mantissas. With exponents from -140 to 9 the
    // magnitudes lie between 2^-77 and 2^73, so the texts fit easily in the 256 characters above.
    const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
    const int exponent = static_cast<int>(random() % 150) - 140;
    Extended value = std::ldexp(static_cast<Extended>(mantissa), exponent);
    if (random() % 2) value = -value;
    const int decimals = static_cast<int>(random() % 24);
    ASSERT_EQ(LibraryFixedText(value, decimals), PrintfFixedText(value, decimals))
        << mantissa << " " << exponent << " " << decimals;
  }
}

TEST(RoundReal, HalvesGoUp) {
  // Halves go toward plus infinity, so -2.5 gives -2. The value just below 0.5 must give 0,
  // although adding 0.5 to it in extended precision already rounds to 1. Values too large for 64
  // bits stop at the maximum.
  const std::pair<Extended, std::int64_t> cases[] = {
      {2.5L, 3},
      {3.4L, 3},
      {-2.5L, -2},
      {-2.6L, -3},
      {0.49999999999999999997L, 0},
      {-0.5L, 0},
      {1E30L, std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundReal(value), rounded) << double(value);
}

TEST(ConvertSeparators, BetweenPointAndCommaConventions) {
  // The line is converted from the source convention to the current one, and outer blanks are
  // trimmed. A comma between digits becomes a point, the semicolon between arguments a comma, and
  // the colon between statements a semicolon. The comma in a,b is no decimal comma and stays.
  SourceDecimalChar = ',';
  std::string line = "  f(1,5;2)  ";
  ConvertSeparators(line);
  EXPECT_EQ(line, "f(1.5,2)");
  line = "x=a,b: y=2,5E3";
  ConvertSeparators(line);
  EXPECT_EQ(line, "x=a,b; y=2.5E3");

  SetLanguageCharacters(',');
  SourceDecimalChar = '.';
  // The reverse direction: the argument comma must become a semicolon, or f(1,5,2) would seem to
  // have three arguments. The point in a.b is part of a name and stays.
  line = "x=f(1.5,2); y=a.b";
  ConvertSeparators(line);
  EXPECT_EQ(line, "x=f(1,5;2): y=a.b");

  SourceDecimalChar = ',';
  line = "x = 1.5";
  ConvertSeparators(line);
  EXPECT_EQ(line, "x = 1.5");  // same convention: left alone
}

TEST(NumberConventionHelpers, ThousandsAndDecimalPoint) {
  EXPECT_EQ(StripThousandsSeparators("1,234.5"), "1234.5");
  EXPECT_EQ(StripThousandsSeparators("f(1,2)"), "f(1,2)");
  // StripThousandsSeparators leaves a text alone when its commas are not part of a number, but
  // RemoveThousandsChars drops them regardless and turns two arguments into 12.
  EXPECT_EQ(RemoveThousandsChars("f(1,2)"), "f(12)");
  EXPECT_EQ(LocalizeDecimalPoint("1.5.2"), "1.5.2");
  SetLanguageCharacters(',');
  // Only the first point is replaced.
  EXPECT_EQ(LocalizeDecimalPoint("1.5.2"), "1,5.2");
}

TEST(ReadRealFromText, RangeKinds) {
  struct Case {
    const char* text;
    int kind;
    bool accepted;
  };
  // With limits 0 and 1, kinds 1 and 2 differ at 0, and kinds 4 and 5 differ at 1. Kind 65 takes 0
  // but refuses 1, kind 0 accepts -7 outside the limits, and kind -1 refuses even 1.
  const Case cases[] = {
      {"0", 1, false},   {"-3", 1, false}, {"0.1", 1, true}, {"0", 2, true},  {"1", 3, true},
      {"1.5", 3, false}, {"1", 4, true},   {"1", 5, false},  {"0", 65, true}, {"1", 65, false},
      {"-7", 0, true},   {"1", -1, false}, {"", 0, false},   {"x", 0, false},
  };
  for (const auto& c : cases) {
    // Starts at 99 so that the check below proves a refused text really sets the value to 0.
    Extended v = 99;
    EXPECT_EQ(ReadRealFromText(c.text, 0, 1, c.kind, v), c.accepted)
        << c.text << " kind " << c.kind;
    if (!c.accepted) {
      EXPECT_EQ(v, 0);
    }
  }
}

}  // namespace
}  // namespace zol
