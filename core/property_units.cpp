#include "core/property_units.h"

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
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

bool PropUnitConversion = true;

static void ResetPropUnitConversion() { PropUnitConversion = true; }
ZOL_RESET_HOOK(ResetPropUnitConversion)

namespace {

// Temperature scales.
constexpr Extended FahrenheitAtZeroCelsius = 32;

// The SI base per unit of the user's system, as the SI routines convert.
constexpr Extended KPaPerAtm = 101.325L;
constexpr Extended KPaPerPsia = 6.894758L;
constexpr Extended KPaPerBar = 100;
constexpr Extended PaPerKPa = 1000;
constexpr Extended KPaPerMPa = 1000;
constexpr Extended JoulesPerKilojoule = 1000;
constexpr Extended KJPerKgPerBtuPerLbm = 2.326L;
// Btu/lb_m-R in kJ/kg-K, for specific heat and entropy.  It is not quite the
// energy factor times 1.8 (4.1868): results from SI families keep the digits
// that stored results and tables were made with.
constexpr Extended KJPerKgKPerBtuPerLbmR = 4.18689L;
constexpr Extended CubicMetresPerKgPerCubicFootPerLbm = 0.06242797L;
constexpr Extended LbfPerFtPerNewtonPerMetre = 0.06852176L;
constexpr Extended LbmPerFtHrPerKgPerMS = 2419.1L;

// The English base per unit of the user's system, as the English routines
// convert: arguments multiply, results divide by the same factor, so a value
// that goes there and back is unchanged.  kPa to psia is 0.145084, not the
// reciprocal of KPaPerPsia, because the English families' values were fixed
// with it.
constexpr Extended PsiaPerAtm = 14.697L;
constexpr Extended PsiaPerKPa = 0.145084L;
constexpr Extended PsiaPerBar = 14.5084L;
constexpr Extended PsiaPerPa = 0.000145084L;
constexpr Extended PsiaPerMPa = 145.084L;
constexpr Extended BtuPerLbmPerKJPerKg = 0.42992L;
constexpr Extended BtuPerLbmRPerKJPerKgK = 0.238846L;
constexpr Extended CubicFeetPerLbmPerCubicMetrePerKg = 16.01846L;

// W/m-K in Btu/hr-ft-R: the SI and the English families' results were each
// fixed with their own rounding of it, and keep it.
constexpr Extended ConductivityFromSIFactor = 0.57782L;
constexpr Extended ConductivityFromEnglishFactor = 0.5778L;

constexpr std::int32_t HighestConvertedKind = 18;

bool English() { return UnitSettings.Units == Eng; }
bool UsesJoules() { return UnitSettings.Units == SI && UnitSettings.EUnits == Joule; }
bool Absolute() { return UnitSettings.TUnits == KR; }
bool IsTemperature(std::int32_t kind) { return kind == 1 || kind == 11 || kind == 12; }

void TemperatureToKelvin(Extended& t) {
  if (English()) {
    t = Absolute() ? t / RankinePerKelvin : (t + RankineAtZeroFahrenheit) / RankinePerKelvin;
  } else if (!Absolute()) {
    t += KelvinAtZeroCelsius;
  }
}

void KelvinToUserTemperature(Extended& t) {
  if (English()) {
    t = Absolute() ? t * RankinePerKelvin : t * RankinePerKelvin - RankineAtZeroFahrenheit;
  } else if (!Absolute()) {
    t -= KelvinAtZeroCelsius;
  }
}

// How a value in the user's unit becomes the SI base: multiplied by the
// factor, or divided by it.  The way back does the opposite.
struct UnitFactor {
  Extended factor = 1;
  bool divides = false;
};

Extended ToSIBase(Extended value, UnitFactor f) {
  return f.divides ? value / f.factor : value * f.factor;
}

Extended FromSIBase(Extended value, UnitFactor f) {
  return f.divides ? value * f.factor : value / f.factor;
}

UnitFactor KPaPerUserPressureUnit() {
  const PUnitType unit = UnitSettings.PUnits;
  if (English()) return {unit == baratm ? KPaPerAtm : KPaPerPsia};
  switch (unit) {
    case baratm: return {KPaPerBar};
    case Pa: return {PaPerKPa, true};
    case MPa: return {KPaPerMPa};
    default: return {};
  }
}

// The kinds other than temperature and pressure, from English units.
UnitFactor SIBasePerEnglishUnit(std::int32_t kind) {
  switch (kind) {
    case 3:
    case 4: return {KJPerKgPerBtuPerLbm};
    case 5:
    case 8: return {KJPerKgKPerBtuPerLbmR};
    case 6: return {CubicMetresPerKgPerCubicFootPerLbm};
    case 9: return {LbmPerFtHrPerKgPerMS, true};
    case 10: return {ConductivityFromSIFactor, true};
    case 15: return {CubicMetresPerKgPerCubicFootPerLbm, true};
    case 16: return {LbfPerFtPerNewtonPerMetre, true};
    case 18: return {MetresPerFoot};
    default: return {};
  }
}

// Specific heat, viscosity and conductivity are never arguments.
bool IsResultOnly(std::int32_t kind) { return kind >= 8 && kind <= 10; }

// Energies and entropies come in J as well as kJ.  Specific heat does not:
// its operations multiply by 1000 themselves.
bool HasJouleForm(std::int32_t kind) { return kind >= 3 && kind <= 5; }

Extended PsiaPerUserPressureUnit() {
  const PUnitType unit = UnitSettings.PUnits;
  if (English()) return unit == baratm ? PsiaPerAtm : 1;
  switch (unit) {
    case baratm: return PsiaPerBar;
    case Pa: return PsiaPerPa;
    case MPa: return PsiaPerMPa;
    default: return PsiaPerKPa;
  }
}

// Kind 1: to R; kind -1: to F.
Extended UserTemperatureToEnglish(std::int32_t kind, Extended t) {
  if (English()) {
    if (kind == 1) return Absolute() ? t : t + RankineAtZeroFahrenheit;
    return Absolute() ? t - RankineAtZeroFahrenheit : t;
  }
  if (kind == 1) {
    return Absolute() ? t * RankinePerKelvin
                      : t * RankinePerKelvin + FahrenheitAtZeroCelsius + RankineAtZeroFahrenheit;
  }
  return Absolute() ? t * RankinePerKelvin - RankineAtZeroFahrenheit
                    : t * RankinePerKelvin + FahrenheitAtZeroCelsius;
}

// Kind 1: from R; kind -1: from F.
Extended EnglishTemperatureToUser(std::int32_t kind, Extended t) {
  if (English()) {
    if (kind == 1) return Absolute() ? t : t - RankineAtZeroFahrenheit;
    return Absolute() ? t + RankineAtZeroFahrenheit : t;
  }
  if (kind == 1) {
    return Absolute() ? t / RankinePerKelvin : t / RankinePerKelvin - KelvinAtZeroCelsius;
  }
  const Extended celsius = (t - FahrenheitAtZeroCelsius) / RankinePerKelvin;
  return Absolute() ? celsius + KelvinAtZeroCelsius : celsius;
}

// Energy (3, 4), entropy (5) and volume (6): the English base per SI unit.
Extended EnglishPerSIOnMassBasis(std::int32_t kind) {
  if (kind == 5) return BtuPerLbmRPerKJPerKgK;
  if (kind == 6) return CubicFeetPerLbmPerCubicMetrePerKg;
  return BtuPerLbmPerKJPerKg;
}

// Viscosity (9) and thermal conductivity (10).
Extended EnglishPerSITransport(std::int32_t kind) {
  return kind == 9 ? LbmPerFtHrPerKgPerMS : ConductivityFromEnglishFactor;
}

void SetErrorUnlessPending(int number) {
  if (ErrorState <= 0) ErrorState = number;
}

}  // namespace

void PropArgToSI(std::int32_t kind, Extended& value) {
  if (!PropUnitConversion || kind > HighestConvertedKind) return;
  if (IsTemperature(kind)) {
    TemperatureToKelvin(value);
  } else if (kind == 2) {
    value = ToSIBase(value, KPaPerUserPressureUnit());
  } else if (English()) {
    if (!IsResultOnly(kind)) value = ToSIBase(value, SIBasePerEnglishUnit(kind));
  } else if (UsesJoules() && HasJouleForm(kind)) {
    value /= JoulesPerKilojoule;
  }
}

void PropResultFromSI(std::int32_t kind, Extended& value) {
  if (!PropUnitConversion || kind > HighestConvertedKind) return;
  if (IsTemperature(kind)) {
    KelvinToUserTemperature(value);
  } else if (kind == 2) {
    value = FromSIBase(value, KPaPerUserPressureUnit());
  } else if (English()) {
    value = FromSIBase(value, SIBasePerEnglishUnit(kind));
  } else if (UsesJoules() && HasJouleForm(kind)) {
    value *= JoulesPerKilojoule;
  }
}

void PropArgToEnglish(std::int32_t kind, Extended& value, Extended molarMass) {
  const bool si = !English();
  switch (kind) {
    case 1:
      value = UserTemperatureToEnglish(kind, value);
      if (value < 0) SetErrorUnlessPending(ErrNegativeAbsoluteTemperature);
      break;
    case -1:
      value = UserTemperatureToEnglish(kind, value);
      if (value < -RankineAtZeroFahrenheit) SetErrorUnlessPending(ErrNegativeAbsoluteTemperature);
      break;
    case 2:
      value *= PsiaPerUserPressureUnit();
      if (value < 0) SetErrorUnlessPending(ErrNegativeAbsolutePressure);
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      if (UnitSettings.Specific == Molar) value /= molarMass;
      if (si) value *= EnglishPerSIOnMassBasis(kind);
      if (UsesJoules() && HasJouleForm(kind)) value /= JoulesPerKilojoule;
      break;
    case 18:
      if (si) value /= MetresPerFoot;
      break;
    default: break;
  }
}

void PropResultFromEnglish(std::int32_t kind, Extended& value, Extended molarMass) {
  const bool si = !English();
  switch (kind) {
    case 1:
    case -1: value = EnglishTemperatureToUser(kind, value); break;
    case 2: value /= PsiaPerUserPressureUnit(); break;
    case 3:
    case 4:
    case 5:
    case 6:
      if (UnitSettings.Specific == Molar) value *= molarMass;
      if (si) value /= EnglishPerSIOnMassBasis(kind);
      if (UsesJoules() && HasJouleForm(kind)) value *= JoulesPerKilojoule;
      break;
    case 9:
    case 10:
      if (!si) value *= EnglishPerSITransport(kind);
      break;
    case -9:
    case -10:
      if (si) value /= EnglishPerSITransport(-kind);
      break;
    case 18:
      if (si) value *= MetresPerFoot;
      break;
    default: break;
  }
}

}  // namespace zol
