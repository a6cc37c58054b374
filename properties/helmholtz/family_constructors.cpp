#include "properties/helmholtz/family_constructors.h"

#include "properties/stub_object.h"

namespace zol {

PropertyObjectPtr InitHelmholtzR123() { return StubObject<InitHelmholtzR123>(); }
PropertyObjectPtr InitHelmholtzPropane() { return StubObject<InitHelmholtzPropane>(); }
PropertyObjectPtr InitHelmholtzNButane() { return StubObject<InitHelmholtzNButane>(); }
PropertyObjectPtr InitHelmholtzR23() { return StubObject<InitHelmholtzR23>(); }
PropertyObjectPtr InitHelmholtzIsobutane() { return StubObject<InitHelmholtzIsobutane>(); }
PropertyObjectPtr InitHelmholtzR125() { return StubObject<InitHelmholtzR125>(); }
PropertyObjectPtr InitHelmholtzCyclohexane() { return StubObject<InitHelmholtzCyclohexane>(); }
PropertyObjectPtr InitHelmholtzDeuterium() { return StubObject<InitHelmholtzDeuterium>(); }
PropertyObjectPtr InitHelmholtzEthanol() { return StubObject<InitHelmholtzEthanol>(); }
PropertyObjectPtr InitHelmholtzR143a() { return StubObject<InitHelmholtzR143a>(); }
PropertyObjectPtr InitHelmholtzR116() { return StubObject<InitHelmholtzR116>(); }
PropertyObjectPtr InitHelmholtzR124() { return StubObject<InitHelmholtzR124>(); }
PropertyObjectPtr InitHelmholtzHydrogenSulfide() {
  return StubObject<InitHelmholtzHydrogenSulfide>();
}
PropertyObjectPtr InitHelmholtzR218() { return StubObject<InitHelmholtzR218>(); }
PropertyObjectPtr InitHelmholtzR245fa() { return StubObject<InitHelmholtzR245fa>(); }
PropertyObjectPtr InitHelmholtzR41() { return StubObject<InitHelmholtzR41>(); }
PropertyObjectPtr InitHelmholtzR142b() { return StubObject<InitHelmholtzR142b>(); }
PropertyObjectPtr InitHelmholtzSiloxane1() { return StubObject<InitHelmholtzSiloxane1>(); }
PropertyObjectPtr InitHelmholtzSiloxane2() { return StubObject<InitHelmholtzSiloxane2>(); }
PropertyObjectPtr InitHelmholtzR1234ze() { return StubObject<InitHelmholtzR1234ze>(); }
PropertyObjectPtr InitHelmholtzDimethylether() { return StubObject<InitHelmholtzDimethylether>(); }
PropertyObjectPtr InitHelmholtzSiloxane3() { return StubObject<InitHelmholtzSiloxane3>(); }

}  // namespace zol
