// Propane, n-Butane and Isobutane: 19-term equations held in the instance,
// ancillaries in theta over Tr, the set B viscosity and a thermal
// conductivity of their own.
#include <cmath>
#include <memory>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/form_fluid.h"
#include "properties/property_common.h"

namespace zol {

namespace {

// The conductivity row: A0..A2, B1_1..B1_5, B2_1..B2_5, C1..C3.
constexpr std::size_t B1At = 3, B2At = 8, CAt = 13;

class LightAlkaneFluid : public FormFluid {
 public:
  explicit LightAlkaneFluid(std::string_view name) : FormFluid(name, AncillaryForms::Guarded) {
    AnalyticIdealTau = true;
    UseShortEquation(ShortEquation::LightAlkane);
    ViscosityKind = TransportKind::SetB;
  }

  Extended SatPressureAnc(Extended T, Extended x) override {
    if (T == 0) {
      SetError(ErrDivisionByZero);
      return UnavailableProperty;
    }
    return FormFluid::SatPressureAnc(T, x);
  }

  // k0 + k_r + k_crit in W/m-K from Tr and the reduced molar density.
  Extended Conductivity(const PropertyInputs& in) override {
    if (Quiet || ErrorState > 0) return UnavailableProperty;
    TransportState s;
    if (!TransportStateInputs(*this, "Conductivity", in, s)) {
      if (ErrorState == ErrTwoPhaseUndetermined) ErrorHelpContext = ConductivityHelp;
      return UnavailableProperty;
    }
    const Extended rhoMolar = UnitSettings.Specific == Molar ? s.rho : s.rho / Mmolar;
    Extended k = ConductivityAt(s.T / Tcrit, rhoMolar * vcrit * Mmolar);
    PropResultFromSI(ConductivityUnitKind, k);
    return k;
  }

  Extended ConductivityAt(Extended Tr, Extended rhoR) const {
    const std::span<const Extended> c = conductivity_;
    Extended k = c[0] + c[1] * Tr + c[2] * Tr * Tr;
    Extended power = 1;
    for (std::size_t i = 0; i < 5; ++i) {
      power *= rhoR;
      k += power * (c[B1At + i] + c[B2At + i] * Tr);
    }
    // Propane's C2 is negative: no critical term where its denominator is
    // not positive.
    const Extended denominator = std::fabs(Tr - 1) + c[CAt + 1];
    if (rhoR >= 1 && denominator > 0) {
      const Extended e = c[CAt + 2] * (rhoR - 1);
      const Extended critical = c[CAt] / denominator * std::exp(-e * e);
      if (!std::isnan(critical)) k += critical;
    }
    return k;
  }

 private:
  std::span<const Extended> conductivity_ = Row("conductivity");
};

}  // namespace

Extended LightAlkaneConductivity(PropertyObject& fluid, Extended Tr, Extended rhoR) {
  return static_cast<LightAlkaneFluid&>(fluid).ConductivityAt(Tr, rhoR);
}

PropertyObjectPtr InitHelmholtzPropane() {
  return FinishRealFluid(std::make_unique<LightAlkaneFluid>("Propane"));
}

PropertyObjectPtr InitHelmholtzNButane() {
  auto f = std::make_unique<LightAlkaneFluid>("nButane");
  f->RefineLiquid = false;
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzIsobutane() {
  return FinishRealFluid(std::make_unique<LightAlkaneFluid>("Isobutane"));
}

}  // namespace zol
