// The real fluids Helium, Air_ha, Nitrogen, Argon, Oxygen and Neon: the
// forms of their ancillaries that differ from the shared ones, Air_ha's
// pseudo-pure saturation and constants, and their constructors.
#include <cmath>
#include <memory>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/per_fluid_transport.h"
#include "properties/helmholtz/helmholtz_saturation.h"
#include "properties/helmholtz/lemmon_jacobsen_transport.h"
#include "properties/helmholtz/real_fluid.h"

namespace zol {

namespace {

constexpr Extended NoTriplePoint = -999;

// Reported also when quiet and over a pending error.
Extended TriplePointUnavailable() {
  SetError(ErrSubstancePropertiesUnavailable, "Triple point");
  return NoTriplePoint;
}

// Helium's saturated densities: M (base + scale exp(S)) with
// y = (T - T0)/Ty and S = c ln(y) + sum N (1 - y^k).
constexpr Extended HeliumDensityBase = 17.399L;
constexpr Extended HeliumLiquidScale = 19.1159L;
constexpr Extended HeliumVaporScale = -17.104941L;
constexpr Extended HeliumLowestVaporY = 1E-6L;

class HeliumFluid : public RealFluid {
 public:
  HeliumFluid() : RealFluid("Helium") {}

  Extended Viscosity(const PropertyInputs& in) override { return HeliumViscosity(*this, in); }
  Extended Conductivity(const PropertyInputs& in) override { return HeliumConductivity(*this, in); }

  // P = exp(c (1 - Tr)^1.9 + sum N Tr^k)/1000
  Extended SatPressureAnc(Extended T, Extended) override {
    const std::span<const Extended> row = PressureRow();
    const Extended Tr = T / Tcrit;
    return std::exp(row[2] * Power(1.9L, 1 - Tr) + PairSum(row, Tr)) / 1000;
  }
  Extended SatLiquidDensityAnc(Extended T) override {
    const Extended y = (T - LiquidRow()[0]) / LiquidRow()[1];
    return RefineSaturatedDensity(*this, T, Density(LiquidRow(), y, HeliumLiquidScale), 0);
  }
  Extended SatVaporDensityAnc(Extended T) override {
    Extended y = (T - VaporRow()[0]) / VaporRow()[1];
    if (y < HeliumLowestVaporY) y = HeliumLowestVaporY;
    return RefineSaturatedDensity(*this, T, Density(VaporRow(), y, HeliumVaporScale), 1);
  }
  Extended T_triple() override { return TriplePointUnavailable(); }

 private:
  Extended Density(std::span<const Extended> row, Extended y, Extended scale) const {
    Extended S = row[2] * std::log(y);
    for (std::size_t i = 3; i + 1 < row.size(); i += 2) {
      S += row[i] * (1 - PowerOfExponent(row[i + 1], y));
    }
    return Mmolar * (HeliumDensityBase + scale * std::exp(S));
  }
};

// Air_ha stores its reducing point (the maximum-condensation temperature) in
// Tcrit, Pcrit and vcrit, and answers its critical point by T_crit, P_crit
// and v_crit.  Its bubble and dew lines differ.
class AirFluid : public RealFluid {
 public:
  AirFluid() : RealFluid("Air_ha") {
    IsPseudoPure = true;
    RefineLiquid = false;
    RefineVapor = false;
    UseOwnTransport(LemmonJacobsenViscosity, LemmonJacobsenConductivity);
  }

  Extended BubblePressureAnc(Extended T) override {
    if (T > Tcrit) return Pcrit;
    return RealFluid::SatPressureAnc(T, 0);
  }
  Extended DewPressureAnc(Extended T) override {
    const std::span<const Extended> dew = Row("dew");
    if (T >= dew[0]) return dew[1];
    return dew[1] * std::exp(dew[0] / T * PairSum(dew, 1 - T / dew[0]));
  }
  Extended SatPressureAnc(Extended T, Extended x) override {
    return (1 - x) * BubblePressureAnc(T) + x * DewPressureAnc(T);
  }
  // rho_j (1 + sum N theta^k + c ln(T/Tr)), rho_j above Tr.
  Extended SatLiquidDensityAnc(Extended T) override {
    const std::span<const Extended> row = LiquidRow();
    const Extended rhoJ = row[1] * Mmolar;
    const Extended theta = 1 - T / row[0];
    if (theta < 0) return rhoJ;
    return rhoJ * (1 + PairSum(row, theta) + row[2] * std::log(T / row[0]));
  }
  Extended SatVaporDensityAnc(Extended T) override {
    const std::span<const Extended> row = VaporRow();
    const Extended rhoJ = row[1] * Mmolar;
    const Extended theta = 1 - T / row[0];
    if (theta < 0) return rhoJ;
    return rhoJ * std::exp(PairSum(row, theta));
  }

  Extended T_crit() override { return Constant(IndicatorT, Critical()[0]); }
  Extended P_crit() override { return Constant(IndicatorP, Critical()[1]); }
  Extended v_crit() override {
    const Extended molar = Critical()[2];
    if (UnitSettings.Specific == Molar) return Constant(IndicatorV, molar / Mmolar) * Mmolar;
    return Constant(IndicatorV, molar / Mmolar);
  }
  Extended T_triple() override { return TriplePointUnavailable(); }
  // A pseudo-pure fluid has no single saturation temperature or pressure.
  Extended T_sat(const PropertyInputs&) override { return NotApplicable("T_sat"); }
  Extended P_sat(const PropertyInputs&) override { return NotApplicable("P_sat"); }

 private:
  std::span<const Extended> Critical() const { return Row("air_critical_point"); }
  static Extended Constant(std::int32_t kind, Extended value) {
    PropUnitConversion = true;
    PropResultFromSI(kind, value);
    return value;
  }
  static Extended NotApplicable(const char* what) {
    SetError(ErrNotApplicableToSubstance, what);
    return -999;
  }
};

// Neon's ancillaries: ln(P/Pcrit) = c + sum N Tr^k; the liquid
// rho_c (1 + sum N X^k + c ln(Tr)) with X = (Tcrit - T)/T; the vapour
// rho_c / exp(c + sum N theta^k); all three direct.
class NeonFluid : public RealFluid {
 public:
  NeonFluid() : RealFluid("Neon") {
    LowestIdealDelta = 1E-6L;
    ViscosityKind = TransportKind::SetA;
    ConductivityKind = TransportKind::SetA;
  }

  Extended SatPressureAnc(Extended T, Extended) override {
    const std::span<const Extended> row = PressureRow();
    return Pcrit * std::exp(row[2] + PairSum(row, T / Tcrit));
  }
  Extended SatLiquidDensityAnc(Extended T) override {
    const std::span<const Extended> row = LiquidRow();
    const Extended X = (Tcrit - T) / T;
    return (1 + PairSum(row, X) + row[2] * std::log(T / Tcrit)) / vcrit;
  }
  Extended SatVaporDensityAnc(Extended T) override {
    const std::span<const Extended> row = VaporRow();
    return 1 / vcrit / std::exp(row[2] + PairSum(row, 1 - T / Tcrit));
  }
};

}  // namespace

PropertyObjectPtr InitHelmholtzHelium() { return FinishRealFluid(std::make_unique<HeliumFluid>()); }
PropertyObjectPtr InitHelmholtzAir() { return FinishRealFluid(std::make_unique<AirFluid>()); }
PropertyObjectPtr InitHelmholtzNeon() { return FinishRealFluid(std::make_unique<NeonFluid>()); }

PropertyObjectPtr InitHelmholtzNitrogen() {
  auto nitrogen = std::make_unique<RealFluid>("Nitrogen");
  nitrogen->UseOwnTransport(LemmonJacobsenViscosity, LemmonJacobsenConductivity);
  nitrogen->VaporForm = DensityForm::ReducedExponent;
  return FinishRealFluid(std::move(nitrogen));
}

PropertyObjectPtr InitHelmholtzArgon() {
  auto argon = std::make_unique<RealFluid>("Argon");
  argon->UseOwnTransport(LemmonJacobsenViscosity, LemmonJacobsenConductivity);
  argon->VaporForm = DensityForm::ReducedExponent;
  return FinishRealFluid(std::move(argon));
}

PropertyObjectPtr InitHelmholtzOxygen() {
  auto oxygen = std::make_unique<RealFluid>("Oxygen");
  oxygen->UseOwnTransport(LemmonJacobsenViscosity, LemmonJacobsenConductivity);
  oxygen->LiquidForm = DensityForm::Sum;
  return FinishRealFluid(std::move(oxygen));
}

}  // namespace zol
