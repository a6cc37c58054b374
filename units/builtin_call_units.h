// The units of built-in function calls while an equation's code is replayed
// on the unit stack: what each function's arguments must measure, and the
// units, factor, dimensions and value its result carries on.
#pragma once

#include <cstdint>

#include "units/unit_stack.h"

namespace zol {

struct VariableRec;

// The call of function code `code`, its arguments on top of the run's stack.
// Problems go to ErrorState (464, 474, 465, 468, 326, 321, 331, 9).  Codes
// whose units are not followed here (properties, user routines, tables)
// answer NotChecked.
UnitCheckStep CheckBuiltinCallUnits(UnitCheckRun& run, std::int32_t code);

// The calls that look into the model: CONVERT, CONVERTTEMP, INTEGRAL,
// INTEGRALVALUE and ARRAYELMT (units/model_call_units.cpp).
UnitCheckStep CheckConvertUnits(UnitCheckRun& run);
UnitCheckStep CheckConvertTempUnits(UnitCheckRun& run);
UnitCheckStep CheckIntegralUnits(UnitCheckRun& run);
UnitCheckStep CheckIntegralValueUnits(UnitCheckRun& run);
UnitCheckStep CheckArrayElementUnits(UnitCheckRun& run);

// Text, Units and Value of a numeric variable as an operand: a variable
// shown as a time of day counts in hours, its guess until it is solved.
void SetNumericVariableFields(UnitStackEntry& entry, const VariableRec& var,
                              std::int32_t routineNo);

// False, with ErrorState 9, when fewer than n entries are on the stack.
bool HasUnitEntries(UnitCheckRun& run, int n);

}  // namespace zol
