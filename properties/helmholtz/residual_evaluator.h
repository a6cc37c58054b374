// The one evaluator of the real fluids' residual parts: sums a table of
// terms in table order and gives, on request, the value and the two first
// derivatives, sharing the powers and exponentials between them.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/types.h"
#include "properties/helmholtz/iapws95_terms.h"
#include "properties/helmholtz/real_fluid_tables.h"

namespace zol {

// tau^t = exp(t ln tau) of the polynomial and exponential terms whose real t
// costs an exp of its own, at one tau (0 for the other terms).  A fluid with
// numerical derivatives sums its terms at a few taus, several times at each
// (value, delta up, delta down), so it keeps the powers of its last taus.
class TauPowerCache {
 public:
  // The powers at tau, computed when none of the kept taus is tau.
  std::span<const Extended> At(std::span<const ResidualTerm> terms, Extended tau);

 private:
  struct Entry {
    Extended tau = -1;
    std::vector<Extended> power;
  };
  std::array<Entry, 3> entries_;
  std::size_t next_ = 0;
};

// alphar and its derivatives by delta and by tau (WantValue, WantDelta,
// WantDeltaDelta, WantTau of wanted) at the equation's own tau and delta; the other members
// stay 0.  tauPowers, when given, are the powers of TauPowerCache::At at tau:
// the sum is the same to the last bit.
HelmholtzTerms SumResidualTerms(std::span<const ResidualTerm> terms, Extended tau, Extended delta,
                                unsigned wanted, std::span<const Extended> tauPowers = {});

}  // namespace zol
