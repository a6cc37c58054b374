// The real fluids Cyclohexane to Dimethylether (Propane, n-Butane and
// Isobutane are in light_alkane_fluids.cpp): the saturated-density forms
// that are a fluid's own, R1234ze's mapped residual part, and their
// constructors.
#include <cmath>
#include <memory>

#include "core/guarded_math.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/helmholtz_saturation.h"
#include "properties/helmholtz/form_fluid.h"
#include "properties/helmholtz/residual_evaluator.h"
#include "properties/helmholtz/transport_r23_r123_r125.h"

namespace zol {

namespace {

// The liquid-viscosity c0 of the siloxanes is stored as in kinematic
// units: the constructor takes log10(1000) off.
constexpr std::size_t LiquidViscosityC0 = 22;

class DeuteriumFluid : public FormFluid {
 public:
  DeuteriumFluid() : FormFluid("Deuterium", AncillaryForms::Guarded) {
    Ideal = IdealGasForm::Deuterium;
    HalfPowers = true;
    NumericalFirstDerivatives = true;
    LiquidForm = DensityForm::Sum;
    RefineVapor = false;
    ViscosityKind = TransportKind::SetA;
    ConductivityKind = TransportKind::SetA;
  }

  // rho/rhoc = 1 + sum N theta^k + c ln(Tr)
  Extended SatLiquidDensityAnc(Extended T) override {
    const Extended lnTerm = liquidLog_ * std::log(T / Tcrit);
    const Extended rho = (1 + PairSum(LiquidRow(), 1 - T / Tcrit) + lnTerm) / vcrit;
    return RefineSaturatedDensity(*this, T, rho, 0);
  }

 private:
  Extended liquidLog_ = Row("liquid_log")[0];
};

// The siloxanes: a liquid from the critical compressibility (Siloxane_1 and
// 2) or a reduced form (Siloxane_3), a vapour from the ancillary pressure
// over a compressibility polynomial in theta^(1/3).
class SiloxaneFluid : public FormFluid {
 public:
  explicit SiloxaneFluid(std::string_view name) : FormFluid(name, AncillaryForms::Guarded) {
    NumericalFirstDerivatives = true;
    UseShortEquation(ShortEquation::NonPolar);
    RefineVapor = false;
    ViscosityKind = TransportKind::SetA;
    ConductivityKind = TransportKind::SetA;
    TransportBlock[LiquidViscosityC0] -= Log10(1000);
  }

  Extended SatLiquidDensityAnc(Extended T) override {
    const std::span<const Extended> reduced = reduced_;
    if (!reduced.empty()) {
      // rho = M a / b^(1 + (1 - T/Tr)^e)
      const Extended exponent = 1 + Power(reduced[3], 1 - T / reduced[2]);
      return Mmolar * reduced[0] / Power(exponent, reduced[1]);
    }
    const Extended Zc = Pcrit * vcrit * Mmolar / (Rmolar * Tcrit);
    const Extended rho = 1 / vcrit / Power(Power(2 / 7.0L, 1 - T / Tcrit), Zc);
    return RefineLiquid ? RefineSaturatedDensity(*this, T, rho, 0) : rho;
  }

  Extended SatVaporDensityAnc(Extended T) override {
    const std::span<const Extended> z = compressibility_;
    const Extended a = Power(1 / 3.0L, 1 - T / Tcrit);
    const Extended Z = z[0] + a * (z[1] + a * (z[2] + a * (z[3] + a * z[4])));
    return SatPressureAnc(T, 1) * Mmolar / (Z * Rmolar * T);
  }

 private:
  std::span<const Extended> reduced_ = Row("liquid_reduced");
  std::span<const Extended> compressibility_ = Row("vapour_z");
};

// R123's vapour: the ancillary pressure over a compressibility that runs
// from 1 to the critical one.
class R123Fluid : public FormFluid {
 public:
  R123Fluid() : FormFluid("R123", AncillaryForms::Guarded) {
    AnalyticIdealTau = true;
    Guard = PressureGuard::None;
  }

  Extended SatVaporDensityAnc(Extended T) override {
    const std::span<const Extended> z = compressibility_;
    const Extended Tr = T / Tcrit;
    const Extended P = SatPressureAnc(T, 1);
    const Extended Zc = Pcrit * vcrit * Mmolar / (Rmolar * Tcrit);
    const Extended B = 1 + Power(z[0], 1 - Tr) * (z[1] + Tr * (z[2] + Tr * (z[3] + Tr * z[4])));
    const Extended Z = 1 + P / Pcrit / Tr * (Zc - 1) * B;
    return RefineSaturatedDensity(*this, T, P * Mmolar / (Z * Rmolar * T), 1);
  }

 private:
  std::span<const Extended> compressibility_ = Row("vapour_z");
};

// R1234ze: R134a's residual part at coordinates mapped through two shape
// factors in Tr.
constexpr Extended MappingWeight = 0.01825L;
constexpr Extended ReferenceTc = 374.2L;  // K
// rho to delta0: 0.97037092320322412115 x 1.00888 x (512/486) / 512
constexpr Extended ReferenceDensityScale =
    0.97037092320322412115L * 1.00888L * 1.0534979423868312757L / 512;

class R1234zeFluid : public FormFluid {
 public:
  R1234zeFluid() : FormFluid("R1234ze", AncillaryForms::Guarded) {
    Ideal = IdealGasForm::HeatCapacity;
    Guard = PressureGuard::None;
    NumericalFirstDerivatives = true;
    LiquidForm = DensityForm::Sum;
    RefineLiquid = false;
    RefineVapor = false;
    ViscosityKind = TransportKind::SetC;
    ConductivityKind = TransportKind::SetC;
  }

  Extended AlphaR(Extended tau, Extended delta) override {
    const Extended T = Tcrit / tau, Tr = 1 / tau;
    const MappingFactors f = Factors(Tr);
    const Extended T0 = T / (f.temperature * Tcrit / ReferenceTc);
    const Extended delta0 = delta / vcrit * f.density * ReferenceDensityScale;
    return SumResidualTermsExtended(Equation->terms, ReferenceTc / T0, delta0, WantValue).value;
  }
  // The mapped residual part has no derivatives of the evaluator's.
  HelmholtzTerms DerivedPropertyTerms(Extended tau, Extended delta) override {
    return HelmholtzFluid::DerivedPropertyTerms(tau, delta);
  }

  struct MappingFactors {
    Extended temperature, density;
  };
  static MappingFactors Factors(Extended Tr) {
    const Extended lnTr = std::log(Tr);
    return {1 - MappingWeight * (2.08533L * lnTr + 3.67281L - 3.57878L * Tr),
            1 - MappingWeight * (-16.9308L * lnTr - 24.8847L + 24.3648L * Tr)};
  }

  // rhoc/rho = c + sum N theta^k
  Extended SatVaporDensityAnc(Extended T) override {
    const std::span<const Extended> row = VaporRow();
    return 1 / vcrit / (row[2] + PairSum(row, 1 - T / Tcrit));
  }
};

// The common set-up of a fluid on the shared transport set A with a
// numerically differentiated residual part.
std::unique_ptr<FormFluid> SetAFluid(std::string_view name) {
  auto f = std::make_unique<FormFluid>(name, AncillaryForms::Guarded);
  f->NumericalFirstDerivatives = true;
  f->ViscosityKind = TransportKind::SetA;
  f->ConductivityKind = TransportKind::SetA;
  return f;
}

// The four fluids of the polar twelve-term equation.
PropertyObjectPtr PolarShortFluid(std::string_view name) {
  auto f = SetAFluid(name);
  f->PlanckTemperatureScale = 1 / f->Tcrit;  // its Planck-Einstein temperatures in K
  f->PressureOverTr = false;
  f->UseShortEquation(ShortEquation::Polar);
  f->LiquidForm = DensityForm::Sum;
  return FinishRealFluid(std::move(f));
}

}  // namespace

// Exposed for the tests: R1234ze's shape factors at Tr.
std::pair<Extended, Extended> R1234zeShapeFactors(Extended Tr) {
  const auto f = R1234zeFluid::Factors(Tr);
  return {f.temperature, f.density};
}

PropertyObjectPtr InitHelmholtzCyclohexane() {
  auto f = SetAFluid("Cyclohexane");
  f->Ideal = IdealGasForm::HeatCapacity;
  f->LiquidForm = DensityForm::Sum;
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzDeuterium() {
  return FinishRealFluid(std::make_unique<DeuteriumFluid>());
}

PropertyObjectPtr InitHelmholtzEthanol() {
  auto f = SetAFluid("Ethanol");
  f->Ideal = IdealGasForm::HeatCapacity;
  f->LiquidForm = DensityForm::Sum;
  f->RefineVapor = false;
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzR142b() { return PolarShortFluid("R142b"); }
PropertyObjectPtr InitHelmholtzR218() { return PolarShortFluid("R218"); }
PropertyObjectPtr InitHelmholtzR245fa() { return PolarShortFluid("R245fa"); }

PropertyObjectPtr InitHelmholtzR41() {
  auto f = SetAFluid("R41");
  f->PlanckTemperatureScale = 1 / f->Tcrit;  // its Planck-Einstein temperatures in K
  f->LinearCp = FluidCoefficients("ideal_linear_cp", "R41")[0];
  f->PressureOverTr = false;
  f->UseShortEquation(ShortEquation::Polar);
  f->LiquidForm = DensityForm::Sum;
  return FinishRealFluid(std::move(f));
}

// Its ideal part, ancillaries and surface tension keep Tcrit 345.847 K; the
// residual part is reduced by its equation's own 345.857 K.
PropertyObjectPtr InitHelmholtzR143a() {
  auto f = SetAFluid("R143a");
  f->LiquidForm = DensityForm::Sum;
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzR116() {
  auto f = SetAFluid("R116");
  f->Ideal = IdealGasForm::HeatCapacity;
  f->PressureOverTr = false;
  f->GuardedPressureExp = true;
  f->LiquidForm = DensityForm::Sum;
  f->RefineVapor = false;
  return FinishRealFluid(std::move(f));
}

// 69.7 kJ/kg of fusion.
constexpr Extended HydrogenSulfideFusionPerKg = 69.7L;

PropertyObjectPtr InitHelmholtzHydrogenSulfide() {
  auto f = SetAFluid("HydrogenSulfide");
  f->MolarHFusion = HydrogenSulfideFusionPerKg * f->Mmolar;
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzR23() {
  auto f = std::make_unique<FormFluid>("R23", AncillaryForms::Guarded);
  f->Ideal = IdealGasForm::HeatCapacity;
  f->Guard = PressureGuard::ThetaFloor;
  f->LiquidForm = DensityForm::Sum;
  f->UseOwnTransport(R23Viscosity, R23Conductivity);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzR123() {
  auto f = std::make_unique<R123Fluid>();
  f->LiquidForm = DensityForm::Sum;
  f->UseOwnTransport(R123Viscosity, R123Conductivity);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzR124() {
  auto f = std::make_unique<FormFluid>("R124", AncillaryForms::Guarded);
  f->AnalyticIdealTau = true;
  f->Guard = PressureGuard::None;
  f->HalfPowers = true;
  f->LiquidForm = DensityForm::Sum;
  f->ViscosityKind = TransportKind::SetC;
  f->ConductivityKind = TransportKind::SetC;
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzR125() {
  auto f = std::make_unique<FormFluid>("R125", AncillaryForms::Guarded);
  f->AnalyticIdealTau = true;
  f->Guard = PressureGuard::None;
  f->LiquidForm = DensityForm::Sum;
  f->UseOwnTransport(R125Viscosity, R125Conductivity);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzSiloxane1() {
  auto f = std::make_unique<SiloxaneFluid>("Siloxane_1");
  f->Ideal = IdealGasForm::Siloxane;
  return FinishRealFluid(std::move(f));
}

// Its Tmin is the triple point plus 0.01 K.
constexpr Extended Siloxane2AboveTriple = 0.01L;

PropertyObjectPtr InitHelmholtzSiloxane2() {
  auto f = std::make_unique<SiloxaneFluid>("Siloxane_2");
  f->Ideal = IdealGasForm::Siloxane;
  f->Tmin = f->Ttriple + Siloxane2AboveTriple;
  return FinishRealFluid(std::move(f));
}

// Its critical volume is a constant of its own (m^3/kg).
constexpr Extended Siloxane3CriticalVolume = 0.003895L;

PropertyObjectPtr InitHelmholtzSiloxane3() {
  auto f = std::make_unique<SiloxaneFluid>("Siloxane_3");
  f->vcrit = Siloxane3CriticalVolume;
  f->UseShortEquation(ShortEquation::NonPolar);
  f->Ideal = IdealGasForm::HeatCapacity;
  f->RefineLiquid = false;
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzR1234ze() {
  return FinishRealFluid(std::make_unique<R1234zeFluid>());
}

PropertyObjectPtr InitHelmholtzDimethylether() {
  auto f = SetAFluid("Dimethylether");
  f->PlanckTemperatureScale = 1 / f->Tcrit;  // its Planck-Einstein temperatures in K
  f->Guard = PressureGuard::CappedToCritical;
  f->LiquidForm = DensityForm::Sum;
  f->RefineLiquid = false;
  f->RefineVapor = false;
  return FinishRealFluid(std::move(f));
}

}  // namespace zol
