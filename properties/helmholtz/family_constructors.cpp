#include "properties/helmholtz/family_constructors.h"

#include "properties/stub_object.h"

namespace zol {

PropertyObjectPtr InitHelmholtzR123() { return StubObject<InitHelmholtzR123>(); }
PropertyObjectPtr InitHelmholtzEthylene() { return StubObject<InitHelmholtzEthylene>(); }
PropertyObjectPtr InitHelmholtzNPentane() { return StubObject<InitHelmholtzNPentane>(); }
PropertyObjectPtr InitHelmholtzPropane() { return StubObject<InitHelmholtzPropane>(); }
PropertyObjectPtr InitHelmholtzNButane() { return StubObject<InitHelmholtzNButane>(); }
PropertyObjectPtr InitHelmholtzR23() { return StubObject<InitHelmholtzR23>(); }
PropertyObjectPtr InitHelmholtzIsobutane() { return StubObject<InitHelmholtzIsobutane>(); }
PropertyObjectPtr InitHelmholtzIsopentane() { return StubObject<InitHelmholtzIsopentane>(); }
PropertyObjectPtr InitHelmholtzPropylene() { return StubObject<InitHelmholtzPropylene>(); }
PropertyObjectPtr InitHelmholtzRC318() { return StubObject<InitHelmholtzRC318>(); }
PropertyObjectPtr InitHelmholtzMethanol() { return StubObject<InitHelmholtzMethanol>(); }
PropertyObjectPtr InitHelmholtzHydrogen() { return StubObject<InitHelmholtzHydrogen>(); }
PropertyObjectPtr InitHelmholtzCarbonMonoxide() {
  return StubObject<InitHelmholtzCarbonMonoxide>();
}
PropertyObjectPtr InitHelmholtzNHexane() { return StubObject<InitHelmholtzNHexane>(); }
PropertyObjectPtr InitHelmholtzR125() { return StubObject<InitHelmholtzR125>(); }
PropertyObjectPtr InitHelmholtzXenon() { return StubObject<InitHelmholtzXenon>(); }
PropertyObjectPtr InitHelmholtzCyclohexane() { return StubObject<InitHelmholtzCyclohexane>(); }
PropertyObjectPtr InitHelmholtzDeuterium() { return StubObject<InitHelmholtzDeuterium>(); }
PropertyObjectPtr InitHelmholtzEthanol() { return StubObject<InitHelmholtzEthanol>(); }
PropertyObjectPtr InitHelmholtzNOctane() { return StubObject<InitHelmholtzNOctane>(); }
PropertyObjectPtr InitHelmholtzR143a() { return StubObject<InitHelmholtzR143a>(); }
PropertyObjectPtr InitHelmholtzSulfurHexafluoride() {
  return StubObject<InitHelmholtzSulfurHexafluoride>();
}
PropertyObjectPtr InitHelmholtzNHeptane() { return StubObject<InitHelmholtzNHeptane>(); }
PropertyObjectPtr InitHelmholtzR116() { return StubObject<InitHelmholtzR116>(); }
PropertyObjectPtr InitHelmholtzR124() { return StubObject<InitHelmholtzR124>(); }
PropertyObjectPtr InitHelmholtzKrypton() { return StubObject<InitHelmholtzKrypton>(); }
PropertyObjectPtr InitHelmholtzHydrogenSulfide() {
  return StubObject<InitHelmholtzHydrogenSulfide>();
}
PropertyObjectPtr InitHelmholtzNDodecane() { return StubObject<InitHelmholtzNDodecane>(); }
PropertyObjectPtr InitHelmholtzFluorine() { return StubObject<InitHelmholtzFluorine>(); }
PropertyObjectPtr InitHelmholtzToluene() { return StubObject<InitHelmholtzToluene>(); }
PropertyObjectPtr InitHelmholtzR227ea() { return StubObject<InitHelmholtzR227ea>(); }
PropertyObjectPtr InitHelmholtzR218() { return StubObject<InitHelmholtzR218>(); }
PropertyObjectPtr InitHelmholtzR245fa() { return StubObject<InitHelmholtzR245fa>(); }
PropertyObjectPtr InitHelmholtzR41() { return StubObject<InitHelmholtzR41>(); }
PropertyObjectPtr InitHelmholtzNNonane() { return StubObject<InitHelmholtzNNonane>(); }
PropertyObjectPtr InitHelmholtzR142b() { return StubObject<InitHelmholtzR142b>(); }
PropertyObjectPtr InitHelmholtzNDecane() { return StubObject<InitHelmholtzNDecane>(); }
PropertyObjectPtr InitHelmholtzParaHydrogen() { return StubObject<InitHelmholtzParaHydrogen>(); }
PropertyObjectPtr InitHelmholtzSiloxane1() { return StubObject<InitHelmholtzSiloxane1>(); }
PropertyObjectPtr InitHelmholtzSiloxane2() { return StubObject<InitHelmholtzSiloxane2>(); }
PropertyObjectPtr InitHelmholtzAcetone() { return StubObject<InitHelmholtzAcetone>(); }
PropertyObjectPtr InitHelmholtzR1234ze() { return StubObject<InitHelmholtzR1234ze>(); }
PropertyObjectPtr InitHelmholtzSulfurDioxide() { return StubObject<InitHelmholtzSulfurDioxide>(); }
PropertyObjectPtr InitHelmholtzBenzene() { return StubObject<InitHelmholtzBenzene>(); }
PropertyObjectPtr InitHelmholtzDimethylether() { return StubObject<InitHelmholtzDimethylether>(); }
PropertyObjectPtr InitHelmholtzSiloxane3() { return StubObject<InitHelmholtzSiloxane3>(); }

}  // namespace zol
