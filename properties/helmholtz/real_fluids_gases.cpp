// The real fluids Ammonia, Methane, CarbonDioxide and Ethane: the forms of
// their ancillaries that differ from the shared ones, and their
// constructors.
#include <cmath>
#include <memory>

#include "core/guarded_math.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/per_fluid_transport.h"
#include "properties/helmholtz/helmholtz_saturation.h"
#include "properties/helmholtz/real_fluid.h"
#include "properties/helmholtz/real_fluids.h"

namespace zol {

namespace {

// The vapour density is built on this class's own pressure ancillary, so a change to the pressure
// row also moves the saturated vapour density.
class AmmoniaFluid : public RealFluid {
 public:
  AmmoniaFluid() : RealFluid("Ammonia") {
    LiquidForm = DensityForm::Sum;
    UseOwnTransport(AmmoniaViscosity, AmmoniaConductivity);
  }

  // ln(P/Pcrit) = sum N T^k + c theta^1.5
  Extended SatPressureAnc(Extended T, Extended) override {
    const std::span<const Extended> row = PressureRow();
    // Power takes the exponent first, so Power(1.5L, theta) is theta^1.5. The pair sum runs over T
    // itself, in K, and only the c term uses the reduced temperature.
    return Pcrit * GuardedExp(PairSum(row, T) + row[2] * Power(1.5L, 1 - T / Tcrit));
  }

  // The ideal-gas density at the ancillary pressure over a sum in theta.
  Extended SatVaporDensityAnc(Extended T) override {
    // P M/(R T); the override above ignores its second argument, so the 0 has no effect.
    const Extended ideal = SatPressureAnc(T, 0) * Mmolar / (Rmolar * T);
    // The sum acts as a compressibility factor: a sum of 0.8 gives 1.25 times the ideal-gas
    // density.
    const Extended rho = ideal / PairSum(VaporRow(), 1 - T / Tcrit);
    // The last argument names the phase, 1 for vapour and 0 for liquid.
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
    // From Tcrit upwards the answer is the critical density, so the shared form is only asked
    // where 1 - T/Tcrit is positive.
    if (T >= Tcrit) return 1 / vcrit;
    return RealFluid::SatLiquidDensityAnc(T);
  }
};

}  // namespace

// Each kind requests one quantity and reads the matching field, so flag and field must change
// together: kind 1 asks for WantTau and reads tau. An unknown kind gives a plain 0 without an
// error.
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
  auto co2 = std::make_unique<CarbonDioxideFluid>();
  co2->UseOwnTransport(CarbonDioxideViscosity, CarbonDioxideConductivity);
  return FinishRealFluid(std::move(co2));
}

PropertyObjectPtr InitHelmholtzEthane() {
  auto ethane = std::make_unique<RealFluid>("Ethane");
  ethane->VaporForm = DensityForm::ReducedExponent;
  // Set before FinishRealFluid takes the object over, like every other setting here.
  ethane->NumericalFirstDerivatives = true;
  ethane->ViscosityKind = TransportKind::SetB;
  ethane->ConductivityKind = TransportKind::SetB;
  return FinishRealFluid(std::move(ethane));
}

}  // namespace zol
