// The one evaluator of the real fluids' residual parts: sums a table of
// terms in table order and gives, on request, the value and the two first
// derivatives, sharing the powers and exponentials between them.  The sums
// run in double (properties/README.md); the terms come back widened.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/types.h"
#include "properties/helmholtz/iapws95_terms.h"
#include "properties/helmholtz/real_fluid_tables.h"

namespace zol {

// tau^t = exp(t ln tau) of the polynomial and exponential terms whose real t
// costs an exp of its own, at one tau (0 for the other terms), in the
// arithmetic of the sum.  A fluid with numerical derivatives sums its terms
// at a few taus, several times at each (value, delta up, delta down), so it
// keeps the powers of its last taus.
template <typename Real>
class TauPowerCacheOf {
 public:
  // The powers at tau, computed when none of the kept taus is tau; empty at
  // a tau's first call, which the sum then takes itself.
  std::span<const Real> At(std::span<const ResidualTerm> terms, Real tau);

 private:
  struct Entry {
    Real tau = -1;
    std::vector<Real> power;
  };
  std::array<Entry, 3> entries_;
  std::size_t next_ = 0;
  Real lastUnkept_ = -1;  // the last tau the powers were not kept for
};
using TauPowerCache = TauPowerCacheOf<double>;

// alphar and its derivatives (the members of HelmholtzTerms that wanted
// asks for) at the equation's own tau and delta; the other members are not
// to be read.  tauPowers, when given, are the powers of TauPowerCache::At at
// tau: the sum is the same to the last bit.
HelmholtzTerms SumResidualTerms(std::span<const ResidualTerm> terms, Extended tau, Extended delta,
                                unsigned wanted, std::span<const double> tauPowers = {});

// The same sum in 80-bit arithmetic, for the values the check tables and
// the phase equilibrium hold to (the liquid's pressure cancels most of its
// terms), and for a fluid whose derivatives are difference quotients.
HelmholtzTerms SumResidualTermsExtended(std::span<const ResidualTerm> terms, Extended tau,
                                        Extended delta, unsigned wanted,
                                        std::span<const Extended> tauPowers = {});

}  // namespace zol
