// The real fluids Ethylene to Benzene: the forms of their ideal-gas parts and
// ancillaries, their derivative slots and transport, and their constructors.
// Their coefficients are in data/helmholtz/real_fluids_hydrocarbons_and_gases*.csv.
#include <cmath>
#include <memory>

#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/form_fluid.h"
#include "properties/helmholtz/transport_benzene_to_parahydrogen.h"

namespace zol {

namespace {

// The second member is false in the Sum shapes and true in the Exponential ones. OverReduced adds
// the 1/x factor, which ThetaExponential goes without.
constexpr AncillaryShape ThetaOverX{AncillaryBase::Theta, true, AncillaryFactor::OverReduced};
constexpr AncillaryShape RootOverX{AncillaryBase::SquareRoot, true, AncillaryFactor::OverReduced};
constexpr AncillaryShape ReducedOverX{AncillaryBase::Reduced, true, AncillaryFactor::OverReduced};
constexpr AncillaryShape ThetaSum{AncillaryBase::Theta, false};
constexpr AncillaryShape ThetaExponential{AncillaryBase::Theta, true};
constexpr AncillaryShape CubeRootSum{AncillaryBase::CubeRoot, false};
constexpr AncillaryShape CubeRootExponential{AncillaryBase::CubeRoot, true};
constexpr AncillaryShape CubeRootExponentialOverX{AncillaryBase::CubeRoot, true,
                                                  AncillaryFactor::OverReduced};

// Reduced temperatures above 1 in the pressure ancillaries.
constexpr Extended AtCritical = 1;
// Leaves theta = 1 - x at 1E-6, where AtCritical makes it exactly 0.
constexpr Extended JustBelowCritical = 0.999999L;
constexpr Extended HexaneVaporRefinementLimit = 0.05L;
// Has the same name as the fluid's member. In the free functions below the unqualified name is
// this constant; inside a class derived from the fluid it would be the member.
constexpr Extended LowestIdealDelta = 1E-6L;

// Benzene's pressure: 100 exp(sum a x^k + sum b theta^e).
class BenzeneFluid : public FormFluid {
 public:
  // Benzene is built directly and not through Fluid(), so the constructor sets the flag that
  // Fluid() would have set.
  BenzeneFluid() : FormFluid("Benzene") { NumericalFirstDerivatives = true; }

  // Reads neither PressureShape nor ReducedTAboveCritical, so setting those for Benzene does not
  // change this pressure.
  Extended SatPressureAnc(Extended T, Extended) override {
    const std::span<const Extended> row = PressureRow();
    const Extended x = T / Tcrit;
    // The two sums come from separate rows, the first in x and the second in 1 - x. At Tcrit x is
    // 1, so the first is simply the sum of its coefficients a.
    const Extended sum = PairSum(row, x) + PairSum(Row("pressure_theta"), 1 - x);
    // The leading factor is taken from the row, so it is changed in the data and not here.
    return row[1] * std::exp(sum);
  }
};

// A fluid of the shaped ancillaries, its residual part differentiated
// numerically unless it says otherwise.
std::unique_ptr<FormFluid> Fluid(const char* name) {
  auto f = std::make_unique<FormFluid>(name);
  // Ethylene, Isopentane, Methanol and Xenon switch this off again after the call.
  f->NumericalFirstDerivatives = true;
  return f;
}

// Set A for both slots, or for one when the other has a routine of its own.
void SetATransport(FormFluid& f, bool viscosity = true, bool conductivity = true) {
  // Both kinds are written on each call: false puts a slot to Base and does not leave it as it
  // was, so a kind chosen earlier is lost. With (true, false) viscosity gets SetA and conductivity
  // Base.
  f.ViscosityKind = viscosity ? TransportKind::SetA : TransportKind::Base;
  f.ConductivityKind = conductivity ? TransportKind::SetA : TransportKind::Base;
}

// n-Nonane, n-Decane, Acetone and SulfurDioxide share their forms: the
// Planck-Einstein ideal part in K, a pressure in powers of theta without 1/x.
std::unique_ptr<FormFluid> ThetaPressureFluid(const char* name, bool nearCriticalPcrit) {
  // The fluid comes back unfinished; each caller still has to pass it through FinishRealFluid.
  auto f = Fluid(name);
  f->Ideal = IdealGasForm::Kelvin;
  f->PressureShape = ThetaExponential;
  // Theta is the base of this pressure, so the limit keeps it at 1E-6 and not 0 above the critical
  // temperature.
  f->ReducedTAboveCritical = JustBelowCritical;
  f->PcritNearCritical = nearCriticalPcrit;
  SetATransport(*f);
  return f;
}

}  // namespace

PropertyObjectPtr InitHelmholtzEthylene() {
  auto f = Fluid("Ethylene");
  f->AnalyticIdealTau = true;
  f->NumericalFirstDerivatives = false;
  f->PressureShape = ThetaOverX;
  // The W shapes are written out because no other fluid here uses that base; the liquid is a plain
  // sum and the vapour an exponential.
  f->LiquidShape = {AncillaryBase::W, false};
  f->VaporShape = {AncillaryBase::W, true};
  SetATransport(*f);
  // FinishRealFluid takes ownership, so all settings must be made before this call; f must not be
  // used after it.
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzNPentane() {
  auto f = Fluid("n-Pentane");
  f->Ideal = IdealGasForm::PolynomialTau;
  f->PressureShape = RootOverX;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzIsopentane() {
  auto f = Fluid("Isopentane");
  f->Ideal = IdealGasForm::PolynomialT;
  f->NumericalFirstDerivatives = false;
  f->PressureShape = RootOverX;
  SetATransport(*f, true, false);
  // The arguments are viscosity, then conductivity. The nullptr stands in the slot that set A
  // serves, so it has to agree with the flags given to SetATransport.
  f->UseOwnTransport(nullptr, IsopentaneConductivity);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzPropylene() {
  auto f = Fluid("Propylene");
  f->PressureShape = RootOverX;
  // Only the liquid shape is replaced; the vapour keeps the one FormFluid starts with.
  f->LiquidShape = CubeRootExponential;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzRC318() {
  auto f = Fluid("RC318");
  f->Ideal = IdealGasForm::PolynomialT;
  f->PressureShape = RootOverX;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzMethanol() {
  auto f = Fluid("Methanol");
  f->AnalyticIdealTau = true;
  f->NumericalFirstDerivatives = false;
  // The only pressure here with the TimesReduced factor, so it has no named shape above.
  f->PressureShape = {AncillaryBase::InverseRoot, true, AncillaryFactor::TimesReduced};
  SetATransport(*f, false, true);
  // The mirror of Isopentane: viscosity has the own routine and conductivity stays on set A.
  f->UseOwnTransport(MethanolViscosity, nullptr);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzHydrogen() {
  auto f = Fluid("Hydrogen");
  f->PressureShape = ThetaOverX;
  f->VaporShape = CubeRootSum;
  // Both refinements are switched off, as for ParaHydrogen, which also has the same pressure and
  // vapour shapes.
  f->RefineLiquid = false;
  f->RefineVapor = false;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzCarbonMonoxide() {
  auto f = Fluid("CarbonMonoxide");
  f->Ideal = IdealGasForm::EinsteinFromT0;
  f->PressureShape = RootOverX;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzNHexane() {
  auto f = Fluid("n-Hexane");
  f->Ideal = IdealGasForm::PolynomialT;
  f->PressureShape = RootOverX;
  f->ReducedTAboveCritical = JustBelowCritical;
  // No other fluid here sets this limit; RefineVapor itself is left as FormFluid starts it.
  f->VaporRefinementLimit = HexaneVaporRefinementLimit;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzXenon() {
  auto f = Fluid("Xenon");
  f->AnalyticIdealTau = true;
  // Separate from AnalyticIdealTau: Krypton sets that flag too but keeps the numerical first
  // derivatives from Fluid().
  f->NumericalFirstDerivatives = false;
  // The member on the left takes the file's constant on the right, 1E-6.
  f->LowestIdealDelta = LowestIdealDelta;
  f->PressureShape = ThetaOverX;
  f->CriticalDensityGuard = true;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzNOctane() {
  auto f = Fluid("n-Octane");
  f->Ideal = IdealGasForm::Hyperbolic;
  f->PressureShape = RootOverX;
  // Reduced temperatures above 1 are taken as exactly 1, so 1 - x is 0 there; n-Hexane, with the
  // same pressure shape, stops at 0.999999.
  f->ReducedTAboveCritical = AtCritical;
  f->RefineVapor = false;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzSulfurHexafluoride() {
  auto f = Fluid("SulfurHexafluoride");
  f->Ideal = IdealGasForm::Einstein;
  f->PressureShape = RootOverX;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzNHeptane() {
  auto f = Fluid("n-Heptane");
  f->Ideal = IdealGasForm::Hyperbolic;
  f->PressureShape = RootOverX;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzKrypton() {
  auto f = Fluid("Krypton");
  f->AnalyticIdealTau = true;
  f->LowestIdealDelta = LowestIdealDelta;
  f->PressureShape = RootOverX;
  f->ReducedTAboveCritical = AtCritical;
  f->CriticalDensityGuard = true;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzNDodecane() {
  auto f = Fluid("n-Dodecane");
  f->Ideal = IdealGasForm::Kelvin;
  f->PressureShape = RootOverX;
  f->ReducedTAboveCritical = AtCritical;
  f->LiquidStartOnError = true;
  f->RefineVapor = false;
  // Both slots have routines of their own, so SetATransport is not called at all.
  f->UseOwnTransport(DodecaneViscosity, DodecaneConductivity);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzFluorine() {
  auto f = Fluid("Fluorine");
  f->PressureShape = ReducedOverX;
  f->VaporShape = CubeRootExponentialOverX;
  f->RefineVapor = false;
  // Fluorine has no conductivity. A later SetATransport call would overwrite this kind with SetA
  // or Base.
  f->ConductivityKind = TransportKind::NotAvailable;
  f->UseOwnTransport(FluorineViscosity, nullptr);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzToluene() {
  auto f = Fluid("Toluene");
  f->Ideal = IdealGasForm::Kelvin;
  f->PressureShape = ReducedOverX;
  f->CriticalDensityGuard = true;
  f->VaporShape = ThetaExponential;
  f->RefineVapor = false;
  SetATransport(*f, true, false);
  f->UseOwnTransport(nullptr, TolueneConductivity);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzR227ea() {
  auto f = Fluid("R227ea");
  f->Ideal = IdealGasForm::Kelvin;
  f->PressureShape = ReducedOverX;
  // Only R227ea sets this cap; its other shapes and guards are the same as Toluene's.
  f->PressureCappedAtPcrit = true;
  f->CriticalDensityGuard = true;
  f->VaporShape = ThetaExponential;
  f->RefineVapor = false;
  SetATransport(*f);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzNNonane() {
  // The flag is PcritNearCritical, which n-Nonane alone of the four leaves off.
  return FinishRealFluid(ThetaPressureFluid("n-Nonane", false));
}
PropertyObjectPtr InitHelmholtzNDecane() {
  return FinishRealFluid(ThetaPressureFluid("n-Decane", true));
}
PropertyObjectPtr InitHelmholtzAcetone() {
  return FinishRealFluid(ThetaPressureFluid("Acetone", true));
}
PropertyObjectPtr InitHelmholtzSulfurDioxide() {
  return FinishRealFluid(ThetaPressureFluid("SulfurDioxide", true));
}

PropertyObjectPtr InitHelmholtzParaHydrogen() {
  auto f = Fluid("ParaHydrogen");
  f->PressureShape = ThetaOverX;
  f->VaporShape = CubeRootSum;
  f->RefineLiquid = false;
  f->RefineVapor = false;
  // Differs from Hydrogen here: viscosity has its own routine and only conductivity uses set A.
  SetATransport(*f, false, true);
  f->UseOwnTransport(ParaHydrogenViscosity, nullptr);
  return FinishRealFluid(std::move(f));
}

PropertyObjectPtr InitHelmholtzBenzene() {
  auto f = std::make_unique<BenzeneFluid>();
  // No pressure shape is set, because BenzeneFluid overrides the pressure ancillary itself.
  f->LiquidShape = ThetaSum;
  f->VaporShape = CubeRootSum;
  f->RefineVapor = false;
  SetATransport(*f, true, false);
  f->UseOwnTransport(nullptr, BenzeneConductivity);
  return FinishRealFluid(std::move(f));
}

}  // namespace zol
