// Air as an ideal gas: below 2000 K the ideal-gas heat capacity of the air
// equation of state of Lemmon, Jacobsen, Penoncello and Friend (2000), above
// it a fit of cp(T) for high temperatures; meant for 100 K to 3500 K.  The
// enthalpy joins the two at 2000 K, the entropy at 300 K.
#pragma once

#include "properties/idealgas_steam_air/ideal_gas_fluid.h"

namespace zol {

class AirFluid : public IdealGasFluid {
 public:
  // The analytic cp below 2002 K, the enthalpy's difference quotient above.
  Extended SpecHeat(const PropertyInputs& in) override;
  Extended IdealGasEnthalpyOfT(Extended T) override;
  Extended IdealGasEntropyOfT(Extended T) override;
};

// The high-temperature fit of Air's heat capacity integrated: h in kJ/kg at
// T in K, with no reference offset.
Extended AirHighTemperatureEnthalpy(Extended T);

}  // namespace zol
