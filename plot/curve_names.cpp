/*
 * Turns a curve record into the one line of text it is listed under. PlotLineName splits TableNo
 * into a fit and a source, puts the plot number and fit words in front, and adds column names for
 * a table source or an isoline label for a negative one. The labels depend on shared state:
 * IsolineUnitsText leaves its quantity's decimals in ScratchDecForm and FixedValue formats with
 * whatever was left there, so the units have to be fetched first.
 */
#include "plot/curve_names.h"

#include <cstdlib>

#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"

namespace zol {

DecForm ScratchDecForm;

namespace {

void ResetScratchDecForm() { ScratchDecForm = DecForm{}; }
ZOL_RESET_HOOK(ResetScratchDecForm)

constexpr std::size_t MaxLineNameLength = 255;
// "Contour plot of " and a variable name fit in this many characters.
constexpr std::size_t MaxContourNameLength = 46;

// Indexed by the fit code 1 to 5; entry 0 only keeps the index equal to the code.
const char* const FitWords[] = {
    "", "Poly fit of ", "Exp fit of ", "Power fit of ", "Log fit of ", "User fit of "};
const char* const TableWords[] = {"", "Parametric ", "Lookup ", "Arrays ", "Integral "};

std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

std::string SIEnergy() { return UnitSettings.EUnits == kJoule ? "kJ" : "J"; }

// The value in fixed notation with the decimals IsolineUnitsText set.
std::string FixedValue(Extended value) { return FormatDecForm(ScratchDecForm, value); }

// The isoline values whose decimals no quantity sets are shown with two.
std::string TwoDecimals(Extended value) {
  // Overwrites the shared format, so a later FixedValue call also shows two decimals until the
  // format is set again.
  ScratchDecForm = DecForm{FixedDecimal, 2};
  return FormatDecForm(ScratchDecForm, value);
}

// The label of isoline kind m of property plot p (1 T-s, 2 T-v, 3 P-v,
// 4 P-h, 5 psychrometric, 6 h-s, 7 T-h); empty for the kinds without one.
std::string IsolineLabel(int p, int m, Extended v) {
  if (p == 5) {
    switch (m) {
      case 1: return GetMessageText(MsgSaturationLine);
      case 2: return "Rel. Humidity=" + TwoDecimals(v);
      case 3: {
        // Kept in a local because the call sets the decimals FixedValue uses; inside one
        // expression with +, C++ does not fix which operand is evaluated first.
        const std::string units = IsolineUnitsText(1);
        return "Wetbulb=" + FixedValue(v) + units;
      }
      case 6: {
        const std::string units = IsolineUnitsText(-6);
        return "Volume=" + FixedValue(v) + units;
      }
      default: return "";
    }
  }
  switch (m) {
    case 1: return GetMessageText(MsgSaturatedLiquidLine);
    case 2: return GetMessageText(MsgSaturatedVaporLine);
    case 3:
      // Pressure is an axis of plots 3 and 4, so their kind 3 lines hold temperature; on the
      // others they hold pressure.
      if (p == 3 || p == 4) {
        const std::string units = IsolineUnitsText(1);
        return "T=" + FixedValue(v) + units;
      } else {
        const std::string value = ValueToText(DecForm{Auto, 2}, v);
        return "P=" + value + IsolineUnitsText(2);
      }
    case 4: return "x=" + TwoDecimals(v);
    case 6:
      // Entropy is an axis of plot 1, so kind 6 shows volume there, without units.
      if (p == 1) return "v=" + TwoDecimals(v);
      if (p == 6) return "";
      {
        const std::string units = IsolineUnitsText(5);
        return "s=" + FixedValue(v) + units;
      }
    default: return "";
  }
}

std::string VariableName(int varNo) {
  if (MainBlock == nullptr || varNo < 1 || varNo > MainBlock->NVars) return "";
  return MainBlock->Var(varNo)->Name;
}

}  // namespace

const std::vector<std::string>& CurveLineNames() {
  static const std::vector<std::string> names = {"None",        "Solid",   "Dotted",
                                                 "Thick",       "Dashed",  "ThickDotted",
                                                 "ThickDashed", "DashDot", "ThickDashDot"};
  return names;
}

std::string PlotLineName(const PlotInfoRec* curve) {
  if (curve == nullptr) return "";
  // A TableNo of -1998 gives source 2 after two steps of 1000, and (2 + 1998) / 1000 makes fit 2,
  // "Exp fit of ".
  const int code = CurveSourceTable(curve->TableNo);
  const int fit = (code - curve->TableNo) / 1000;
  std::string name = std::to_string(curve->PlotNo) + ".  ";
  if (fit >= 1 && fit <= 5) name += FitWords[fit];

  if (code >= 1 && code <= 4) {
    if (curve->PlotType == PlotTypeInd::BandedPlot) {
      // A colour-band plot replaces the name built so far, plot number and fit words included.
      const std::string prefix = "Contour plot of ";
      if (code == 1 && curve->ContourVarNo > 0)
        name = Cut(prefix + VariableName(curve->ContourVarNo), MaxContourNameLength);
      else
        name = prefix + TableWords[code] + "table";
    } else {
      name += curve->AxisName[2];
      if (curve->YScale == 2) name += " (Y2)";
      name += " vs " + curve->AxisName[1];
      if (curve->XScale == 2) name += " (X2)";
    }
    if (code == 4 && curve->PlotTableID >= 1 && curve->PlotTableID <= 32765)
      name += "   (Run=" + std::to_string(curve->PlotTableID) + ")";
  } else if (code == -478) {
    // This code and -477 are tested before the general negative branch, which would split -478
    // into 47 and 8 and leave only the number prefix.
    name = curve->AxisName[1];
  } else if (code == -477) {
    name = Cut(Cut(curve->AxisName[2] + " vs ", 34) + curve->AxisName[1], 64);
  } else if (code < 0) {
    // For -43, p is 4 and m is 3: a temperature line on a P-h plot.
    const int p = -code / 10;
    const int m = -code % 10;
    if (p >= 1 && p <= 7) name += IsolineLabel(p, m, curve->ConstValue);
  }
  return Cut(name, MaxLineNameLength);
}

std::string IsolineUnitsText(int code) {
  const bool si = UnitSettings.Units == SI;
  const bool molar = UnitSettings.Specific == Molar;
  std::string units;
  int decimals = 0;
  // The sign only matters for volume: -6 lands in the same case as 6 and is told apart there by
  // code > 0.
  switch (std::abs(code)) {
    case 1:
      if (si)
        units = UnitSettings.TUnits == KR ? " [K]" : " [C]";
      else
        units = UnitSettings.TUnits == KR ? " [R]" : " [F]";
      break;
    case 2:
      if (si) {
        static const char* const texts[] = {" [kPa]", " [bar]", " [Pa]", " [MPa]"};
        static const int digits[] = {0, 2, 0, 3};
        // Both arrays follow the order of the pressure unit numbers; a number above MPa falls back
        // to entry 0, kPa without decimals.
        const int i = UnitSettings.PUnits <= MPa ? UnitSettings.PUnits : 0;
        units = texts[i];
        decimals = digits[i];
      } else if (UnitSettings.PUnits != kP) {
        units = " [atm]";
        decimals = 2;
      } else {
        units = " [psia]";
        decimals = 1;
      }
      break;
    case 3:
      if (si)
        units = " [" + SIEnergy() + (molar ? "/kmol]" : "/kg]");
      else
        units = molar ? " [Btu/lbmol]" : " [Btu/lb\\dm\\]";
      break;
    case 5:
      if (si)
        units = " [" + SIEnergy() + (molar ? "/kmol-K]" : "/kg-K]");
      else
        units = molar ? " [Btu/lbmol-R]" : " [Btu/lb\\dm\\-R]";
      decimals = 3;
      break;
    case 6:
      if (code > 0) {
        if (si)
          units = molar ? " [m\\u3\\/kmol]" : " [m\\u3\\/kg]";
        else
          units = molar ? " [ft\\u3\\/lbmol]" : " [ft\\u3\\/lb\\dm\\]";
      } else if (si) {
        units = molar ? " [m3/kmol]" : " [m3/kg]";
      } else {
        units = molar ? " [ft3/lbmol]" : " [ft3/lbm]";
      }
      decimals = 3;
      break;
    case 13: decimals = 4; break;
    case 14: decimals = 2; break;
    default: break;
  }
  // Set for unlisted codes too, with 0 decimals, so the format of an earlier quantity does not
  // linger.
  ScratchDecForm = DecForm{FixedDecimal, static_cast<SmallInt>(decimals)};
  return units;
}

}  // namespace zol
