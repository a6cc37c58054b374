// The constructors of the Martin-Hou refrigerants and the brines, one per
// substance.
#pragma once

#include <cstdint>

#include "core/property_object.h"

namespace zol {

// Martin-Hou refrigerants.
PropertyObjectPtr InitMartinHouAmmonia();
// As defined in martin_hou_constructors.cpp, a call makes a new object, while the coefficient
// record behind it is shared by the objects of the same type and stays in the cache after they are
// gone.
PropertyObjectPtr InitMartinHouR11();
PropertyObjectPtr InitMartinHouR12();
PropertyObjectPtr InitMartinHouR13();
PropertyObjectPtr InitMartinHouR134a();
PropertyObjectPtr InitMartinHouR14();
PropertyObjectPtr InitMartinHouR22();
PropertyObjectPtr InitMartinHouR114();
PropertyObjectPtr InitMartinHouR500();
PropertyObjectPtr InitMartinHouR502();
PropertyObjectPtr InitMartinHouPropane();
PropertyObjectPtr InitMartinHouR141b();
// In martin_hou_constructors.cpp R407C, R410A, R404A, R507A and R423A become MartinHouBlendFluid
// objects, which get viscosity and conductivity from temperature and density; the other
// refrigerants here are plain MartinHouFluid objects.
PropertyObjectPtr InitMartinHouR407C();
PropertyObjectPtr InitMartinHouR410A();
PropertyObjectPtr InitMartinHouR404A();
PropertyObjectPtr InitMartinHouR507A();
PropertyObjectPtr InitMartinHouR508B();
PropertyObjectPtr InitMartinHouR423A();
PropertyObjectPtr InitMartinHouR1234yf();
PropertyObjectPtr InitMartinHouHFE7500();

// Brines.
PropertyObjectPtr InitBrineEG();
PropertyObjectPtr InitBrinePG();
PropertyObjectPtr InitBrineEA();
PropertyObjectPtr InitBrineMA();
PropertyObjectPtr InitBrineGLYC();
PropertyObjectPtr InitBrineNH3W();
PropertyObjectPtr InitBrineK2CO3();
PropertyObjectPtr InitBrineCaCl2();
PropertyObjectPtr InitBrineMgCl2();
PropertyObjectPtr InitBrineNaCl();
PropertyObjectPtr InitBrineKAC();
PropertyObjectPtr InitBrineKFO();
PropertyObjectPtr InitBrineLiCl();

// A user Martin-Hou file, by its substance number.
PropertyObjectPtr InitUserMartinHou(std::int32_t substanceNo);

}  // namespace zol
