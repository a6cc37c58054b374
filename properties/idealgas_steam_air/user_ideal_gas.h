// The user's ideal gases: an ideal gas whose constants, heat capacity,
// transport correlations and critical data come from a ".IDG" file of the
// user library.  The file is read the first time an object of the substance
// is built; the substance table keeps the record for later objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/types.h"
#include "properties/idealgas_steam_air/ideal_gas_fluid.h"
#include "properties/idealgas_steam_air/user_gas_file.h"

namespace zol {

class UserIdealGasFluid : public IdealGasFluid {
 public:
  // The object's own copy of its substance's record; empty after a failed
  // read, and then every state operation answers -999 with the reader's
  // error.
  std::unique_ptr<UserGasRecord> Record;
  int ReadError = 0;
  std::string ReadErrorArgs[2];

  Extended IdealGasEnthalpyOfT(Extended T) override;
  Extended IdealGasEntropyOfT(Extended T) override;

  Extended Temperature(const PropertyInputs& in) override;
  Extended Pressure(const PropertyInputs& in) override;
  Extended Enthalpy(const PropertyInputs& in) override;
  Extended IntEnergy(const PropertyInputs& in) override;
  Extended Entropy(const PropertyInputs& in) override;
  Extended Volume(const PropertyInputs& in) override;
  Extended SpecHeat(const PropertyInputs& in) override;
  Extended Cv(const PropertyInputs& in) override;
  Extended SoundSpeed(const PropertyInputs& in) override;
  Extended VolExpCoef(const PropertyInputs& in) override;
  Extended Fugacity(const PropertyInputs& in) override;
  Extended Viscosity(const PropertyInputs& in) override;
  Extended Conductivity(const PropertyInputs& in) override;
  Extended Prandtl(const PropertyInputs& in) override;

 private:
  // True with a record; else the reader's error again (unless one is
  // pending).
  bool HasRecord();
};

// Fills gas and its record from the substance's cached record, else from the
// file at path, which it caches for the substance.  False with error 355
// (the file cannot be opened) or 336 (a value cannot be read).
bool ReadUserGasFile(const std::string& path, std::int32_t substanceNo, UserIdealGasFluid& gas);

}  // namespace zol
