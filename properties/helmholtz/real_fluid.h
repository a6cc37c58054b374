// The real-fluid type: a Helmholtz fluid whose constants, ideal-gas part,
// ancillaries, surface tension and transport blocks are rows of the data
// (real_fluid_tables.h) and whose residual part is a table of terms summed
// by the one evaluator.  The constructor fills the common fields in the
// order the reference state needs; a fluid whose equations take other forms
// derives from it and overrides those slots.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "properties/helmholtz/helmholtz_fluid.h"
#include "properties/helmholtz/iapws95_terms.h"
#include "properties/helmholtz/real_fluid_tables.h"
#include "properties/helmholtz/residual_evaluator.h"

namespace zol {

// Who computes a fluid's viscosity or conductivity.
enum class TransportKind : std::uint8_t {
  Base,          // not built yet: the base operation (215)
  SetA,          // the shared correlations of the 26-value block
  SetB,          // the Lennard-Jones correlations of the 38-value block
  SetC,          // set A's gas correlations with hard-sphere liquids
  NotAvailable,  // conductivity: 215 always
  Own,           // a routine of the fluid's own (OwnViscosity, OwnConductivity)
};

class RealFluid;
// A fluid's own viscosity or conductivity operation.
using TransportRoutine = Extended (*)(RealFluid& fluid, const PropertyInputs& in);

// The form of a saturated-density ancillary row (reducing temperature Tr,
// scale s, extra e, pairs N, k; theta = 1 - T/Tr).
enum class DensityForm : std::uint8_t {
  Sum,              // s (e + sum N theta^k)
  Exponential,      // s exp(sum N theta^k + e ln(T/Tr))
  ReducedExponent,  // s exp((Tr/T) sum N theta^k)
};

class RealFluid : public HelmholtzFluid {
 public:
  // Reads the rows of the named fluid; the caller sets the forms, the
  // transport kinds and the reference state.
  explicit RealFluid(std::string_view name);

  Extended Alpha0(Extended tau, Extended delta) override;
  Extended Alpha0_tau(Extended tau, Extended delta) override;
  Extended AlphaR(Extended tau, Extended delta) override;
  Extended AlphaR_delta(Extended tau, Extended delta) override;
  Extended AlphaR_tau(Extended tau, Extended delta) override;
  // From the evaluator in one pass (80-bit, double), unless the slots are
  // numerical.
  HelmholtzTerms ResidualAlongDelta(Extended tau, Extended delta) override;
  HelmholtzTerms ResidualAlongDeltaInDouble(Extended tau, Extended delta) override;
  // The residual part's derivatives from the evaluator (80-bit), also where
  // the slots are difference quotients: next to the critical point those
  // lose digits of cv and the sound speed.  A fluid whose residual part is
  // not the evaluator's sum at its own tau and delta takes the family's.
  HelmholtzTerms DerivedPropertyTerms(Extended tau, Extended delta) override;
  // From the evaluator in double in one pass, unless the slots are
  // numerical.
  FlashTerms FlashTermsAt(Extended tau, Extended delta, bool withAlpha0) override;
  // A state's terms in double in one pass where both parts are analytic
  // (StateInDouble), else the slots: only the difference quotients of cp, cv
  // and the sound speed need the slots' 80 bits.
  Extended StateResidualDelta(Extended tau, Extended delta) override;
  FlashTerms StateCaloricTerms(Extended tau, Extended delta) override;
  // ln(P/Pr) = (Tr/T) sum N theta^k, P = Pr exp(...).
  Extended SatPressureAnc(Extended T, Extended x) override;
  Extended SatLiquidDensityAnc(Extended T) override;
  Extended SatVaporDensityAnc(Extended T) override;
  Extended Viscosity(const PropertyInputs& in) override;
  Extended Conductivity(const PropertyInputs& in) override;

  // The ideal part of the ideal row in double, analytic: the value, tau and
  // tauTau as wanted (the others stay 0).
  HelmholtzTerms IdealInDouble(double tau, double delta, unsigned wanted) const;

  // SigmaLJ and EpsilonLJ, stored after the reference state.
  void StoreLennardJones();

  // The residual part at ZOL's tau and delta: the equation's own evaluated
  // at its reducing state, its derivatives converted; in 80-bit arithmetic
  // (the slots and the phase equilibrium) and in double (the flashes'
  // Newton iterations).
  HelmholtzTerms Residual(Extended tau, Extended delta, unsigned wanted);
  HelmholtzTerms ResidualInDouble(Extended tau, Extended delta, unsigned wanted);

  std::string_view Name;
  const ResidualEquation* Equation = nullptr;
  Extended TauScale = 1;    // tau_e / tau
  Extended DeltaScale = 1;  // delta_e / delta
  // Ethane: slots 39 and 42 are the family's numerical derivatives.
  bool NumericalFirstDerivatives = false;
  // Slot 41 from the terms of the ideal row; a fluid whose ideal part takes
  // another form clears it and takes the family's numerical derivative.
  bool AnalyticIdealTau = true;
  // Neon: ln(delta) of a delta of 0 or less is taken at this delta instead.
  Extended LowestIdealDelta = 0;
  // The factor of the Planck-Einstein temperatures of the ideal row: 1 for
  // reduced ones, 1/Tcrit for ones in K.
  Extended PlanckTemperatureScale = 1;

  DensityForm LiquidForm = DensityForm::Exponential;
  DensityForm VaporForm = DensityForm::Exponential;
  bool RefineLiquid = true;
  bool RefineVapor = true;

  TransportKind ViscosityKind = TransportKind::Base;
  TransportKind ConductivityKind = TransportKind::Base;
  std::array<Extended, 26> TransportBlock{};     // sets A and C
  std::array<Extended, 5> HardSphereBlock{};     // set C: v0a, v0b, v0c, ra, rb
  std::array<Extended, 38> LennardJonesBlock{};  // set B
  TransportRoutine OwnViscosity = nullptr;
  TransportRoutine OwnConductivity = nullptr;
  // Own routines for the slots given (a null one leaves its slot's kind).
  void UseOwnTransport(TransportRoutine viscosity, TransportRoutine conductivity);

 protected:
  // The rows of this fluid.
  std::span<const Extended> Row(std::string_view item) const;
  // The reducing temperature of an ancillary row (0 there: Tcrit).
  Extended RowTemperature(std::span<const Extended> row) const;
  // sum N_i base^k_i over the pairs of an ancillary row.
  static Extended PairSum(std::span<const Extended> row, Extended base);
  Extended DensityByForm(std::span<const Extended> row, DensityForm form, Extended T) const;
  std::span<const Extended> PressureRow() const { return pressure_; }
  std::span<const Extended> LiquidRow() const { return liquid_; }
  std::span<const Extended> VaporRow() const { return vapour_; }

 private:
  std::span<const Extended> ideal_, pressure_, liquid_, vapour_;
  std::vector<double> idealInDouble_;  // ideal_ rounded once, for IdealInDouble
  // The last point of the residual part, for the slots of one state.
  Extended lastTau_ = -1, lastDelta_ = -1;
  unsigned lastWanted_ = 0;
  HelmholtzTerms last_;
  TauPowerCacheOf<Extended> tauPowers_;
  TauPowerCache doubleTauPowers_;
  // The same for the sums in double.
  Extended lastDoubleTau_ = -1, lastDoubleDelta_ = -1;
  unsigned lastDoubleWanted_ = 0;
  HelmholtzTerms lastDouble_;
  // Derivatives of the equation's own tau and delta converted to ZOL's.
  HelmholtzTerms Scaled(HelmholtzTerms t) const;
  // Whether a state's terms come from the double sums: the residual part
  // from the evaluator, the ideal part from its row, both analytic.
  bool StateInDouble() const;
  // Those terms at the last state's point, both parts in one pass.
  const FlashTerms& StateTermsInDouble(Extended tau, Extended delta);
  Extended lastStateTau_ = -1, lastStateDelta_ = -1;
  FlashTerms lastState_;
};

// The last steps of a constructor, in this order: the fluid's margins on its
// ancillaries, the reference state, then the Lennard-Jones constants.
PropertyObjectPtr FinishRealFluid(std::unique_ptr<RealFluid> fluid);

// Sets ClearOfTheLineMargin and FarFromTheLine from the fluid's measured
// row (ancillary_margins.cpp); a fluid without one keeps the defaults.
void TakeAncillaryMargins(RealFluid& fluid);

// base^e in 80-bit arithmetic (PowerOfExponentOf of equation_math.h).
Extended PowerOfExponent(Extended e, Extended base);

// An ideal-gas heat capacity cp0 = sum c T^k as pairs (c, k), any real k:
// the integrals of cp0 dT and of cp0/T dT from T0 to T.
using HeatCapacityTerms = std::span<const std::pair<Extended, Extended>>;
Extended CpIntegral(HeatCapacityTerms terms, Extended T, Extended T0);
Extended CpOverTIntegral(HeatCapacityTerms terms, Extended T, Extended T0);

// Einstein terms of cp0/R, v (u/T)^2 e^(u/T)/(e^(u/T) - 1)^2 with pairs
// (v, u in K): the integrals of cp0/R dT (K) and of cp0/(R T) dT from T0 to
// T, so that the reference state at T0 stays where the offsets put it.
struct EinsteinIntegrals {
  Extended H = 0;
  Extended S = 0;
};
EinsteinIntegrals EinsteinFromT0(std::span<const Extended> pairs, Extended T, Extended T0);

}  // namespace zol
