#include "properties/idealgas_steam_air/family_constructors.h"

#include "properties/stub_object.h"

namespace zol {

PropertyObjectPtr InitIdealGasAir() { return StubObject<InitIdealGasAir>(); }
PropertyObjectPtr InitMoistAir() { return StubObject<InitMoistAir>(); }
PropertyObjectPtr InitIdealGasCH4() { return StubObject<InitIdealGasCH4>(); }
PropertyObjectPtr InitIdealGasC2H6() { return StubObject<InitIdealGasC2H6>(); }
PropertyObjectPtr InitIdealGasC3H8() { return StubObject<InitIdealGasC3H8>(); }
PropertyObjectPtr InitIdealGasC4H10() { return StubObject<InitIdealGasC4H10>(); }
PropertyObjectPtr InitIdealGasCO() { return StubObject<InitIdealGasCO>(); }
PropertyObjectPtr InitIdealGasCO2() { return StubObject<InitIdealGasCO2>(); }
PropertyObjectPtr InitIdealGasH2() { return StubObject<InitIdealGasH2>(); }
PropertyObjectPtr InitIdealGasH2O() { return StubObject<InitIdealGasH2O>(); }
PropertyObjectPtr InitIdealGasN2() { return StubObject<InitIdealGasN2>(); }
PropertyObjectPtr InitIdealGasNO2() { return StubObject<InitIdealGasNO2>(); }
PropertyObjectPtr InitIdealGasO2() { return StubObject<InitIdealGasO2>(); }
PropertyObjectPtr InitIdealGasSO2() { return StubObject<InitIdealGasSO2>(); }
PropertyObjectPtr InitIdealGasNO() { return StubObject<InitIdealGasNO>(); }
PropertyObjectPtr InitIdealGasC2H4() { return StubObject<InitIdealGasC2H4>(); }
PropertyObjectPtr InitIdealGasC2H2() { return StubObject<InitIdealGasC2H2>(); }
PropertyObjectPtr InitIdealGasC8H18() { return StubObject<InitIdealGasC8H18>(); }
PropertyObjectPtr InitIdealGasC6H14() { return StubObject<InitIdealGasC6H14>(); }
PropertyObjectPtr InitIdealGasC2H5OH() { return StubObject<InitIdealGasC2H5OH>(); }
PropertyObjectPtr InitIdealGasC5H12() { return StubObject<InitIdealGasC5H12>(); }
PropertyObjectPtr InitIdealGasHe() { return StubObject<InitIdealGasHe>(); }
PropertyObjectPtr InitIdealGasAr() { return StubObject<InitIdealGasAr>(); }
PropertyObjectPtr InitIdealGasCH3OH() { return StubObject<InitIdealGasCH3OH>(); }
PropertyObjectPtr InitNasaSpecies(std::int32_t) { return StubObject<InitNasaSpecies>(); }
PropertyObjectPtr InitUserIdealGas(std::int32_t) { return StubObject<InitUserIdealGas>(); }

}  // namespace zol
