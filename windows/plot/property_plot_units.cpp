/*
 * Builds unit texts from the current unit settings and rounds computed isoline values. SUnits also
 * leaves the matching decimals in ScratchDecForm, so a caller that formats a value with them must
 * call it first, and the next call may replace them.
 */
#include "windows/plot/property_plot_units.h"

#include <cmath>

#include "core/settings.h"
#include "plot/curve_names.h"

namespace zol {

namespace {

// The degree sign in code page 1252.
const std::string Degree = "\xB0";

void SetDigits(int digits) {
  ScratchDecForm = DecForm{FixedDecimal, static_cast<SmallInt>(digits)};
}

}  // namespace

std::string SUnits(int code) {
  const UnitInfoRec& u = UnitSettings;
  const bool si = u.Units == SI;
  const bool molar = u.Specific == Molar;
  const std::string k = u.EUnits == kJoule ? "k" : "";
  switch (code) {
    case 1:
      SetDigits(0);
      if (u.TUnits == KR) return si ? " [K]" : " [R]";
      return si ? " [" + Degree + "C]" : " [" + Degree + "F]";
    case 2:
      if (!si) {
        SetDigits(u.PUnits == kP ? 1 : 2);
        return u.PUnits == kP ? " [psia]" : " [atm]";
      }
      switch (u.PUnits) {
        case kP: SetDigits(0); return " [kPa]";
        case baratm: SetDigits(2); return " [bar]";
        case Pa: SetDigits(0); return " [Pa]";
        case MPa: SetDigits(3); return " [MPa]";
      }
      return "";
    case 3:
      SetDigits(0);
      if (!si) return molar ? " [Btu/lbmol]" : " [Btu/lbm]";
      return molar ? " [" + k + "J/kmol]" : " [" + k + "J/kg]";
    case 5:
      SetDigits(si && u.EUnits == Joule ? 0 : 3);
      if (!si) return molar ? " [Btu/lbmol-R]" : " [Btu/lbm-R]";
      return molar ? " [" + k + "J/kmol-K]" : " [" + k + "J/kg-K]";
    case 6:
      SetDigits(3);
      if (!si) return molar ? " [ft\\u3\\/lbmol]" : " [ft\\u3\\/lb\\dm\\]";
      return molar ? " [m\\u3\\/kmol]" : " [m\\u3\\/kg]";
    case -6:
      SetDigits(3);
      if (!si) return molar ? " [ft3/lbmol]" : " [ft3/lbm]";
      return molar ? " [m3/kmol]" : " [m3/kg]";
    case 13: SetDigits(4); return "";
    case 14: SetDigits(2); return "";
    default: return "";
  }
}

Extended RoundIsolineValue(int digits, Extended x) {
  if (x == 0) return 0;
  const Extended b = std::fabs(x);
  const Extended c = std::trunc(std::log10(b));
  // The exponent is cut towards zero, so values below 1 keep one figure fewer: with digits 2,
  // 0.0237 gives d = 0.001 and h = 0.023.
  const Extended d = std::pow(10.0L, c - digits);
  // The small addend keeps an exact multiple from being cut to the step below.
  Extended h = d * std::trunc(b / d + 0.000001L);
  // With digits 2, 237 gives h = 237, and this step makes it 240.
  if (h > 20) h = 5 * std::trunc((h + 4.9L) / 5);
  // With digits 0, 0.05 gives d = 0.1 and h = 0, so x itself is returned.
  if (h == 0) return x;
  return x < 0 ? -h : h;
}

}  // namespace zol
