// The constructors of the ideal gases, the gas species, moist air and steam,
// one per substance (substances that share a constructor share its newest-
// object slot).  Until the families land each makes a plain base object.
#pragma once

#include <cstdint>

#include "core/property_object.h"

namespace zol {

// Air, moist air and the built-in gas species.
PropertyObjectPtr InitIdealGasAir();
PropertyObjectPtr InitMoistAir();
PropertyObjectPtr InitIdealGasCH4();
PropertyObjectPtr InitIdealGasC2H6();
PropertyObjectPtr InitIdealGasC3H8();
PropertyObjectPtr InitIdealGasC4H10();
PropertyObjectPtr InitIdealGasCO();
PropertyObjectPtr InitIdealGasCO2();
PropertyObjectPtr InitIdealGasH2();
PropertyObjectPtr InitIdealGasH2O();
PropertyObjectPtr InitIdealGasN2();
PropertyObjectPtr InitIdealGasNO2();
PropertyObjectPtr InitIdealGasO2();
PropertyObjectPtr InitIdealGasSO2();
PropertyObjectPtr InitIdealGasNO();
PropertyObjectPtr InitIdealGasC2H4();
PropertyObjectPtr InitIdealGasC2H2();
PropertyObjectPtr InitIdealGasC8H18();
PropertyObjectPtr InitIdealGasC6H14();
PropertyObjectPtr InitIdealGasC2H5OH();
PropertyObjectPtr InitIdealGasC5H12();
PropertyObjectPtr InitIdealGasHe();
PropertyObjectPtr InitIdealGasAr();
PropertyObjectPtr InitIdealGasCH3OH();

// Steam, Water, Steam_NBS, R718 and Ice.
PropertyObjectPtr InitSteamNbs();

// A species of NASA.DAT, by its record number.
PropertyObjectPtr InitNasaSpecies(std::int32_t recordNo);
// A user ideal-gas file, by its substance number.
PropertyObjectPtr InitUserIdealGas(std::int32_t substanceNo);
// Makes a steam object answer for ice (substance Ice).
void SetSteamIceFlag(PropertyObject& obj);

}  // namespace zol
