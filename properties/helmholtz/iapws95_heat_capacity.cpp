// Water's heat capacities, from the analytic second derivatives of the
// IAPWS-95 equation at the state of the call, and its surface tension.
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/iapws95_coefficients.h"
#include "properties/helmholtz/iapws95_terms.h"
#include "properties/helmholtz/iapws95_water.h"
#include "properties/property_common.h"
#include "properties/water_transport_coefficients.h"

namespace zol {

namespace {}  // namespace

Extended SteamIapws95::SpecHeat(const PropertyInputs& in) {
  CvLast = UnavailableProperty;
  if (Quiet) return UnavailableProperty;
  HelmholtzStateOfCall(*this, in);
  if (ErrorState > 0) return UnavailableProperty;
  const Extended x = HelmholtzState[StateX];
  if (IsTwoPhaseQuality(x)) {
    RefuseTwoPhase("SpecHeat", x);
    ErrorHelpContext = SpecHeatHelp;
    return UnavailableProperty;
  }
  Extended T = HelmholtzState[StateT];
  Extended rho = 1 / HelmholtzState[StateV];
  PropArgToSI(IndicatorT, T);
  PropArgToSI(DensityKind, rho);
  const bool molar = UnitSettings.Specific == Molar;
  if (molar) rho *= Mmolar;
  rho = SinglePhaseDensity(*this, T, rho, x);
  const Extended tau = Tcrit / T;
  const Extended delta = rho * vcrit;
  const HelmholtzTerms r = DerivedPropertyTerms(tau, delta);
  const Extended R = Iapws95.R;
  Extended cv = -R * tau * tau * r.tauTau;
  const Extended expansion = 1 + delta * r.delta - delta * tau * r.deltaTau;
  const Extended compression = 1 + 2 * delta * r.delta + delta * delta * r.deltaDelta;
  Extended cp = cv + R * expansion * expansion / compression;
  if (molar) {
    cp *= Mmolar;
    cv *= Mmolar;
  }
  PropResultFromSI(SpecificHeatKind, cp);
  PropResultFromSI(SpecificHeatKind, cv);
  CvLast = cv;
  return cp;
}

Extended SteamIapws95::Cv(const PropertyInputs& in) {
  SpecHeat(in);
  // Only a refusal of the phase names the operation; other messages keep
  // their own parameters.
  if (ErrorState == ErrTwoPhaseUndetermined) SetErrorArg(1, "Cv");
  return CvLast;
}

Extended SteamIapws95::SurfaceTension(const PropertyInputs& in) {
  Extended T = 0;
  if (!SurfaceTensionInput(*this, in, T)) return UnavailableProperty;
  // The value is given outside the range too.
  if (T < Tmin || T > Tcrit) {
    AddFluidWarning(*this, ErrTemperatureOutOfRange, "273.15 K < T < 647.09 K",
                    RangeNumberText(T) + " K", " for the surface tension of Steam_IAPWS");
  }
  Extended sigma = WaterSurfaceTension(T);
  PropResultFromSI(SurfaceTensionKind, sigma);
  return sigma;
}

}  // namespace zol
