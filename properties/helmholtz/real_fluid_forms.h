// The real fluids Cyclohexane to Dimethylether and the light alkanes take
// their ideal-gas parts, pressure ancillaries and short residual equations
// in several forms; this type holds the choice of each and evaluates it.
// The rows it reads are described in
// data/helmholtz/real_fluids_halocarbons_and_organics.csv.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "properties/helmholtz/real_fluid.h"

namespace zol {

enum class IdealForm : std::uint8_t {
  Generic,       // the ideal row (and LinearCp)
  HeatCapacity,  // the integrated heat capacity of the ideal_q row
  Siloxane,      // the internal energy form of the ideal_s row
  Deuterium,     // the integrated heat capacity in three ranges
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

class FormRealFluid : public RealFluid {
 public:
  explicit FormRealFluid(std::string_view name);

  Extended Alpha0(Extended tau, Extended delta) override;
  Extended SatPressureAnc(Extended T, Extended x) override;

  // Builds the fluid's residual equation in the instance from its
  // coefficient row, reduced by Tcrit and vcrit.
  void UseShortEquation(ShortEquation form);

  IdealForm Ideal = IdealForm::Generic;
  PressureGuard Guard = PressureGuard::Capped;
  bool PressureOverTr = true;       // F divided by Tr
  bool HalfPowers = false;          // theta^k as (sqrt theta)^(2k)
  bool GuardedPressureExp = false;  // the exponential through GuardedExp
  Extended LinearCp = 0;            // R41: cp0 term LinearCp T, kJ/kmol-K^2

 private:
  Extended HeatCapacityIdeal(Extended tau, Extended delta) const;
  Extended SiloxaneIdeal(Extended tau, Extended delta) const;
  Extended DeuteriumIdeal(Extended tau, Extended delta) const;

  // cp0 = sum c T^k in kJ/kmol-K, and Einstein terms of cp0/R, pairs (v, u
  // in K).
  std::vector<std::pair<Extended, Extended>> cp_;
  std::span<const Extended> einstein_;

  // The fluid's rows, looked up once.
  std::span<const Extended> heatCapacity_, siloxane_;
  std::array<std::span<const Extended>, 3> deuteriumRanges_;

  std::vector<ResidualTerm> shortTerms_;
  ResidualEquation shortEquation_{};
};

}  // namespace zol

namespace zol {

// R1234ze's shape factors (f_T, f_rho) at Tr = T/Tcrit.
std::pair<Extended, Extended> R1234zeShapeFactors(Extended Tr);

}  // namespace zol

namespace zol {

// The thermal conductivity (W/m-K) of a Propane, n-Butane or Isobutane
// object at Tr and the reduced density, for the tests.
Extended LightAlkaneConductivity(PropertyObject& fluid, Extended Tr, Extended rhoR);

}  // namespace zol
