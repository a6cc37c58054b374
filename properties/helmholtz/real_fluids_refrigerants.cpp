// The real fluids R134a, R22, R32 and R152a: the forms of their
// ancillaries that differ from the shared ones, and their constructors.
#include <cmath>
#include <memory>

#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/per_fluid_transport.h"
#include "properties/helmholtz/helmholtz_saturation.h"
#include "properties/helmholtz/real_fluid.h"

namespace zol {

namespace {

class R134aFluid : public RealFluid {
 public:
  R134aFluid() : RealFluid("R134a") {
    LiquidForm = DensityForm::Sum;
    ConductivityKind = TransportKind::SetC;
    UseOwnTransport(R134aViscosity, nullptr);
  }

  // Above 374.18 K the vapour line takes |1 - T/374.18|.
  Extended SatVaporDensityAnc(Extended T) override {
    const std::span<const Extended> row = VaporRow();
    const Extended rho = row[1] * std::exp(PairSum(row, std::fabs(1 - T / row[0])));
    return RefineSaturatedDensity(*this, T, rho, 1);
  }
};

// R32's vapour start value: the ideal-gas density at the ancillary pressure,
// with the gas constant of the row, up to this temperature (K).
constexpr Extended R32IdealVaporBelow = 220;

class R32Fluid : public RealFluid {
 public:
  R32Fluid() : RealFluid("R32") {
    LiquidForm = DensityForm::Sum;
    ViscosityKind = TransportKind::SetC;
    ConductivityKind = TransportKind::SetC;
  }

  Extended SatVaporDensityAnc(Extended T) override {
    const std::span<const Extended> row = VaporRow();
    Extended rho = 0;
    if (T > R32IdealVaporBelow) {
      rho = row[1] * std::exp(PairSum(row, 1 - T / row[0]));
    } else {
      rho = SatPressureAnc(T, 0) * Mmolar / (row[2] * T);
    }
    return RefineSaturatedDensity(*this, T, rho, 1);
  }
};

}  // namespace

PropertyObjectPtr InitHelmholtzR134a() { return FinishRealFluid(std::make_unique<R134aFluid>()); }
PropertyObjectPtr InitHelmholtzR32() { return FinishRealFluid(std::make_unique<R32Fluid>()); }

PropertyObjectPtr InitHelmholtzR22() {
  auto r22 = std::make_unique<RealFluid>("R22");
  r22->LiquidForm = DensityForm::Sum;
  r22->ViscosityKind = TransportKind::SetC;
  r22->ConductivityKind = TransportKind::SetC;
  return FinishRealFluid(std::move(r22));
}

PropertyObjectPtr InitHelmholtzR152a() {
  auto r152a = std::make_unique<RealFluid>("R152a");
  r152a->LiquidForm = DensityForm::Sum;
  r152a->RefineVapor = false;
  r152a->ViscosityKind = TransportKind::SetC;
  r152a->ConductivityKind = TransportKind::SetC;
  return FinishRealFluid(std::move(r152a));
}

}  // namespace zol
