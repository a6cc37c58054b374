/*
 * Gives each of its two constructors a stub object and leaves the number passed in unused.
 */
#include "properties/idealgas_steam_air/family_constructors.h"

#include "properties/stub_object.h"

namespace zol {

PropertyObjectPtr InitNasaSpecies(std::int32_t) { return StubObject<InitNasaSpecies>(); }
PropertyObjectPtr InitUserIdealGas(std::int32_t) { return StubObject<InitUserIdealGas>(); }

}  // namespace zol
