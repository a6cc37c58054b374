/*
 * Builds the status line by appending one word per setting in a fixed order; the angle unit comes
 * last and so has no trailing blank.
 */
#include "core/unit_summary.h"

namespace zol {

std::string UnitSystemSummary(const UnitInfoRec& units) {
  const bool si = units.Units == SI;
  std::string text = si ? "SI " : "Eng ";
  if (units.TUnits == CF)
    text += si ? "C " : "F ";
  else
    text += si ? "K " : "R ";
  if (si) {
    switch (units.PUnits) {
      case kP: text += "kPa "; break;
      case baratm: text += "bar "; break;
      case Pa: text += "Pa "; break;
      case MPa: text += "MPa "; break;
    }
    text += units.EUnits == kJoule ? "kJ " : "J ";
  } else {
    // English units name no energy unit, and every pressure setting but baratm reads as psia.
    text += units.PUnits == baratm ? "atm " : "psia ";
  }
  text += units.Specific == Mass ? "mass " : "molar ";
  text += units.Trig == Degrees ? "deg" : "rad";
  return text;
}

std::string UnitSystemSummary() { return UnitSystemSummary(UnitSettings); }

}  // namespace zol
