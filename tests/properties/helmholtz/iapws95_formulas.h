// The properties of one state of the IAPWS-95 equation from its two parts and
// their derivatives, by the formulas of the release (Table 3), with the
// formulation's own gas constant unless another is given.
#pragma once

#include <cmath>

#include "core/types.h"
#include "properties/helmholtz/iapws95_coefficients.h"
#include "properties/helmholtz/iapws95_terms.h"

namespace zol::test {

struct EquationProperties {
  Extended p = 0;                  // kPa
  Extended u = 0, h = 0;           // kJ/kg
  Extended s = 0, cv = 0, cp = 0;  // kJ/kg-K
  Extended w = 0;                  // m/s
};

inline EquationProperties PropertiesFromTerms(Extended T, Extended rho, Extended R,
                                              const HelmholtzTerms& a0, const HelmholtzTerms& ar) {
  const Extended tau = Iapws95.Tc / T;
  const Extended delta = rho / Iapws95.rhoc;
  const Extended tauDerivative = tau * (a0.tau + ar.tau);
  const Extended tauTau = tau * tau * (a0.tauTau + ar.tauTau);
  const Extended A = 1 + delta * ar.delta - delta * tau * ar.deltaTau;
  const Extended B = 1 + 2 * delta * ar.delta + delta * delta * ar.deltaDelta;
  EquationProperties e;
  e.p = rho * R * T * (1 + delta * ar.delta);
  e.u = R * T * tauDerivative;
  e.h = R * T * (1 + tauDerivative + delta * ar.delta);
  e.s = R * (tauDerivative - a0.value - ar.value);
  e.cv = -R * tauTau;
  e.cp = e.cv + R * A * A / B;
  e.w = std::sqrt(1000 * R * T * (B - A * A / tauTau));
  return e;
}

// With both parts evaluated at (T [K], rho [kg/m^3]).
inline EquationProperties Iapws95Properties(Extended T, Extended rho, Extended R = Iapws95.R) {
  const Extended tau = Iapws95.Tc / T;
  const Extended delta = rho / Iapws95.rhoc;
  return PropertiesFromTerms(T, rho, R,
                             Iapws95IdealGas(tau, delta, WantValue | WantTau | WantTauTau),
                             Iapws95Residual(tau, delta, WantAllTerms));
}

}  // namespace zol::test
