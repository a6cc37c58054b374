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
PropertyObjectPtr InitBrineEG() { return StubObject<InitBrineEG>(); }
PropertyObjectPtr InitBrinePG() { return StubObject<InitBrinePG>(); }
PropertyObjectPtr InitBrineEA() { return StubObject<InitBrineEA>(); }
PropertyObjectPtr InitBrineMA() { return StubObject<InitBrineMA>(); }
PropertyObjectPtr InitBrineGLYC() { return StubObject<InitBrineGLYC>(); }
PropertyObjectPtr InitBrineNH3W() { return StubObject<InitBrineNH3W>(); }
PropertyObjectPtr InitBrineK2CO3() { return StubObject<InitBrineK2CO3>(); }
PropertyObjectPtr InitBrineCaCl2() { return StubObject<InitBrineCaCl2>(); }
PropertyObjectPtr InitBrineMgCl2() { return StubObject<InitBrineMgCl2>(); }
PropertyObjectPtr InitBrineNaCl() { return StubObject<InitBrineNaCl>(); }
PropertyObjectPtr InitBrineKAC() { return StubObject<InitBrineKAC>(); }
PropertyObjectPtr InitBrineKFO() { return StubObject<InitBrineKFO>(); }
PropertyObjectPtr InitBrineLiCl() { return StubObject<InitBrineLiCl>(); }
PropertyObjectPtr InitUserMartinHou(std::int32_t) { return StubObject<InitUserMartinHou>(); }

}  // namespace zol
