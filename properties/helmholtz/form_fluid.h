// A real fluid whose ideal-gas part, saturation ancillaries and (for some)
// short residual equation take one of a few shared forms, chosen by its
// constructor; the coefficients are rows of the data (real_fluid_tables.h,
// data/helmholtz/real_fluids_*.csv).  The ancillary rows hold a reducing
// temperature, a scale and the coefficient of ln(T/Tcrit), then pairs
// (a, k) of the terms a base^k: the form says which base and whether the
// sum is the value or its exponent.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "properties/helmholtz/real_fluid.h"

namespace zol {

// The variable of an ancillary's terms, x = T/Tr.
enum class AncillaryBase : std::uint8_t {
  Theta,        // 1 - x
  SquareRoot,   // (1 - x)^(1/2)
  CubeRoot,     // (1 - x)^(1/3)
  W,            // (1/x - 1)^(1/3)
  Reduced,      // x
  InverseRoot,  // (1/x - 1)^(1/2)
};

// What multiplies the sum of the terms (not the logarithmic term).
enum class AncillaryFactor : std::uint8_t { One, OverReduced, TimesReduced };

// scale * F(c ln x + factor * sum a base^k), F the identity or exp.
struct AncillaryShape {
  AncillaryBase base = AncillaryBase::Theta;
  bool exponential = true;
  AncillaryFactor factor = AncillaryFactor::One;
};

enum class IdealGasForm : std::uint8_t {
  Reduced,         // the ideal row of RealFluid: reduced Planck-Einstein terms
  Kelvin,          // the ideal_kelvin row: Planck-Einstein temperatures in K
  PolynomialT,     // ideal_cp: cp0 = sum C_i T^i, integrated from T0
  PolynomialTau,   // ideal_cp: cp0 = sum A_i tau^i, integrated from tau0
  Hyperbolic,      // ideal_cp: cp0/R = a0 + three sinh and cosh terms
  Einstein,        // ideal_cp: cp0/R = c0 + Einstein terms (v, u in K)
  EinsteinFromT0,  // as Einstein, the Einstein terms integrated from T0 too
  HeatCapacity,    // ideal_q: the integrated heat capacity of its pairs
  Siloxane,        // ideal_s: the internal energy form
  Deuterium,       // the integrated heat capacity in three ranges
};

// The two families of saturation ancillaries.
enum class AncillaryForms : std::uint8_t {
  Shaped,   // pressure and densities of the shapes below
  Guarded,  // the pressure Pcrit exp(sum N theta^k) with its guard; the
            // densities of RealFluid
};

enum class PressureGuard : std::uint8_t {
  None,
  Capped,            // a Tr above 1 taken as 0.999999
  ThetaFloor,        // a theta not above 0 taken as 1E-6
  CappedToCritical,  // capped, then Pcrit itself for theta below 1E-6
};

// The exponents of a short residual equation whose coefficients are a
// fluid's residual_n row.
enum class ShortEquation : std::uint8_t { Polar, NonPolar, LightAlkane };

class FormFluid : public RealFluid {
 public:
  explicit FormFluid(std::string_view name, AncillaryForms ancillaries = AncillaryForms::Shaped);

  Extended Alpha0(Extended tau, Extended delta) override;
  Extended SatPressureAnc(Extended T, Extended x) override;
  Extended SatLiquidDensityAnc(Extended T) override;
  Extended SatVaporDensityAnc(Extended T) override;

  // Builds the fluid's residual equation in the instance from its
  // coefficient row, reduced by Tcrit and vcrit.
  void UseShortEquation(ShortEquation form);

  IdealGasForm Ideal = IdealGasForm::Reduced;
  Extended LinearCp = 0;  // R41: cp0 term LinearCp T, kJ/kmol-K^2

  // The guarded pressure.
  PressureGuard Guard = PressureGuard::Capped;
  bool PressureOverTr = true;       // F divided by Tr
  bool HalfPowers = false;          // theta^k as (sqrt theta)^(2k)
  bool GuardedPressureExp = false;  // the exponential through GuardedExp

  // The shaped ancillaries.
  AncillaryShape PressureShape;
  // A reduced temperature above 1 is replaced by this (0: kept).
  Extended ReducedTAboveCritical = 0;
  // theta below 1E-6 gives Pcrit.
  bool PcritNearCritical = false;
  // A pressure above Pcrit gives Pcrit.
  bool PressureCappedAtPcrit = false;

  AncillaryShape LiquidShape{AncillaryBase::CubeRoot, false};
  AncillaryShape VaporShape{AncillaryBase::CubeRoot, true};
  // rho_c within 1E-5 K of Tcrit, and for a liquid start not above rho_c.
  bool CriticalDensityGuard = false;
  // A liquid refinement that leaves an error returns its start.
  bool LiquidStartOnError = false;
  // A vapour refinement that moves further than this part of the start
  // returns the start (0: any).
  Extended VaporRefinementLimit = 0;

  // The ancillary value of a density row before any refinement.
  Extended DensityStart(std::span<const Extended> row, const AncillaryShape& shape,
                        Extended T) const;

 protected:
  // c ln x + factor * sum a base^k of a row at x = T/Tr.
  Extended AncillarySum(std::span<const Extended> row, const AncillaryShape& shape,
                        Extended x) const;

 private:
  // The ideal part from a reference state (T0, P0, h0, s0) and the
  // integrals from T0 of cp0 dT (H) and of cp0/T dT (S), all molar.
  Extended FromReferenceState(Extended tau, Extended delta, Extended T0, Extended P0, Extended h0,
                              Extended s0, Extended H, Extended S) const;
  Extended KelvinAlpha0(Extended tau, Extended delta) const;
  Extended IdealCpAlpha0(Extended tau, Extended delta) const;
  Extended HeatCapacityAlpha0(Extended tau, Extended delta) const;
  Extended SiloxaneAlpha0(Extended tau, Extended delta) const;
  Extended DeuteriumAlpha0(Extended tau, Extended delta) const;
  Extended GuardedPressure(Extended T) const;

  AncillaryForms ancillaries_;
  // The fluid's rows, looked up once.
  std::span<const Extended> kelvin_, idealCp_, heatCapacity_, siloxane_;
  std::array<std::span<const Extended>, 3> deuteriumRanges_;
  // cp0 = sum c T^k in kJ/kmol-K of the ideal_q (or ideal_s) row, and
  // Einstein terms of cp0/R, pairs (v, u in K).
  std::vector<std::pair<Extended, Extended>> heatCapacityPairs_;
  std::span<const Extended> einstein_;

  std::vector<ResidualTerm> shortTerms_;
  ResidualEquation shortEquation_{};
};

}  // namespace zol

namespace zol {

// R1234ze's shape factors (f_T, f_rho) at Tr = T/Tcrit.
std::pair<Extended, Extended> R1234zeShapeFactors(Extended Tr);

// The thermal conductivity (W/m-K) of a Propane, n-Butane or Isobutane
// object at Tr and the reduced density, for the tests.
Extended LightAlkaneConductivity(PropertyObject& fluid, Extended Tr, Extended rhoR);

}  // namespace zol
