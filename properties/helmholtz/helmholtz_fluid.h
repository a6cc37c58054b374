// The family of fluids whose thermodynamic surface is a fundamental equation
// in the reduced Helmholtz energy, alpha(tau, delta) = alpha0 + alphar, with
// tau = Tcrit/T and delta = rho vcrit.  The shared engine (derivatives,
// saturation, range checks, the state from an input pair) reaches each
// fluid's equation through the virtual operations after the base ones; a
// fluid type fills the common fields in its constructor and overrides the
// operations of its own equation.
//
// Units inside the family: K, kPa, kg/m^3, m^3/kg, kJ/kg, kJ/kg-K; the gas
// constant of the shared routines is Rmolar/Mmolar.  Values enter and leave
// in the user's units only at the property operations and the state routine.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/property_object.h"
#include "core/types.h"
#include "properties/helmholtz/iapws95_terms.h"

namespace zol {

// The coexisting phases of the fluid's equation at T (phase_equilibrium.h).
// solved is false where Newton's method finds no pair of distinct phases
// (next to the critical point, or between the critical temperature of the
// equation and a higher Tcrit of the fluid's data): the ancillary values
// stand in then.
struct PhaseEquilibrium {
  Extended T = -1;              // K; -1 none
  Extended P = 0;               // kPa
  Extended rhoL = 0, rhoV = 0;  // kg/m^3
  bool solved = false;
};

// Both parts of the equation at one point with the derivatives that the
// Newton iterations of the flashes use.
struct FlashTerms {
  Extended alpha0 = 0, alpha0Tau = 0;
  // alphar: value, delta, deltaDelta, tau and deltaTau (tauTau unused)
  HelmholtzTerms residual;
  Extended tauTau = 0;  // both parts' second derivative by tau
};

// Where a flash's Newton iteration last converged on an object: its next
// call at a nearby state starts there.
struct LastFlashPoint {
  std::int32_t pair = 0;  // the pair's codes, 10 * code1 + code2; 0 none
  bool liquid = false;    // the branch
  Extended P = 0;         // kPa, the fixed pressure
  Extended tau = 0, delta = 0;
};

class HelmholtzFluid : public PropertyObject {
 public:
  // The substance-table entry whose reference choice and offsets apply: the
  // type's primary entry, also for an object made for an alias.
  std::int32_t DataSubstanceNo = 0;
  Extended PlotTMin = 0;  // K, property plots
  Extended PlotTMax = 0;
  // Set while property plots fix states: no range checks, warnings or phase
  // text.  The state operations clear it.
  bool PlotMode = false;
  Extended SurfTensTMin = -1;  // K; negative: no surface-tension correlation
  Extended SurfTensTMax = 0;
  std::array<Extended, 3> SurfTensCoef{};  // N/m
  std::array<Extended, 3> SurfTensExp{1, 1, 1};
  bool IsPseudoPure = false;  // bubble and dew pressures differ
  Extended Rmolar = 0;        // kJ/kmol-K, of the fluid's equation
  Extended Tcrit = 0;         // K
  Extended Pcrit = 0;         // kPa
  Extended vcrit = 0;         // m^3/kg
  Extended Mmolar = 0;        // kg/kmol
  Extended Tmin = 0;          // K, range of the equation
  Extended Tmax = 0;
  Extended Pmax = 0;           // kPa
  Extended Ttriple = -999;     // K; -999 none
  Extended DipoleMoment = -1;  // debye; negative: not available
  Extended SigmaLJ = -1;       // Angstrom; negative: not available
  Extended EpsilonLJ = -1;     // K; negative: not available

  // The saturated densities last refined on each branch (liquid, vapour)
  // and what they were refined from.  A T-v state fix asks for both at T
  // and again at Tcrit/(Tcrit/T), which may differ from T in the last bit;
  // the refinement is most of its cost.
  struct RefinedDensity {
    Extended T = -1;  // K; none yet
    Extended guess = 0, x = 0, Ps = 0, rho = 0;
  };
  struct RefinedDensities {
    std::array<RefinedDensity, 2> entries{};
    int next = 0;  // the entry the next refinement replaces
  };
  struct KeptSaturationTemperature {
    Extended P = -1, x = 0, T = 0;  // kPa, quality, K; P -1 none
  };
  // What the object keeps of the saturation line: the refined densities,
  // the phase equilibria of the last few temperatures (a state asks for its
  // pressure and both densities) and the saturation temperatures of the
  // last few pressures (the state of a pressure and a caloric property
  // starts from its boiling temperature), each with the entry the next one
  // replaces.
  struct SaturationMemory {
    std::array<RefinedDensities, 2> RefinedDensitiesOf{};
    std::array<PhaseEquilibrium, 4> Equilibria{};
    std::size_t NextEquilibrium = 0;
    std::array<KeptSaturationTemperature, 4> SaturationTemperatures{};
    std::size_t NextSaturationTemperature = 0;
  };
  // Made on first use: most call sites of a model never reach the line,
  // and a small object is quick to make for each of thousands of them.
  SaturationMemory& Memory();
  // The ancillary saturation temperature last given (KeptSatTemperatureAnc).
  KeptSaturationTemperature LastAncillaryTemperature;
  // Cleared while the phase equilibrium takes its first starting values:
  // the ancillary densities then come unrefined, which is cheaper and
  // enough for Newton's method.
  bool RefineAncillaryDensities = true;
  // The ancillaries' saturated liquid and vapour densities at T (K), in
  // kg/m^3, refined or not.
  struct AncillaryDensities {
    Extended liquid = 0, vapor = 0;
  };
  AncillaryDensities SatDensitiesAnc(Extended T, bool refined);

  // The gas constant of the shared routines, kJ/kg-K.
  Extended GasConstant() const { return Rmolar / Mmolar; }

  // Constants of the fluid, in the user's units.
  Extended IsIdealGas() override;
  Extended MolarMass() override;
  Extended T_crit() override;
  Extended P_crit() override;
  Extended v_crit() override;
  Extended Dipole() override;
  Extended AcentricFactor() override;
  Extended T_triple() override;
  Extended Enthalpy_fusion() override;
  Extended ek_LJ() override;
  Extended sigma_LJ() override;

  // The state operations: each fixes the state from the call's two inputs
  // and returns one value of it.
  Extended Temperature(const PropertyInputs& in) override;
  Extended Pressure(const PropertyInputs& in) override;
  Extended Enthalpy(const PropertyInputs& in) override;
  Extended IntEnergy(const PropertyInputs& in) override;
  Extended Entropy(const PropertyInputs& in) override;
  Extended Volume(const PropertyInputs& in) override;
  Extended Quality(const PropertyInputs& in) override;
  // Saturation temperature of a pressure, saturation pressure of a
  // temperature (the only input allowed).
  Extended T_sat(const PropertyInputs& in) override;
  Extended P_sat(const PropertyInputs& in) override;
  // The fugacity of the state, in the user's pressure unit: 1 for a quiet
  // object whose inputs give a state, -999 when they give none.
  Extended Fugacity(const PropertyInputs& in) override;

  // The derived properties of the state (helmholtz_operations.cpp), in the
  // user's units.  A two-phase state (0.001 < x < 0.999) is refused with
  // 214.  SpecHeat, Cv and SurfaceTension are those of the real-fluid
  // types; water has its own.
  Extended SpecHeat(const PropertyInputs& in) override;
  Extended Cv(const PropertyInputs& in) override;
  Extended SurfaceTension(const PropertyInputs& in) override;
  Extended Prandtl(const PropertyInputs& in) override;
  Extended SoundSpeed(const PropertyInputs& in) override;
  Extended VolExpCoef(const PropertyInputs& in) override;
  Extended CompressibilityFactor(const PropertyInputs& in) override;
  // The string id of the phase text of the state: "Undefined" when the state
  // cannot be fixed, "undefined" for a quiet object.
  Extended Phase(const PropertyInputs& in) override;
  // Property-plot points (plot_points.cpp): critical constants, default
  // isoline values and the points of one curve, all in the user's units.
  void PlotPoints(std::int32_t mode, std::int32_t& item, std::array<Extended, 10>& settings,
                  std::int32_t& count, std::vector<Extended>& x, std::vector<Extended>& y) override;
  // cv of the state from the fluid's equation, the family's gas constant.
  virtual Extended CvHelmholtz(const PropertyInputs& in);

  // The fluid's equation; tau and delta in that order, temperatures in K,
  // pressures in kPa, densities in kg/m^3.
  virtual Extended Alpha0(Extended tau, Extended delta) = 0;
  virtual Extended AlphaR(Extended tau, Extended delta) = 0;
  // Derivatives; these defaults are the numerical derivatives.
  virtual Extended AlphaR_delta(Extended tau, Extended delta);
  virtual Extended AlphaR_deltadelta(Extended tau, Extended delta);
  virtual Extended Alpha0_tau(Extended tau, Extended delta);
  virtual Extended AlphaR_tau(Extended tau, Extended delta);
  virtual Extended AlphaR_tautau(Extended tau, Extended delta);
  // What the derived properties are made of at (tau, delta): alphar's
  // derivatives by delta, delta-delta and delta-tau, and tauTau the sum of
  // both parts' second derivatives by tau (value and tau stay 0).  This
  // default takes the slots and the family's numerical derivatives.
  virtual HelmholtzTerms DerivedPropertyTerms(Extended tau, Extended delta);
  // The ancillary equations: saturation pressure at T (x 0 the bubble side,
  // 1 the dew side; a pure fluid ignores x), its two sides, the temperature
  // at which it equals P, and the saturated densities.
  virtual Extended SatPressureAnc(Extended T, Extended x) = 0;
  virtual Extended BubblePressureAnc(Extended T);
  virtual Extended DewPressureAnc(Extended T);
  virtual Extended SatTemperatureAnc(Extended P, Extended x);
  // SatTemperatureAnc, the last answer given with no error kept: a state at
  // a fixed pressure asks for it first to see whether it lies clear of the
  // line, then again to start its phase equilibrium.
  Extended KeptSatTemperatureAnc(Extended P, Extended x);
  virtual Extended SatLiquidDensityAnc(Extended T) = 0;
  virtual Extended SatVaporDensityAnc(Extended T) = 0;
  // The saturated states of the fluid's own equation (phase_equilibrium.cpp),
  // which every state of the family takes; the pseudo-pure fluid's bubble
  // and dew lines are its ancillaries.  T in K, P in kPa.
  Extended SaturationPressure(Extended T, Extended x);
  Extended SaturatedLiquidDensity(Extended T);
  Extended SaturatedVaporDensity(Extended T);
  Extended SaturationTemperature(Extended P, Extended x);
  // The residual part and its first two derivatives by delta (value, delta,
  // deltaDelta) for the phase equilibrium, in 80-bit arithmetic: the
  // liquid's pressure cancels most of its terms, and the equilibrium holds
  // it to 1E-10.  This default takes the slots.
  virtual HelmholtzTerms ResidualAlongDelta(Extended tau, Extended delta);
  // The same in double where the fluid can, for the steps of Newton's
  // method that only approach a root (this default: ResidualAlongDelta).
  virtual HelmholtzTerms ResidualAlongDeltaInDouble(Extended tau, Extended delta);
  // What a single-phase state takes at (tau, delta): alphar's derivative by
  // delta for its pressure, and alpha0, alpha0Tau and alphar's value and
  // derivative by tau (residual.value, residual.tau) for u, h and s.  These
  // defaults take the slots, in that order.
  virtual Extended StateResidualDelta(Extended tau, Extended delta);
  virtual FlashTerms StateCaloricTerms(Extended tau, Extended delta);
  // The terms of a Newton step of a flash at a fixed pressure, in double
  // where the fluid can, alpha0 itself only withAlpha0 (an entropy needs
  // it; h and u do not); this default takes the slots, and the derivatives
  // by tau of the first ones from one more point.
  virtual FlashTerms FlashTermsAt(Extended tau, Extended delta, bool withAlpha0);
  // The forward step in tau of those derivatives by tau (they set only the
  // direction of a Newton step), and alpha0's second derivative by tau
  // taken forward from its first at tau, alpha0Tau.
  static constexpr Extended FlashTauStep = 1E-7L;  // relative
  Extended Alpha0TauTauForward(Extended tau, Extended delta, Extended alpha0Tau);

  // A caloric target at a fixed pressure beyond an ancillary saturated value
  // by this part of the difference between the two saturated values lies
  // clear of the line: its state needs no phase equilibrium.  It must be
  // well above the part by which the fluid's ancillaries miss the
  // equilibrium's saturated h, u and s (infinite: no target is clear).
  Extended ClearOfTheLineMargin = 0.02L;
  // A T-P state whose pressure is below this part of the ancillary vapour
  // pressure, or above it divided by this part, lies on that side of the
  // line: it needs no phase equilibrium.  The ancillary must miss the
  // equilibrium's pressure by far less (0: no pressure is far enough).
  Extended FarFromTheLine = 0.5L;

  // The last point where this object's Newton iteration at a fixed pressure
  // converged (helmholtz_newton.cpp).
  LastFlashPoint LastNewtonPoint;

  // What the calls of one call site leave behind for its next call: the
  // Newton iteration's last point and the saturation memories.  Call sites
  // that share this object (helmholtz_site.h) each keep their own and lend
  // them to it for each call.
  struct CallMemories {
    LastFlashPoint newton;
    KeptSaturationTemperature ancillary;
    std::unique_ptr<SaturationMemory> saturation;
  };
  // Exchanges the object's memories with those.
  void SwapCallMemories(CallMemories& memories);

 private:
  std::unique_ptr<SaturationMemory> memory_;
};

// cp and cv of the fluid's equation at T (K) and rho (kg/m^3), single
// phase, in kJ/kmol-K: for the correlations that need them at a state of
// their own.
struct MolarHeatCapacities {
  Extended cp = 0;
  Extended cv = 0;
};
MolarHeatCapacities HeatCapacitiesAt(HelmholtzFluid& fluid, Extended T, Extended rho);

// Sets the enthalpy and entropy offsets of the fluid's substance-table entry
// from the entry's reference-state choice (0 the equation's own, 1 NBP,
// 2 ASH, 3 IIR), by fixing the reference state through the fluid's own
// Enthalpy and Entropy.  A choice the fluid cannot meet gives 674 and zero
// offsets.  Constructors call it once the fields are filled.
void InitHelmholtzReference(HelmholtzFluid& fluid);

}  // namespace zol
