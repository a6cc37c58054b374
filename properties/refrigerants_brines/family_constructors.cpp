/*
 * Answers the Martin-Hou constructor calls with stub objects instead of filled fluids. Each
 * function passes itself to StubObject as the template argument, so every substance gets an
 * instantiation of its own. martin_hou_constructors.cpp defines the same functions, so a program
 * can link one of the two but not both.
 */
#include "properties/refrigerants_brines/family_constructors.h"

#include "properties/stub_object.h"

namespace zol {

PropertyObjectPtr InitMartinHouAmmonia() { return StubObject<InitMartinHouAmmonia>(); }
PropertyObjectPtr InitMartinHouR11() { return StubObject<InitMartinHouR11>(); }
PropertyObjectPtr InitMartinHouR12() { return StubObject<InitMartinHouR12>(); }
PropertyObjectPtr InitMartinHouR13() { return StubObject<InitMartinHouR13>(); }
PropertyObjectPtr InitMartinHouR134a() { return StubObject<InitMartinHouR134a>(); }
PropertyObjectPtr InitMartinHouR14() { return StubObject<InitMartinHouR14>(); }
PropertyObjectPtr InitMartinHouR22() { return StubObject<InitMartinHouR22>(); }
PropertyObjectPtr InitMartinHouR114() { return StubObject<InitMartinHouR114>(); }
PropertyObjectPtr InitMartinHouR500() { return StubObject<InitMartinHouR500>(); }
PropertyObjectPtr InitMartinHouR502() { return StubObject<InitMartinHouR502>(); }
PropertyObjectPtr InitMartinHouPropane() { return StubObject<InitMartinHouPropane>(); }
PropertyObjectPtr InitMartinHouR141b() { return StubObject<InitMartinHouR141b>(); }
PropertyObjectPtr InitMartinHouR407C() { return StubObject<InitMartinHouR407C>(); }
PropertyObjectPtr InitMartinHouR410A() { return StubObject<InitMartinHouR410A>(); }
PropertyObjectPtr InitMartinHouR404A() { return StubObject<InitMartinHouR404A>(); }
PropertyObjectPtr InitMartinHouR507A() { return StubObject<InitMartinHouR507A>(); }
PropertyObjectPtr InitMartinHouR508B() { return StubObject<InitMartinHouR508B>(); }
PropertyObjectPtr InitMartinHouR423A() { return StubObject<InitMartinHouR423A>(); }
PropertyObjectPtr InitMartinHouR1234yf() { return StubObject<InitMartinHouR1234yf>(); }
PropertyObjectPtr InitMartinHouHFE7500() { return StubObject<InitMartinHouHFE7500>(); }
// The parameter is unnamed because the body does not read it: calls with 30 and with 31 reach the
// same StubObject instantiation, so the stub cannot tell user fluids apart.
PropertyObjectPtr InitUserMartinHou(std::int32_t) { return StubObject<InitUserMartinHou>(); }

}  // namespace zol
