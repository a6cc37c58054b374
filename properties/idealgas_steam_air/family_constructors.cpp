#include "properties/idealgas_steam_air/family_constructors.h"

#include "properties/stub_object.h"

namespace zol {

PropertyObjectPtr InitMoistAir() { return StubObject<InitMoistAir>(); }
PropertyObjectPtr InitSteamNbs() { return StubObject<InitSteamNbs>(); }
PropertyObjectPtr InitNasaSpecies(std::int32_t) { return StubObject<InitNasaSpecies>(); }
PropertyObjectPtr InitUserIdealGas(std::int32_t) { return StubObject<InitUserIdealGas>(); }
void SetSteamIceFlag(PropertyObject&) {}

}  // namespace zol
