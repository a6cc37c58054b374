// The real-fluid types with operations of their own beyond the family's
// slots.  Their constructors are in family_constructors.h.
#pragma once

#include <cstdint>

#include "properties/helmholtz/real_fluid.h"

namespace zol {

// CarbonDioxide: its residual part and both first derivatives go through
// one slot of its own.
class CarbonDioxideFluid : public RealFluid {
 public:
  CarbonDioxideFluid() : RealFluid("CarbonDioxide") {}

  // Kind 0 alphar, 1 its derivative by tau, 2 by delta; any other kind 0.
  Extended ResidualPartByKind(std::int32_t kind, Extended tau, Extended delta);

  Extended AlphaR(Extended tau, Extended delta) override {
    return ResidualPartByKind(0, tau, delta);
  }
  Extended AlphaR_tau(Extended tau, Extended delta) override {
    return ResidualPartByKind(1, tau, delta);
  }
  Extended AlphaR_delta(Extended tau, Extended delta) override {
    return ResidualPartByKind(2, tau, delta);
  }
};

}  // namespace zol
