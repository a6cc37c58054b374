// Water's viscosity and thermal conductivity on the IAPS 1985 formulation in
// the form of its revised releases (temperatures on ITS-90, reduced by
// 647.226 K), with the critical enhancement of both, at the temperature and
// density of the call's state.  The two compressibility inputs of the
// critical terms come from the IAPWS-95 residual part.
#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/guarded_math.h"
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

namespace {

constexpr std::int32_t ViscosityKind = 9;
constexpr std::int32_t ConductivityKind = 10;
// Above this pressure (kPa) the formulation is not defined; the values are
// given with a warning.
constexpr Extended HighestPressure = 1E7L;

// The reducing constants of the revised releases.
constexpr Extended ReducingT = 647.226L;             // K
constexpr Extended ReducingP = 22.115L;              // MPa
constexpr Extended ViscosityReference = 55.071E-6L;  // Pa s
constexpr Extended ConductivityReference = 0.4945L;  // W/m-K

// The critical factor of the viscosity, 0.922 chi^0.0263, inside its box
// of reduced temperature and density; from chi = 21.93 on, where it passes 1.
constexpr Extended LowestCriticalT = 0.997L;
constexpr Extended HighestCriticalT = 1.0082L;
constexpr Extended LowestCriticalRho = 0.755L;
constexpr Extended HighestCriticalRho = 1.29L;
constexpr Extended LowestCriticalChi = 21.93L;

// The critical term of the conductivity: none from three times the reducing
// density on, nor where its exponential is below exp(-600).
constexpr Extended HighestEnhancedRho = 3;
constexpr Extended LowestEnhancementExponent = -600;

struct WaterTransport {
  Extended viscosity = 0;     // Pa s
  Extended conductivity = 0;  // W/m-K
};

// Both properties at T (K) and rho (kg/m^3).
WaterTransport WaterTransportAt(Extended T, Extended rho) {
  const Extended tau = Iapws95.Tc / T;
  const Extended delta = rho / Iapws95.rhoc;
  const HelmholtzTerms r = Iapws95Residual(tau, delta, WantDelta | WantDeltaDelta | WantDeltaTau);
  const Extended R = Iapws95.R;
  const Extended dPdRho = R * T * (1 + 2 * delta * r.delta + delta * delta * r.deltaDelta);
  const Extended dPdT = R * rho * (1 + delta * r.delta - delta * tau * r.deltaTau) / KPaPerMPa;
  const Extended compressibility = KPaPerMPa / (rho * dPdRho);  // 1/MPa

  const Extended Tr = T / ReducingT;
  const Extended rhor = rho / WaterTransportReducingDensity;
  const Extended chi = rhor * rhor * compressibility * ReducingP;
  const Extended dPrdTr = dPdT * ReducingT / ReducingP;

  const Extended mubar = WaterDiluteGasTerm(Tr, WaterViscosityDiluteGas) *
                         WaterTransportResidualFactor(WaterViscosityResidual, Tr, rhor);
  const bool inCriticalBox = Tr >= LowestCriticalT && Tr <= HighestCriticalT &&
                             rhor >= LowestCriticalRho && rhor <= HighestCriticalRho &&
                             chi >= LowestCriticalChi;
  const Extended mu2 = inCriticalBox ? 0.922L * Power(0.0263L, chi) : 1;

  const Extended background = WaterDiluteGasTerm(Tr, WaterConductivityDiluteGas) *
                              WaterTransportResidualFactor(WaterConductivityResidual, Tr, rhor);
  Extended lambda2 = 0;
  const Extended exponent = -18.66L * (Tr - 1) * (Tr - 1) - IntPower(4, rhor - 1);
  if (rhor < HighestEnhancedRho && exponent >= LowestEnhancementExponent) {
    const Extended slope = std::max(dPrdTr, Extended{0});
    // The viscosity here is the one without its critical factor.
    lambda2 = 0.0013848L / mubar * (Tr / rhor) * (Tr / rhor) * slope * slope *
              Power(0.4678L, std::fabs(chi)) * std::sqrt(rhor) * std::exp(exponent);
  }
  return {mubar * mu2 * ViscosityReference, (background + lambda2) * ConductivityReference};
}

}  // namespace

Extended SteamIapws95::TransportProperty(const PropertyInputs& in, bool viscosity) {
  const std::int32_t kind = viscosity ? ViscosityKind : ConductivityKind;
  TransportState state;
  if (!TransportStateInputs(*this, viscosity ? "Viscosity" : "Conductivity", in, state)) {
    Extended failed = UnavailableProperty;
    if (Quiet) PropResultFromSI(kind, failed);
    return failed;
  }
  if (state.P > HighestPressure) {
    AddFluidWarning(*this, ErrPressureOutOfRange, "P <= 10000 MPa", "", "");
  }
  if (UnitSettings.Specific == Molar) state.rho *= Mmolar;
  const WaterTransport w = WaterTransportAt(state.T, state.rho);
  Extended value = viscosity ? w.viscosity : w.conductivity;
  PropResultFromSI(kind, value);
  return value;
}

Extended SteamIapws95::Viscosity(const PropertyInputs& in) { return TransportProperty(in, true); }

Extended SteamIapws95::Conductivity(const PropertyInputs& in) {
  return TransportProperty(in, false);
}

}  // namespace zol
