/*
 * Gives each of a set of fluids its own parameterless constructor function, which returns the
 * property object that StubObject supplies. The functions differ only in the template argument,
 * which is the function itself, so each fluid has a separate instantiation of StubObject. They do
 * not call one another and hold no state here, so their order in the file does not matter.
 */
#include "properties/helmholtz/family_constructors.h"

#include "properties/stub_object.h"

namespace zol {

// The name in angle brackets is a compile-time argument that identifies the function; it is not a
// call, so nothing recurses. In a new entry both names must be changed together: one left over
// from a copied line would still compile, but would use the other fluid's instantiation.
PropertyObjectPtr InitHelmholtzEthylene() { return StubObject<InitHelmholtzEthylene>(); }
PropertyObjectPtr InitHelmholtzNPentane() { return StubObject<InitHelmholtzNPentane>(); }
PropertyObjectPtr InitHelmholtzIsopentane() { return StubObject<InitHelmholtzIsopentane>(); }
PropertyObjectPtr InitHelmholtzPropylene() { return StubObject<InitHelmholtzPropylene>(); }
PropertyObjectPtr InitHelmholtzRC318() { return StubObject<InitHelmholtzRC318>(); }
PropertyObjectPtr InitHelmholtzMethanol() { return StubObject<InitHelmholtzMethanol>(); }
PropertyObjectPtr InitHelmholtzHydrogen() { return StubObject<InitHelmholtzHydrogen>(); }
PropertyObjectPtr InitHelmholtzCarbonMonoxide() {
  return StubObject<InitHelmholtzCarbonMonoxide>();
}
PropertyObjectPtr InitHelmholtzNHexane() { return StubObject<InitHelmholtzNHexane>(); }
PropertyObjectPtr InitHelmholtzXenon() { return StubObject<InitHelmholtzXenon>(); }
PropertyObjectPtr InitHelmholtzNOctane() { return StubObject<InitHelmholtzNOctane>(); }
PropertyObjectPtr InitHelmholtzSulfurHexafluoride() {
  return StubObject<InitHelmholtzSulfurHexafluoride>();
}
PropertyObjectPtr InitHelmholtzNHeptane() { return StubObject<InitHelmholtzNHeptane>(); }
PropertyObjectPtr InitHelmholtzKrypton() { return StubObject<InitHelmholtzKrypton>(); }
PropertyObjectPtr InitHelmholtzNDodecane() { return StubObject<InitHelmholtzNDodecane>(); }
PropertyObjectPtr InitHelmholtzFluorine() { return StubObject<InitHelmholtzFluorine>(); }
PropertyObjectPtr InitHelmholtzToluene() { return StubObject<InitHelmholtzToluene>(); }
PropertyObjectPtr InitHelmholtzR227ea() { return StubObject<InitHelmholtzR227ea>(); }
PropertyObjectPtr InitHelmholtzNNonane() { return StubObject<InitHelmholtzNNonane>(); }
PropertyObjectPtr InitHelmholtzNDecane() { return StubObject<InitHelmholtzNDecane>(); }
PropertyObjectPtr InitHelmholtzParaHydrogen() { return StubObject<InitHelmholtzParaHydrogen>(); }
PropertyObjectPtr InitHelmholtzAcetone() { return StubObject<InitHelmholtzAcetone>(); }
PropertyObjectPtr InitHelmholtzSulfurDioxide() { return StubObject<InitHelmholtzSulfurDioxide>(); }
PropertyObjectPtr InitHelmholtzBenzene() { return StubObject<InitHelmholtzBenzene>(); }

}  // namespace zol
