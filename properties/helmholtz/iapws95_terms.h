// The two parts of the IAPWS-95 equation of water, alpha0 and alphar, each
// evaluated in one pass that yields on request the value and the five
// derivatives (by delta, delta-delta, tau, tau-tau and delta-tau).  Each
// comes in 80-bit arithmetic, for the values the check tables and the phase
// equilibrium hold to, and in double (coefficients rounded once), for the
// states and the flashes' iterations.
#pragma once

#include "core/types.h"

namespace zol {

struct HelmholtzTerms {
  Extended value = 0;
  Extended delta = 0;
  Extended deltaDelta = 0;
  Extended tau = 0;
  Extended tauTau = 0;
  Extended deltaTau = 0;
};

// The same sums in the arithmetic of an evaluation (double or Extended).
template <typename Real>
struct HelmholtzSums {
  Real value = 0, delta = 0, deltaDelta = 0, tau = 0, tauTau = 0, deltaTau = 0;
  HelmholtzTerms Widened() const { return {value, delta, deltaDelta, tau, tauTau, deltaTau}; }
};

// Which members of HelmholtzTerms an evaluation fills (the others stay 0).
enum HelmholtzTermRequest : unsigned {
  WantValue = 1u << 0,
  WantDelta = 1u << 1,
  WantDeltaDelta = 1u << 2,
  WantTau = 1u << 3,
  WantTauTau = 1u << 4,
  WantDeltaTau = 1u << 5,
  WantAllTerms = (1u << 6) - 1,
};

// The residual part: 7 polynomial, 44 exponential, 3 Gaussian and 2
// non-analytic terms.  tau and delta above 0.
HelmholtzTerms Iapws95Residual(Extended tau, Extended delta, unsigned wanted);

// The ideal-gas part.
HelmholtzTerms Iapws95IdealGas(Extended tau, Extended delta, unsigned wanted);

// Both in double.
HelmholtzTerms Iapws95ResidualInDouble(double tau, double delta, unsigned wanted);
HelmholtzTerms Iapws95IdealGasInDouble(double tau, double delta, unsigned wanted);

}  // namespace zol
