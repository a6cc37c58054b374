#include "core/property_units.h"

#include "core/settings.h"

namespace zol {

std::string PropertyUnitsText(std::int32_t kind) {
  const UnitInfoRec& u = UnitSettings;
  const bool si = u.Units == SI;
  const bool molar = u.Specific == Molar;
  const std::string energy = si ? (u.EUnits == Joule ? "J" : "kJ") : "Btu";
  const std::string amount = si ? (molar ? "kmol" : "kg") : (molar ? "lbmol" : "lb_m");
  switch (kind) {
    case 1:
    case 11:
    case 12:
      if (si) return u.TUnits == CF ? "C" : "K";
      return u.TUnits == CF ? "F" : "R";
    case 2:
      if (!si) return u.PUnits == baratm ? "atm" : "psia";
      switch (u.PUnits) {
        case baratm: return "bar";
        case Pa: return "Pa";
        case MPa: return "MPa";
        default: return "kPa";
      }
    case 3:
    case 4: return energy + "/" + amount;
    case 5: return energy + "/" + amount + (si ? "-K" : "-R");
    case 6: return (si ? "m^3/" : "ft^3/") + amount;
    case 7:
    case 13:
    case 14: return "-";
    case 9: return si ? "kg/m-s" : "lb_m/ft-hr";
    case 10: return si ? "W/m-K" : "Btu/hr-ft-R";
    case 15:
      return (si ? (molar ? "kmol" : "kg") + std::string("/m^3")
                 : (molar ? "lbmol" : "lb_m") + std::string("/ft^3"));
    case 16: return si ? "N/m" : "lb_f/ft";
    case 17: return si ? "kg/kmol" : "lb_m/lbmol";
    case 18: return si ? "m/s" : "ft/s";
    case 19: return u.Trig == Degrees ? "degrees" : "radians";
    case 102: return "%";
    default: return "";
  }
}

}  // namespace zol
