/*
 * Computes the properties and freezing point of brines by evaluating one polynomial form with
 * coefficients that differ by brine and property. MakeBrine fills a BrineFluid from the limits
 * here and the coefficient tables. Volume, SpecHeat, Viscosity and Conductivity all go through
 * Property, which finds the inputs, checks their ranges, evaluates in Celsius and converts to the
 * user's units. Prandtl combines three of those results, and the freezing point serves both as a
 * result and as the lower temperature limit of the others. Errors are reported through the global
 * ErrorState.
 */
#include "properties/refrigerants_brines/brines.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/windows/warnings_window.h"
#include "properties/refrigerants_brines/brine_coefficients.h"
#include "properties/refrigerants_brines/family_constructors.h"

namespace zol {

namespace {

// Position and substance number are tied together: index 3 is MA, substance 112 + 3 = 115.
// kLimits, the coefficient tables and the InitBrine functions must keep the same order.
constexpr std::int32_t FirstBrineSubstance = 112;  // EG
// Returned when an input code is missing, with an error set, and also for a quiet object whose
// codes are in order, with no error from here.
constexpr Extended MissingInput = -99;

// The constants of each brine that the coefficient tables do not hold, in
// substance order (112..124).
struct BrineLimits {
  const char* BrineName;
  Extended TLow, THigh, XLow, XHigh;
};
constexpr std::array<BrineLimits, BrineCount> kLimits = {{
    {"EG", -51, 100, 0, 60},
    {"PG", -50, 100, 0, 60},
    {"EA", -45, 40, 0, 60},
    {"MA", -73, 40, 0, 60},
    {"GLYC", -40, 40, 0, 60},
    {"NH3W", -40, 30, 0, 30},
    {"K2CO3", -40, 40, 0, 40},
    {"CACL2", -40, 40, 0, 30},
    {"MGCL2", -33.5L, 40, 0, 30},
    {"NACL", -33.5L, 40, 0, 23},
    {"KAC", -33.5L, 40, 0, 45},
    {"KFO", -33.5L, 40, 0, 48},
    {"LICL", -75, 40, 0, 24},
}};

PropertyObjectPtr MakeBrine(int index) {
  const BrineLimits& limits = kLimits[index];
  const BrineCoefficientTable& table = BrineCoefficientTables[index];
  auto brine = std::make_unique<BrineFluid>();
  brine->SubstanceNo = FirstBrineSubstance + index;
  brine->BrineName = limits.BrineName;
  brine->Tm = table.Tm;
  brine->Xm = table.Xm;
  brine->TLow = limits.TLow;
  brine->THigh = limits.THigh;
  brine->XLow = limits.XLow;
  brine->XHigh = limits.XHigh;
  // The order of these pointers must match the column order of table.Rows; exchanging two would
  // load one property's coefficients into another.
  BrineCoefficients* columns[BrineColumns] = {&brine->FreezeCoef, &brine->DensCoef, &brine->CpCoef,
                                              &brine->CondCoef, &brine->ViscCoef};
  for (int k = 0; k < BrineTerms; ++k) {
    for (int c = 0; c < BrineColumns; ++c) (*columns[c])[k] = table.Rows[k][c];
  }
  return brine;
}

bool InSIJoules() { return UnitSettings.Units == SI && UnitSettings.EUnits == Joule; }

// Range message numbers: Auto style, 4 digits.
std::string RangeText(Extended value) { return ValueToText(DecForm{Auto, 4}, value); }

// The results stay per unit mass when the user has chosen a molar basis, so the user is told
// rather than given a converted value.
void WarnPerMassBasis() {
  if (UnitSettings.Specific == Molar) {
    WindowOf<WarningsWindow>().AddWarning(GetMessageText(MsgBrineMassBasis));
  }
}

}  // namespace

Extended BrineTempToCelsius(Extended t) {
  const bool kelvinOrRankine = UnitSettings.TUnits == KR;
  if (UnitSettings.Units == SI) return kelvinOrRankine ? t - KelvinAtZeroCelsius : t;
  if (kelvinOrRankine) return t / RankinePerKelvin - KelvinAtZeroCelsius;
  // 50 F gives 18 * 5 / 9 = 10 C.
  return (t - 32) * 5 / 9;
}

Extended CelsiusToUserTemp(Extended celsius, std::string& letter) {
  const bool kelvinOrRankine = UnitSettings.TUnits == KR;
  if (UnitSettings.Units == SI) {
    letter = kelvinOrRankine ? "K" : "C";
    return kelvinOrRankine ? celsius + KelvinAtZeroCelsius : celsius;
  }
  letter = kelvinOrRankine ? "R" : "F";
  if (kelvinOrRankine) return (celsius + KelvinAtZeroCelsius) * RankinePerKelvin;
  // RankinePerKelvin is also the number of Fahrenheit degrees in one Celsius degree: 10 C gives 18
  // + 32 = 50 F.
  return celsius * RankinePerKelvin + 32;
}

Extended BrineFluid::BrinePolynomial(const BrineCoefficients& coef, Extended x, Extended t) const {
  // Powers by multiplication: up to (x - Xm)^5 and (t - Tm)^3.
  std::array<Extended, 6> dx{1};
  std::array<Extended, 4> dt{1};
  // Element 0 of each array is 1, which starts the products and makes a term with exponent 0 leave
  // that factor out.
  for (size_t i = 1; i < dx.size(); ++i) dx[i] = dx[i - 1] * (x - Xm);
  for (size_t j = 1; j < dt.size(); ++j) dt[j] = dt[j - 1] * (t - Tm);
  Extended sum = 0;
  for (int k = 0; k < BrineTerms; ++k) {
    // Exponents must stay within 0..5 for concentration and 0..3 for temperature, the sizes of the
    // two arrays. With x - Xm = 3, t - Tm = 4 and exponents 2 and 1, the coefficient is multiplied
    // by 9 * 4 = 36.
    const auto [i, j] = BrineExponents[k];
    sum += coef[k] * dx[i] * dt[j];
  }
  return sum;
}

// A null t means that the caller needs the concentration only; a temperature code is then passed
// over and not required. On failure t or x may already have been written, so the caller must go by
// the result.
bool BrineFluid::FindInputs(const PropertyInputs& in, Extended* t, Extended& x) const {
  bool haveT = false;
  bool haveX = false;
  for (int k = 1; k >= 0; --k) {  // backwards, so the first of two equal codes wins
    if (Indicator[k] == IndicatorT && t) {
      *t = in[k];
      haveT = true;
    } else if (Indicator[k] == BrineIndicator) {
      x = in[k];
      haveX = true;
    }
  }
  if (haveX && (haveT || !t)) return true;
  SetError(ErrBadBrineIndicator);
  return false;
}

bool BrineFluid::TemperatureInRange(Extended t, Extended x, const std::string& operation) const {
  const Extended celsius = BrineTempToCelsius(t);
  // Melinder's correlations hold for the liquid only.
  Extended lowest = TLow;
  // A brine with TLow = -51 that freezes at -10 C at this concentration is refused at -20 C. For x
  // outside its limits only TLow counts here, and ConcentrationInRange is left to refuse x.
  if (x >= XLow && x <= XHigh) lowest = std::max(TLow, FreezingPoint(x));
  if (celsius >= lowest && celsius <= THigh) return true;
  std::string letter;
  // The limits go back to the user's unit because the message shows them beside t, which is
  // printed as it was entered.
  const Extended low = CelsiusToUserTemp(lowest, letter);
  const Extended high = CelsiusToUserTemp(THigh, letter);
  SetError(ErrTemperatureOutOfRange,
           RangeText(low) + " " + letter + " to " + RangeText(high) + " " + letter,
           RangeText(t) + " " + letter, " for the " + operation + " of " + BrineName);
  return false;
}

bool BrineFluid::ConcentrationInRange(Extended x, const std::string& operation) const {
  if (x >= XLow && x <= XHigh) return true;
  SetError(ErrConcentrationOutOfRange, RangeText(XLow) + "% to " + RangeText(XHigh) + " %",
           RangeText(x) + " %", " for the " + operation + " of " + BrineName);
  return false;
}

// The order of the checks matters: bad input codes are reported even for a quiet object, while
// range errors are not, since the quiet return comes before them.
Extended BrineFluid::Property(const PropertyInputs& in, Quantity quantity) {
  // Indexed by Quantity, so the order must follow that enum. Volume appears as Density in the
  // range messages.
  static const char* const kNames[] = {"Density", "SpecHeat", "Viscosity", "Conductivity"};
  Extended t = 0;
  Extended x = 0;
  if (!FindInputs(in, &t, x)) return MissingInput;
  if (Quiet) return MissingInput;
  const std::string operation = kNames[static_cast<int>(quantity)];
  // The second check runs only if the first passes, so one call reports at most one range error.
  if (!TemperatureInRange(t, x, operation) || !ConcentrationInRange(x, operation))
    return UnavailableProperty;
  const Extended celsius = BrineTempToCelsius(t);
  Extended value = 0;
  switch (quantity) {
    case Quantity::Volume:
      // The polynomial gives density, and its reciprocal is the specific volume: 1000 kg/m^3
      // becomes 0.001 m^3/kg.
      value = 1 / BrinePolynomial(DensCoef, x, celsius);
      PropResultFromSI(6, value);
      WarnPerMassBasis();
      break;
    case Quantity::SpecHeat:
      // The table's J/kg-K become kJ/kg-K, and the next line undoes this when the user works in
      // joules: 3500 becomes 3.5 and then 3500 again.
      value = BrinePolynomial(CpCoef, x, celsius) / 1000;
      if (InSIJoules()) value *= 1000;
      PropResultFromSI(8, value);
      WarnPerMassBasis();
      break;
    case Quantity::Viscosity:
      // The polynomial yields the logarithm of mPa-s; a sum of 0 means 1 mPa-s, which is 0.001
      // Pa-s.
      value = std::exp(BrinePolynomial(ViscCoef, x, celsius)) * 0.001L;
      PropResultFromSI(9, value);
      break;
    case Quantity::Conductivity:
      value = BrinePolynomial(CondCoef, x, celsius);
      PropResultFromSI(10, value);
      break;
  }
  return value;
}

Extended BrineFluid::Volume(const PropertyInputs& in) { return Property(in, Quantity::Volume); }

Extended BrineFluid::SpecHeat(const PropertyInputs& in) { return Property(in, Quantity::SpecHeat); }

Extended BrineFluid::Viscosity(const PropertyInputs& in) {
  return Property(in, Quantity::Viscosity);
}

Extended BrineFluid::Conductivity(const PropertyInputs& in) {
  return Property(in, Quantity::Conductivity);
}

// ErrorState is tested after each of the three properties, so that a failed one neither enters the
// quotient nor is followed by further messages.
Extended BrineFluid::Prandtl(const PropertyInputs& in) {
  if (Quiet || ErrorState > 0) return UnavailableProperty;
  const Extended mu = Viscosity(in);
  if (ErrorState > 0) return UnavailableProperty;
  Extended k = Conductivity(in);
  if (ErrorState > 0) return UnavailableProperty;
  const Extended cp = SpecHeat(in);
  if (ErrorState > 0) return UnavailableProperty;
  // With cp in kJ/kg-K, k in kW/m-K.
  if (UnitSettings.Units == SI && UnitSettings.EUnits == kJoule) k /= 1000;
  WarnPerMassBasis();
  return cp * mu / k;
}

Extended BrineFluid::FamilyOperation(const PropertyInputs& in) {
  Extended x = 0;
  // The null pointer says that no temperature is needed, so a call with the concentration alone is
  // accepted.
  if (!FindInputs(in, nullptr, x)) return MissingInput;
  if (Quiet) return MissingInput;
  if (!ConcentrationInRange(x, "FreezingPt")) return UnavailableProperty;
  std::string letter;
  return CelsiusToUserTemp(FreezingPoint(x), letter);
}

Extended BrineFluid::FreezingPoint(Extended x) const {
  // The polynomial form needs a temperature although the result is wanted for x alone, so the
  // middle of the brine's range is always used: (-51 + 100) / 2 = 24.5 C for EG.
  return BrinePolynomial(FreezeCoef, x, (TLow + THigh) / 2);
}

// Always an error for a brine: the message joins two texts, is cut to 255 characters, and no
// number is computed.
Extended BrineFluid::MolarMass() {
  SetPreparedError(
      (GetMessageText(ErrBrineMolarMass) + GetMessageText(MsgBrineMassBasis)).substr(0, 255));
  return UnavailableProperty;
}

// Each function passes its brine's position in kLimits, for example 7 for CaCl2, which makes
// substance 112 + 7 = 119.
PropertyObjectPtr InitBrineEG() { return MakeBrine(0); }
PropertyObjectPtr InitBrinePG() { return MakeBrine(1); }
PropertyObjectPtr InitBrineEA() { return MakeBrine(2); }
PropertyObjectPtr InitBrineMA() { return MakeBrine(3); }
PropertyObjectPtr InitBrineGLYC() { return MakeBrine(4); }
PropertyObjectPtr InitBrineNH3W() { return MakeBrine(5); }
PropertyObjectPtr InitBrineK2CO3() { return MakeBrine(6); }
PropertyObjectPtr InitBrineCaCl2() { return MakeBrine(7); }
PropertyObjectPtr InitBrineMgCl2() { return MakeBrine(8); }
PropertyObjectPtr InitBrineNaCl() { return MakeBrine(9); }
PropertyObjectPtr InitBrineKAC() { return MakeBrine(10); }
PropertyObjectPtr InitBrineKFO() { return MakeBrine(11); }
PropertyObjectPtr InitBrineLiCl() { return MakeBrine(12); }

}  // namespace zol
