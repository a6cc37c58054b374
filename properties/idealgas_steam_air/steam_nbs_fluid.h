// The property object of water on the NBS/NRC equation of state, for the
// substances Steam, Water, Steam_NBS, R718 and Ice (which differ only in the
// ice flag).  Every state operation solves its state through StateFromPair
// and reads its one value from the steam state cache.
#pragma once

#include "core/property_object.h"

namespace zol {

class SteamNbsFluid : public PropertyObject {
 public:
  // Set for Ice: below the triple point, and at 273.15 K, the condensed
  // phase is the solid.
  bool IsIce = false;

  Extended IsIdealGas() override;
  Extended MolarMass() override;
  Extended T_crit() override;
  Extended P_crit() override;
  Extended v_crit() override;
  Extended Dipole() override;
  Extended Temperature(const PropertyInputs& in) override;
  Extended Pressure(const PropertyInputs& in) override;
  Extended Enthalpy(const PropertyInputs& in) override;
  Extended IntEnergy(const PropertyInputs& in) override;
  Extended Entropy(const PropertyInputs& in) override;
  Extended Volume(const PropertyInputs& in) override;
  Extended Quality(const PropertyInputs& in) override;
  Extended AcentricFactor() override;
  Extended T_triple() override;
  // Each takes one input, P for T_sat and T for P_sat (else error 213), and
  // solves the saturated state of quality 0.5 there.
  Extended T_sat(const PropertyInputs& in) override;
  Extended P_sat(const PropertyInputs& in) override;
  Extended Enthalpy_fusion() override;
  Extended ek_LJ() override;
  Extended sigma_LJ() override;

 private:
  // The value of the property of indicator code output at the state of the
  // inputs, from the cache that StateFromPair has just filled.
  Extended StateValue(const PropertyInputs& in, std::int32_t output);
  Extended SaturationValue(const PropertyInputs& in, std::int32_t given, std::int32_t output,
                           const char* operation, const char* givenName);
};

}  // namespace zol
