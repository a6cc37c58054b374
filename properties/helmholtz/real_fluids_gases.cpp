// The real fluids Ammonia, Methane, CarbonDioxide and Ethane: the forms of
// their ancillaries that differ from the shared ones, and their
// constructors.
#include <cmath>
#include <memory>

#include "core/guarded_math.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/helmholtz_saturation.h"
#include "properties/helmholtz/real_fluid.h"
#include "properties/helmholtz/real_fluids.h"

namespace zol {

namespace {

class AmmoniaFluid : public RealFluid {
 public:
  AmmoniaFluid() : RealFluid("Ammonia") { LiquidForm = DensityForm::Sum; }

  // ln(P/Pcrit) = c0/T + c1 + c2 T + c3 T^2 + c4 theta^1.5
  Extended SatPressureAnc(Extended T, Extended) override {
    const std::span<const Extended> c = PressureRow().subspan(3);
    const Extended theta = 1 - T / Tcrit;
    return Pcrit *
           GuardedExp(c[0] / T + c[1] + c[2] * T + c[3] * T * T + c[4] * Power(1.5L, theta));
  }

  // The ideal-gas density at the ancillary pressure over a sum in theta.
  Extended SatVaporDensityAnc(Extended T) override {
    const Extended ideal = SatPressureAnc(T, 0) * Mmolar / (Rmolar * T);
    const Extended rho = ideal / PairSum(VaporRow(), 1 - T / Tcrit);
    return RefineSaturatedDensity(*this, T, rho, 1);
  }
};

class MethaneFluid : public RealFluid {
 public:
  MethaneFluid() : RealFluid("Methane") {
    RefineLiquid = false;
    ViscosityKind = TransportKind::SetB;
    ConductivityKind = TransportKind::SetB;
  }

  Extended SatLiquidDensityAnc(Extended T) override {
    if (T >= Tcrit) return 1 / vcrit;
    return RealFluid::SatLiquidDensityAnc(T);
  }
};

}  // namespace

Extended CarbonDioxideFluid::ResidualPartByKind(std::int32_t kind, Extended tau, Extended delta) {
  switch (kind) {
    case 0: return Residual(tau, delta, WantValue).value;
    case 1: return Residual(tau, delta, WantTau).tau;
    case 2: return Residual(tau, delta, WantDelta).delta;
    default: return 0;
  }
}

PropertyObjectPtr InitHelmholtzAmmonia() {
  return FinishRealFluid(std::make_unique<AmmoniaFluid>());
}
PropertyObjectPtr InitHelmholtzMethane() {
  return FinishRealFluid(std::make_unique<MethaneFluid>());
}
PropertyObjectPtr InitHelmholtzCarbonDioxide() {
  return FinishRealFluid(std::make_unique<CarbonDioxideFluid>());
}

PropertyObjectPtr InitHelmholtzEthane() {
  auto ethane = std::make_unique<RealFluid>("Ethane");
  ethane->VaporForm = DensityForm::ReducedExponent;
  ethane->NumericalFirstDerivatives = true;
  ethane->ViscosityKind = TransportKind::SetB;
  ethane->ConductivityKind = TransportKind::SetB;
  return FinishRealFluid(std::move(ethane));
}

}  // namespace zol
