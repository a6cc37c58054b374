// The brines: aqueous secondary refrigerants whose properties are each one
// polynomial in concentration (C, mass %) and temperature (T).  Results are
// always per unit mass, whatever the unit basis.
#pragma once

#include <array>
#include <string>

#include "core/property_object.h"
#include "core/types.h"

namespace zol {

using BrineCoefficients = std::array<Extended, 18>;

class BrineFluid : public PropertyObject {
 public:
  std::string BrineName;           // upper case, for range messages
  Extended Tm = 0;                 // centring temperature, C
  Extended Xm = 0;                 // centring concentration, %
  Extended TLow = 0, THigh = 0;    // accepted temperatures, C
  Extended XLow = 0, XHigh = 0;    // accepted concentrations, %
  BrineCoefficients FreezeCoef{};  // C
  BrineCoefficients DensCoef{};    // kg/m^3
  BrineCoefficients CpCoef{};      // J/kg-K
  BrineCoefficients CondCoef{};    // W/m-K
  BrineCoefficients ViscCoef{};    // ln of mPa-s

  Extended MolarMass() override;
  Extended Volume(const PropertyInputs& in) override;
  Extended SpecHeat(const PropertyInputs& in) override;
  Extended Viscosity(const PropertyInputs& in) override;
  Extended Conductivity(const PropertyInputs& in) override;
  Extended Prandtl(const PropertyInputs& in) override;
  // FreezingPt.
  Extended FamilyOperation(const PropertyInputs& in) override;

  // The polynomial of coef at concentration x (%) and temperature t (C).
  Extended BrinePolynomial(const BrineCoefficients& coef, Extended x, Extended t) const;
  // The freezing point (C) at concentration x (%).
  Extended FreezingPoint(Extended x) const;

 private:
  enum class Quantity { Volume, SpecHeat, Viscosity, Conductivity };
  Extended Property(const PropertyInputs& in, Quantity quantity);
  // The temperature (when wanted) and the concentration among the first two
  // inputs; false with ErrorState 756 when one is missing.
  bool FindInputs(const PropertyInputs& in, Extended* t, Extended& x) const;
  // The liquid's range starts at the larger of TLow and the freezing point
  // at concentration x (when x is in range).
  bool TemperatureInRange(Extended t, Extended x, const std::string& operation) const;
  bool ConcentrationInRange(Extended x, const std::string& operation) const;
};

// A temperature in the user's unit to degrees Celsius, by UnitSettings
// whatever PropUnitConversion holds.
Extended BrineTempToCelsius(Extended t);
// The inverse: degrees Celsius to the user's unit, and that unit's letter.
Extended CelsiusToUserTemp(Extended celsius, std::string& letter);

}  // namespace zol
