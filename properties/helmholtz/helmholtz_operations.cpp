// The derived properties of a Helmholtz fluid's state (heat capacities, sound
// speed, volume expansivity, compressibility factor, Prandtl number), its
// surface tension and its phase text.  The heat capacities and the sound
// speed use the family's gas constant Rmolar and the fluid's
// DerivedPropertyTerms.
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/helmholtz_fluid.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/property_common.h"

namespace zol {

namespace {

constexpr Extended FailedDerived = -1;
constexpr Extended FailedSoundSpeed = -99;
constexpr Extended QuietHeatCapacity = 1;
constexpr int VolExpCoefHelp = 347;
constexpr int CompressibilityHelp = 619;
constexpr std::int32_t SpeedKind = 18;

// The state of the call at the reduced variables of the equation.
struct ReducedState {
  Extended T = 0;    // K
  Extended rho = 0;  // kg/m^3
  Extended tau = 0, delta = 0;
};

// The state that HelmholtzState holds, in SI.
ReducedState ReducedOfLastState(HelmholtzFluid& fluid) {
  ReducedState out;
  const Extended x = HelmholtzState[StateX];
  Extended T = HelmholtzState[StateT];
  Extended rho = 1 / HelmholtzState[StateV];
  PropArgToSI(IndicatorT, T);
  PropArgToSI(DensityKind, rho);
  if (OnMolarBasis()) rho *= fluid.Mmolar;
  // Next to the saturation line a mixture counts as its saturated phase.
  out.T = T;
  out.rho = SinglePhaseDensity(fluid, T, rho, x);
  out.tau = fluid.Tcrit / T;
  out.delta = out.rho * fluid.vcrit;
  return out;
}

// Fixes the call's state (also for a quiet object) and refuses a two-phase
// one with 214 naming the property; false on failure.
bool SinglePhaseState(HelmholtzFluid& fluid, const PropertyInputs& in, const char* name, int help,
                      ReducedState& out) {
  const bool quiet = fluid.Quiet;
  fluid.Quiet = false;
  HelmholtzStateOfCall(fluid, in);
  fluid.Quiet = quiet;
  if (ErrorState > 0) return false;
  const Extended x = HelmholtzState[StateX];
  if (IsTwoPhaseQuality(x)) {
    RefuseTwoPhase(name, x);
    ErrorHelpContext = help;
    return false;
  }
  out = ReducedOfLastState(fluid);
  return true;
}

// The combinations of the equation's derivatives that the derived
// properties are made of.
struct DerivativeTerms {
  Extended A = 0;  // 1 + delta ar_d - delta tau ar_dt
  Extended B = 0;  // 1 + 2 delta ar_d + delta^2 ar_dd
  Extended C = 0;  // -tau^2 (a0_tt + ar_tt)
};

DerivativeTerms TermsAt(HelmholtzFluid& fluid, const ReducedState& s) {
  const Extended tau = s.tau, delta = s.delta;
  const HelmholtzTerms d = fluid.DerivedPropertyTerms(tau, delta);
  DerivativeTerms t;
  t.A = 1 + delta * d.delta - delta * tau * d.deltaTau;
  t.B = 1 + 2 * delta * d.delta + delta * delta * d.deltaDelta;
  t.C = -tau * tau * d.tauTau;
  return t;
}

// A heat capacity in kJ/kmol-K in the user's units.
Extended HeatCapacityToUser(const HelmholtzFluid& fluid, Extended molar) {
  Extended c = molar;
  PropResultFromSI(SpecificHeatKind, c);
  return OnMolarBasis() ? c : c / fluid.Mmolar;
}

// Names the operation in a refusal of a two-phase state.
void NameTwoPhaseRefusal(const char* name) {
  if (ErrorState == ErrTwoPhaseUndetermined) SetErrorArg(1, name);
}

}  // namespace

MolarHeatCapacities HeatCapacitiesAt(HelmholtzFluid& fluid, Extended T, Extended rho) {
  const DerivativeTerms t = TermsAt(fluid, {T, rho, fluid.Tcrit / T, rho * fluid.vcrit});
  return {(t.C + t.A * t.A / t.B) * fluid.Rmolar, t.C * fluid.Rmolar};
}

Extended HelmholtzFluid::SpecHeat(const PropertyInputs& in) {
  if (Quiet) return QuietHeatCapacity;
  ReducedState s;
  if (!SinglePhaseState(*this, in, "SpecHeat", SpecHeatHelp, s)) return FailedDerived;
  const DerivativeTerms t = TermsAt(*this, s);
  return HeatCapacityToUser(*this, (t.C + t.A * t.A / t.B) * Rmolar);
}

Extended HelmholtzFluid::CvHelmholtz(const PropertyInputs& in) {
  if (Quiet) return QuietHeatCapacity;
  ReducedState s;
  if (!SinglePhaseState(*this, in, "SpecHeat", SpecHeatHelp, s)) return FailedDerived;
  return HeatCapacityToUser(*this, TermsAt(*this, s).C * Rmolar);
}

Extended HelmholtzFluid::Cv(const PropertyInputs& in) {
  SpecHeat(in);
  // Only a refusal of the phase names the operation; other messages keep
  // their own parameters.
  NameTwoPhaseRefusal("Cv");
  if (ErrorState > 0) return FailedDerived;
  return CvHelmholtz(in);
}

Extended HelmholtzFluid::SoundSpeed(const PropertyInputs& in) {
  // The state comes from SpecHeat, which fixes none for a quiet object.
  if (Quiet) return QuietHeatCapacity;
  SpecHeat(in);
  NameTwoPhaseRefusal("SoundSpeed");
  if (ErrorState > 0) return FailedSoundSpeed;
  const ReducedState s = ReducedOfLastState(*this);
  const DerivativeTerms t = TermsAt(*this, s);
  Extended w = std::sqrt(1000 * Rmolar * s.T / Mmolar * (t.B + t.A * t.A / t.C));
  PropResultFromSI(SpeedKind, w);
  return w;
}

Extended HelmholtzFluid::VolExpCoef(const PropertyInputs& in) {
  ReducedState s;
  if (!SinglePhaseState(*this, in, "VolExpCoef", VolExpCoefHelp, s)) return FailedDerived;
  const DerivativeTerms t = TermsAt(*this, s);
  // (1/rho) (dP/dT)_rho / (dP/drho)_T; the gas constant cancels.
  const Extended beta = t.A / (s.T * t.B);
  return UnitSettings.Units == Eng ? beta / RankinePerKelvin : beta;
}

Extended HelmholtzFluid::CompressibilityFactor(const PropertyInputs& in) {
  ReducedState s;
  if (!SinglePhaseState(*this, in, "CompressibilityFactor", CompressibilityHelp, s)) {
    return FailedDerived;
  }
  Extended P = HelmholtzState[StateP];
  PropArgToSI(IndicatorP, P);
  return P * Mmolar / (Rmolar * s.rho * s.T);
}

Extended HelmholtzFluid::Prandtl(const PropertyInputs& in) {
  if (Quiet) return UnavailableProperty;
  if (NInputs != 2) {
    SetError(ErrTwoIndependentVariables);
    return UnavailableProperty;
  }
  const Extended mu = Viscosity(in);
  Extended cp = ErrorState > 0 ? 0 : SpecHeat(in);
  Extended k = ErrorState > 0 ? 1 : Conductivity(in);
  if (ErrorState > 0) {
    NameTwoPhaseRefusal("Prandtl number");
    return UnavailableProperty;
  }
  if (UnitSettings.Units == SI && UnitSettings.EUnits == kJoule) k /= 1000;
  if (OnMolarBasis()) cp /= Mmolar;
  return mu * cp / k;
}

Extended HelmholtzFluid::SurfaceTension(const PropertyInputs& in) {
  if (SurfTensTMin < 0) {
    SetError(ErrSubstanceDataUnavailable, "Surface tension");
    return UnavailableProperty;
  }
  Extended T = 0;
  if (!SurfaceTensionInput(*this, in, T)) return UnavailableProperty;
  // The value is given outside the range too.
  if (T < SurfTensTMin || T > SurfTensTMax) {
    AddFluidWarning(
        *this, ErrTemperatureOutOfRange,
        RangeNumberText(SurfTensTMin) + " K < T < " + RangeNumberText(SurfTensTMax) + " K",
        RangeNumberText(T) + " K", "");
  }
  Extended sigma = 0;
  for (std::size_t i = 0; i < SurfTensCoef.size(); ++i) {
    sigma += SurfTensCoef[i] * Power(SurfTensExp[i], 1 - T / Tcrit);
  }
  PropResultFromSI(SurfaceTensionKind, sigma);
  return sigma;
}

Extended HelmholtzFluid::Phase(const PropertyInputs& in) {
  if (Quiet) return InternString("undefined");
  HelmholtzStateOfCall(*this, in);
  if (ErrorState > 0) return InternString("Undefined");
  return HelmholtzState[StatePhaseText];
}

}  // namespace zol
