// Basic types shared by every subsystem: the 80-bit real, display formats,
// rectangles and the value markers that every subsystem tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zol {

// All model values, constants and results are 80-bit extended reals.
using Extended = long double;
static_assert(sizeof(Extended) == 16 && __LDBL_MANT_DIG__ == 64,
              "ZOL needs the x86 80-bit extended real as long double");

using SmallInt = std::int16_t;

// Value markers, recognised by equality of the whole value.
inline constexpr Extended UnsetValue = 9.99E+3998L;          // a value that is not set
inline constexpr Extended InfinityValue = 1E+3999L;          // infinity; as a limit: no limit
inline constexpr Extended LocalUnsetValue = -9.99999E-997L;  // function-local value not set
inline constexpr Extended UnsetGuess = -9999.0L;             // guess and limit code: unset
inline constexpr Extended UnavailableProperty = -999.0L;     // property not available

// Names of variables, functions and blocks are cut to this many characters.
inline constexpr int MaxNameLength = 30;

// Display styles of a DecForm (one byte in files).
enum DisplayStyle : std::uint8_t {
  FloatDecimal = 0,
  FixedDecimal = 1,
  NoShow = 2,
  Auto = 3,
  StrVar = 4,
  EngDecimal = 5,
  TimeForm = 6,
};

// Display format of one number (3 bytes in files: style byte, int16 digits).
struct DecForm {
  DisplayStyle Style = Auto;
  SmallInt Digits = 4;
  bool operator==(const DecForm&) const = default;
};

// Which complex part a variable or equation stands for.
enum RealImagType : std::uint8_t { realPart = 0, imagPart = 1, realOnly = 2 };

struct TRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TRect&) const = default;
};

struct SmallRect {
  SmallInt Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct SmallPoint {
  SmallInt X = 0, Y = 0;
};

// Cuts a name to the 30 characters that names may hold.
inline std::string CutName(const std::string& name) {
  return name.size() > MaxNameLength ? name.substr(0, MaxNameLength) : name;
}

// String values and the other "short" texts hold at most 255 characters.
inline constexpr std::size_t MaxShortString = 255;
inline std::string CutShortString(const std::string& text) {
  return text.substr(0, MaxShortString);
}

// Upper-case copy of 8-bit text (ASCII letters only, like every name comparison).
inline std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Lower-case copy of 8-bit text (ASCII letters only).
inline std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace zol
