// A real fluid whose ideal-gas part and saturation ancillaries take one of a
// few shared forms, chosen by its constructor; the coefficients are rows of
// the data (real_fluid_tables.h).  The ancillary rows hold a reducing
// temperature, a scale and the coefficient of ln(T/Tcrit), then pairs
// (a, k) of the terms a base^k: the form says which base and whether the
// sum is the value or its exponent.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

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
};

class FormFluid : public RealFluid {
 public:
  explicit FormFluid(std::string_view name);

  Extended Alpha0(Extended tau, Extended delta) override;
  Extended SatPressureAnc(Extended T, Extended x) override;
  Extended SatLiquidDensityAnc(Extended T) override;
  Extended SatVaporDensityAnc(Extended T) override;

  IdealGasForm Ideal = IdealGasForm::Reduced;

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
  Extended KelvinAlpha0(Extended tau, Extended delta) const;
  Extended HeatCapacityAlpha0(Extended tau, Extended delta) const;
  std::span<const Extended> kelvin_, cp_;
};

}  // namespace zol
