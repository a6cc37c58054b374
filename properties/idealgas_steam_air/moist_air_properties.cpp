// The mixture properties of moist air: Volume, IntEnergy, Entropy, SpecHeat,
// Cv, Viscosity and Conductivity.  The dry-air part comes from a temporary
// Air object, the vapour part from steam or the ideal-gas water species.
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/moist_air_correlations.h"
#include "properties/idealgas_steam_air/moist_air_fluid.h"
#include "properties/idealgas_steam_air/moist_air_rules.h"
#include "properties/idealgas_steam_air/psych_search.h"

namespace zol {

namespace {

using psych::B;
using psych::D;
using psych::H;
using psych::P;
using psych::R;
using psych::T;
using psych::W;

// Temperature from h while reading the inputs: from 298 K and 5 K above.
constexpr Extended EnthalpySearchStart = 298;  // K
constexpr Extended EnthalpySearchSecond = 303;
constexpr int EnthalpySearchPasses = 100;
constexpr Extended EnthalpyTolerance = 1E-6L;

// Below these the vapour counts as absent.
constexpr Extended NoVapourPressure = 1E-20L;
// Compared with a vapour pressure in the user's unit, as it is derived from P as given.
constexpr Extended NoTransportVapourPressure = 1E-6L;
// A humidity ratio up to this gives a vapour fraction of exactly 0.
constexpr Extended NoVapourFraction = 1E-6L;

// The temperature steps of cp and cv, in the user's unit.
constexpr Extended SpecHeatStep = 0.1L;
// Half the width of the difference: cv is taken over 2 degrees, cp over 0.2.
constexpr Extended CvStep = 1;

// The weights of the mixing rules, this program's own:
// mu = xa mu_a/(xa + a xv) + xv mu_v/(xv + b xa).
struct MixingWeights {
  // The factor a of the rule above; airInVapour is b.
  Extended vapourInAir;
  Extended airInVapour;
};
constexpr MixingWeights ViscosityWeights{0.839L, 0.7438L};
constexpr MixingWeights ConductivityWeights{0.8153L, 0.7257L};

using psych::Failed;

}  // namespace

// The order of the steps matters, since each can use what the one before it found. A dew point
// becomes w first, so that D with R then yields T from w and R, and D with h yields T by the
// search. Pairs that no step resolves, such as B with W, end in the argument error.
bool MoistAirFluid::ParsePsychInputs(const PropertyInputs& in, const char* name, PsychRecord& s) {
  if (!ReadInputs(in, MixtureRule(name), s)) return false;
  if (s.Has(D) && s.Has(P)) s.Set(W, HumRatFromDewPoint(s.Get(P), s.Get(D)));
  if (s.Has(R) && s.Has(W) && s.Has(P) && !s.Has(T)) {
    const Extended temperature = TempFromHumRatRelHum(s.Get(W), s.Get(R), s.Get(P));
    if (Failed()) return false;
    s.Set(T, temperature);
  }
  if (s.Has(T) && s.Has(P) && s.Has(B) && !s.Has(W)) {
    s.Set(W, HumRatFromWetBulb(s.Get(P), s.Get(B), s.Get(T)));
  }
  if (s.Has(H) && s.Has(P) && (s.Has(W) || s.Has(R)) && !s.Has(T) && !Failed()) {
    // w is preferred when both are there, as it is after a dew point was turned into w.
    const std::int32_t humidity = s.Has(W) ? W : R;
    // The search runs in K, while Enthalpy is asked in the user's units. It reads s, the caller's
    // record, which the nested calls leave alone although they may refill PsychState.
    const PsychSearchResult r = PsychSecantSearch(
        EnthalpySearchStart, EnthalpySearchSecond,
        {.tolerance = EnthalpyTolerance,
         .maxPasses = EnthalpySearchPasses,
         .convergedWithin = EnthalpySearchPasses},
        [&](Extended& kelvin) {
          return s.Get(H) -
                 CallOwn(&PropertyObject::Enthalpy,
                         {{T, KelvinToUser(kelvin)}, {P, s.Get(P)}, {humidity, s.Get(humidity)}});
        },
        NoAdjustment);
    // Without convergence T stays unset, and the check below reports the arguments as unusable.
    if (r.converged && !Failed()) s.Set(T, KelvinToUser(r.x));
  }
  if (Failed()) return false;
  if (!(s.Has(T) && s.Has(P) && (s.Has(W) || s.Has(R)))) {
    FailPsych(ErrPsychrometricArguments, name);
    return false;
  }
  return true;
}

Extended MoistAirFluid::Volume(const PropertyInputs& in) {
  constexpr Extended quiet = 1, failed = -99;
  PsychRecord s;
  if (!ParsePsychInputs(in, "Volume or density", s)) return quiet;
  const Extended total = s.Get(P);
  // With R alone the vapour pressure is R times the saturation pressure at T. Unlike the one
  // derived from w, it can reach the total pressure, for instance in hot air at a low P.
  const Extended pw =
      s.Has(W) ? VapourPressure(s.Get(W), total) : s.Get(R) * VapourSatProps(s.Get(T)).pws;
  if (Failed()) return quiet;
  // Keeps the divisor total - pw above zero.
  if (pw >= total) {
    FailPsych(ErrVaporPressureAboveTotal, nullptr);
    return failed;
  }
  // The ideal-gas law for the dry air at its partial pressure, in SI units whatever the user's
  // are, hence the SI constant and not Rgas. Dry air at 300 K and 100 kPa gives 24.943 m3/kmol, or
  // 0.8611 m3/kg after the division; the user's unit comes last.
  Extended v = MoistAirGasConstant * UserToKelvin(s.Get(T)) / UserToKPa(total - pw);
  if (!MolarBasis) v /= MolarMassValue;
  PropResultFromSI(6, v);
  return v;
}

Extended MoistAirFluid::IntEnergy(const PropertyInputs& in) {
  constexpr Extended quiet = -99;
  PsychRecord s;
  if (!ReadInputs(in, IntEnergyRule, s)) return quiet;
  if (!(s.Has(P) && (s.Has(W) || s.Has(R)))) {
    FailPsych(ErrPsychrometricIntEnergyArguments, nullptr);
    return UnavailableProperty;
  }
  // A missing T or h comes from the object's own operation with the same inputs, whose indicators
  // are still in place.
  const Extended temperature = s.Has(T) ? s.Get(T) : CallOwn(&PropertyObject::Temperature, in);
  const Extended h = s.Has(H) ? s.Get(H) : CallOwn(&PropertyObject::Enthalpy, in);
  const Extended w = HumidityOf(s, in);
  if (Failed()) return quiet;
  const Extended total = s.Get(P);
  const Extended pw = VapourPressure(w, total);
  if (total <= pw) {
    FailPsych(ErrVaporPressureAboveTotal, nullptr);
    return UnavailableProperty;
  }
  // Rgas is per degree Rankine in English units, so the absolute temperature has to follow it.
  Extended absolute = UserToKelvin(temperature);
  if (UnitSettings.Units == Eng) absolute *= RankinePerKelvin;
  Extended gasConstant = Rgas;
  // Rgas is in kJ; h is in J when the user chose joules.
  if (UnitSettings.Units == SI && UnitSettings.EUnits == Joule) gasConstant *= 1000;
  // u = h - Pv, with Pv written as P/(P - pw) Rgas T. For dry air at 300 K in kJ/kg the term taken
  // off is 0.28703 * 300 = 86.11.
  return h - total / (total - pw) * gasConstant * absolute;
}

Extended MoistAirFluid::Entropy(const PropertyInputs& in) {
  constexpr Extended quiet = -99;
  PsychRecord s;
  if (!ParsePsychInputs(in, "Entropy", s)) return quiet;
  const Extended w = HumidityOf(s, in);
  if (Failed()) return quiet;
  const Extended total = s.Get(P);
  const Extended pw = VapourPressure(w, total);
  if (pw >= total) {
    FailPsych(ErrVaporPressureAboveTotal, nullptr);
    return UnavailableProperty;
  }
  Extended vapour = 0;
  // Entropy grows without limit as the pressure goes to zero, so nearly absent vapour is left at 0
  // and steam is not asked.
  if (pw > NoVapourPressure) {
    TemporaryObject steam(InitSteamNbs);
    vapour = steam.Call(&PropertyObject::Entropy, {{T, s.Get(T)}, {P, pw}});
    if (Failed()) return quiet;
  }
  // Each component is taken at T and its own partial pressure, which accounts for the entropy of
  // mixing.
  TemporaryObject air(InitIdealGasAir);
  const Extended dryAir = air.Call(&PropertyObject::Entropy, {{T, s.Get(T)}, {P, total - pw}});
  if (Failed()) return quiet;
  // Per kmol of dry air the vapour counts by its amount, w/0.62198.
  const Extended perDryAir = OnMolarBasis() ? VapourMolarFactor : 1;
  return dryAir + perDryAir * w * vapour;
}

Extended MoistAirFluid::EnergyDifference(const PropertyInputs& in, const char* name,
                                         bool internal) {
  PsychRecord s;
  if (!ParsePsychInputs(in, name, s)) return UnavailableProperty;
  // The humidity ratio is fixed before T is moved. Holding R instead would change the amount of
  // water between the two points and add its enthalpy to the result.
  const Extended w = HumidityOf(s, in);
  if (Failed()) return UnavailableProperty;
  // Inputs of the temperature that the call fixes, whatever it was given.
  const StateOperationOf energy = internal ? &PropertyObject::IntEnergy : &PropertyObject::Enthalpy;
  const Extended step = internal ? CvStep : SpecHeatStep;
  const Extended above = CallOwn(energy, {{T, s.Get(T) + step}, {P, s.Get(P)}, {W, w}});
  const Extended below = CallOwn(energy, {{T, s.Get(T) - step}, {P, s.Get(P)}, {W, w}});
  if (Failed()) return UnavailableProperty;
  // A central difference at constant P and w: at 20 degrees cp comes from the enthalpies at 20.1
  // and 19.9, divided by 0.2.
  return (above - below) / (2 * step);
}

Extended MoistAirFluid::SpecHeat(const PropertyInputs& in) {
  return EnergyDifference(in, "SpecHeat", false);
}

Extended MoistAirFluid::Cv(const PropertyInputs& in) { return EnergyDifference(in, "Cv", true); }

// Viscosity and conductivity share one mixing rule and differ in the operation called, the weights
// and the value returned when quiet.
Extended MoistAirFluid::MixtureTransport(const PropertyInputs& in, bool viscosity) {
  const Extended quiet = viscosity ? -99 : -1;
  PsychRecord s;
  if (!ParsePsychInputs(in, viscosity ? "Viscosity" : "Conductivity", s)) return quiet;
  const Extended w = HumidityOf(s, in);
  if (Failed()) return quiet;
  // Mass fractions from vapour per kg of dry air: w = 0.01 gives xv = 0.0099 and xa = 0.9901.
  const Extended xv = w <= NoVapourFraction ? 0 : w / (1 + w);
  const Extended xa = 1 - xv;
  const Extended pw = VapourPressure(w, s.Get(P));
  if (pw >= s.Get(P)) {
    FailPsych(ErrVaporPressureAboveTotal, nullptr);
    return UnavailableProperty;
  }
  const StateOperationOf op =
      viscosity ? &PropertyObject::Viscosity : &PropertyObject::Conductivity;
  Extended vapour = 0;
  if (pw > NoTransportVapourPressure) {
    TemporaryObject water(InitIdealGasH2O);
    // T alone is given, as the ideal-gas transport properties take no pressure here.
    vapour = water.Call(op, {{T, s.Get(T)}});
  }
  TemporaryObject air(InitIdealGasAir);
  const Extended dryAir = air.Call(op, {{T, s.Get(T)}});
  if (Failed()) return quiet;
  const MixingWeights m = viscosity ? ViscosityWeights : ConductivityWeights;
  // With xv = 0 the first term is the dry-air value itself and the second is 0. For viscosity at w
  // = 0.01 the dry air counts 0.9917 and the vapour 0.0133, so the weights need not add up to 1.
  return xa * dryAir / (xa + m.vapourInAir * xv) + xv * vapour / (xv + m.airInVapour * xa);
}

Extended MoistAirFluid::Viscosity(const PropertyInputs& in) { return MixtureTransport(in, true); }

Extended MoistAirFluid::Conductivity(const PropertyInputs& in) {
  return MixtureTransport(in, false);
}

}  // namespace zol
