// A first cut of unit conversion over a small built-in list of units, until
// the units table drives it: names joined by "-" into products, one "/", and
// whole exponents written with "^" or as trailing digits (m2, m^2).
#include "units/unit_conversion.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "core/function_table.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/text_helpers.h"

namespace zol {

namespace {

// Exponents of length, mass, time, temperature, angle, current, amount.
using Dimensions = std::array<int, 7>;

struct UnitDef {
  const char* Name;
  Extended Factor;  // to the SI base
  Dimensions Dims;
};

constexpr Dimensions kLength{1, 0, 0, 0, 0, 0, 0}, kMass{0, 1, 0, 0, 0, 0, 0},
    kTime{0, 0, 1, 0, 0, 0, 0}, kTemp{0, 0, 0, 1, 0, 0, 0}, kAngle{0, 0, 0, 0, 1, 0, 0},
    kAmount{0, 0, 0, 0, 0, 0, 1}, kEnergy{2, 1, -2, 0, 0, 0, 0}, kPower{2, 1, -3, 0, 0, 0, 0},
    kForce{1, 1, -2, 0, 0, 0, 0}, kPressure{-1, 1, -2, 0, 0, 0, 0}, kVolume{3, 0, 0, 0, 0, 0, 0},
    kNone{0, 0, 0, 0, 0, 0, 0};

// Temperatures convert as differences: no offset is applied.
constexpr UnitDef kUnits[] = {
    {"M", 1, kLength},
    {"CM", 0.01L, kLength},
    {"MM", 0.001L, kLength},
    {"KM", 1000, kLength},
    {"FT", 0.3048L, kLength},
    {"IN", 0.0254L, kLength},
    {"MI", 1609.344L, kLength},
    {"KG", 1, kMass},
    {"G", 0.001L, kMass},
    {"LBM", 0.45359237L, kMass},
    {"LB_M", 0.45359237L, kMass},
    {"S", 1, kTime},
    {"MIN", 60, kTime},
    {"HR", 3600, kTime},
    {"H", 3600, kTime},
    {"DAY", 86400, kTime},
    {"K", 1, kTemp},
    {"C", 1, kTemp},
    {"F", 1 / 1.8L, kTemp},
    {"R", 1 / 1.8L, kTemp},
    {"J", 1, kEnergy},
    {"KJ", 1000, kEnergy},
    {"MJ", 1E6L, kEnergy},
    {"BTU", 1055.056L, kEnergy},
    {"W", 1, kPower},
    {"KW", 1000, kPower},
    {"N", 1, kForce},
    {"KN", 1000, kForce},
    {"LBF", 4.4482216152605L, kForce},
    {"PA", 1, kPressure},
    {"KPA", 1000, kPressure},
    {"MPA", 1E6L, kPressure},
    {"BAR", 1E5L, kPressure},
    {"ATM", 101325, kPressure},
    {"PSIA", 6894.757293168L, kPressure},
    {"PSI", 6894.757293168L, kPressure},
    {"L", 0.001L, kVolume},
    {"GAL", 0.003785411784L, kVolume},
    {"RAD", 1, kAngle},
    {"DEG", EquationPi / 180, kAngle},
    {"MOL", 0.001L, kAmount},
    {"KMOL", 1, kAmount},
    {"LBMOL", 0.45359237L, kAmount},
    {"-", 1, kNone},
};

// Exponents beyond this make the unit unknown (and keep the dimension sums
// far from overflow).
constexpr long MaxUnitExponent = 99;

// Multiplies factor and dims by one name with its exponent (sign: +1 in the
// numerator, -1 in the denominator); false with error 346 when unknown.
bool ApplyUnitName(std::string name, int sign, Extended& factor, Dimensions& dims) {
  const std::string written = UpperCase(name);
  long exponent = 1;
  size_t caret = name.find('^');
  if (caret != std::string::npos) {
    exponent = std::strtol(name.c_str() + caret + 1, nullptr, 10);
    name.resize(caret);
  } else {
    size_t digits = name.find_last_not_of("0123456789");
    if (digits != std::string::npos && digits + 1 < name.size()) {
      exponent = std::strtol(name.c_str() + digits + 1, nullptr, 10);
      name.resize(digits + 1);
    }
  }
  const std::string upper = UpperCase(name);
  if (exponent < -MaxUnitExponent || exponent > MaxUnitExponent) {
    SetError(ErrUnknownUnit, written);
    return false;
  }
  for (const UnitDef& unit : kUnits) {
    if (upper != unit.Name) continue;
    factor *= std::pow(unit.Factor, static_cast<Extended>(sign * exponent));
    for (size_t d = 0; d < dims.size(); ++d)
      dims[d] += sign * static_cast<int>(exponent) * unit.Dims[d];
    return true;
  }
  SetError(ErrUnknownUnit, upper);
  return false;
}

bool ParseUnits(std::string text, Extended& factor, Dimensions& dims) {
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    text = text.substr(1, text.size() - 2);
  }
  StripQuoteMarks(text);
  if (ErrorState > 0) return false;
  RemoveBlanks(text);
  factor = 1;
  dims = kNone;
  if (text.empty() || text == "-") return true;
  int sign = 1;
  std::string name;
  for (size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : '\0';
    if (c == '-' || c == '*' || c == '/' || c == '\0') {
      if (!name.empty() && name != "1" && !ApplyUnitName(name, sign, factor, dims)) return false;
      name.clear();
      if (c == '/') sign = -1;
    } else {
      name += c;
    }
  }
  return true;
}

// Few significant digits for a factor near 1, more for large ones, as the
// conversion dialog shows them.
std::string FactorText(Extended factor) {
  const Extended magnitude = std::fabs(factor);
  std::string text;
  if (magnitude > 1E6L || magnitude < 0.001L) {
    text = FormatDecForm({FloatDecimal, 5}, factor);
  } else {
    int digits = magnitude <= 1E-4L ? 1 : static_cast<int>(9 - std::log(magnitude) / 2.3025L);
    if (digits > 9 || digits < 0) digits = 9;
    text = FormatDecForm({FixedDecimal, static_cast<SmallInt>(digits)}, factor);
    if (text.find('.') != std::string::npos) {
      while (!text.empty() && text.back() == '0') text.pop_back();
      if (!text.empty() && text.back() == '.') text.pop_back();
    }
  }
  return RemoveThousandsChars(text);
}

}  // namespace

void UnitConversionFactor(const std::string& from, const std::string& to, Extended& factor,
                          std::string& text) {
  if (ErrorState > 0) return;
  Extended fromFactor = 1, toFactor = 1;
  Dimensions fromDims{}, toDims{};
  if (!ParseUnits(from, fromFactor, fromDims) || !ParseUnits(to, toFactor, toDims)) return;
  // Angles are dimensionless for conversion.
  fromDims[4] = toDims[4] = 0;
  if (fromDims != toDims) {
    SetError(ErrInconsistentUnits, from, "?", to, "?");
    ErrorHelpContext = 181;
    factor = 1;
    text = FactorText(1);
    return;
  }
  factor = fromFactor / toFactor;
  text = FactorText(factor);
}

}  // namespace zol
