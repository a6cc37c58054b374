// The code bytes of built-in function calls in compiled code (the Code of
// their FunctionTable records), as the evaluator and the unit check tell
// them apart.  Codes 247, 249 and 250 hold several functions, told apart by
// the sub-code below their arguments.
#pragma once

#include <cstdint>

namespace zol {

enum BuiltinCode : std::int32_t {
  UserMessageCode = 198,      // ERROR, WARNING
  UserRoutineCallCode = 208,  // a user Function or Procedure
  BesselCode = 200,           // BESSEL_I0 .. BESSEL_Y1
  ConvertCode = 201,
  ComplexPartCode = 202,  // REAL .. CIS
  PolarToRectCode = 203,
  IfCode = 204,
  ExpCode = 225,
  Log10Code = 226,
  LnCode = 227,
  SinCode = 228,
  CosCode = 229,
  TanCode = 230,
  SqrtCode = 231,
  AbsCode = 232,
  ListCode = 233,  // MIN, MAX, AVERAGE, PRINT
  ArrayElementCode = 234,
  ArcSinCode = 235,
  ArcCosCode = 236,
  ArcTanCode = 237,
  SinhCode = 238,
  CoshCode = 239,
  TanhCode = 240,
  InterpolateCode = 241,
  Interpolate2DCode = 242,
  TableStatisticsCode = 243,
  LookupCode = 244,
  LookupColCode = 245,
  LookupRowCode = 246,
  OneArgumentCode = 247,
  UnitSystemCode = 248,
  TwoArgumentCode = 249,
  ThreeArgumentCode = 250,
  IntegralCode = 251,
  TableValueCode = 252,
  BlockCallCode = 253,  // the call equation of a Module or SubProgram
};

}  // namespace zol
