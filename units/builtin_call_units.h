// The units of built-in function calls while an equation's code is replayed
// on the unit stack: what each function's arguments must measure, and the
// units, factor, dimensions and value its result carries on.
#pragma once

#include <cstdint>
#include <string>

#include "units/unit_stack.h"

namespace zol {

struct BlockRec;
struct PropertyObject;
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

// Factor and dimensions of the entry's units; false with the parser's
// message in ErrorState.
bool ReadEntryUnits(UnitStackEntry& entry);

// The units of property-function calls (codes 209 to 223), matched with the
// equation's property objects through the run's cursor
// (units/property_call_units.cpp).
UnitCheckStep CheckPropertyCallUnits(UnitCheckRun& run, std::int32_t code);

// Removes the substance entry and checks each state input of the call
// against the units of its kind (465), leaving the first input's entry on
// top for the result.
void CheckPropertyArgumentUnits(UnitCheckRun& run, const std::string& function,
                                const PropertyObject& obj);

// Prepares message 465: the function expects a kindName input in expected
// units but was given actual ones.
void ReportArgumentUnits(const UnitCheckRun& run, const std::string& function,
                         const std::string& kindName, const std::string& expected,
                         const std::string& actual);

// Calls of user Functions and Procedures (code 208) and of Modules and
// SubPrograms (code 253) (units/routine_call_units.cpp).
UnitCheckStep CheckUserRoutineCallUnits(UnitCheckRun& run);
UnitCheckStep CheckBlockCallUnits(UnitCheckRun& run);

// Compares variable `name` of the called block, declared in `declared`, with
// its argument on the stack: 485 or 486 for other dimensions, 465 for another
// temperature scale, 469 for another scale factor.
void CheckSubProgramParameterUnits(const UnitCheckRun& run, const BlockRec& block,
                                   const std::string& name, const std::string& declared,
                                   const DimensionVector& dims, Extended factor,
                                   const UnitStackEntry& arg);

// Table-function calls (codes 241, 243 to 246 and 252)
// (units/table_call_units.cpp): a missing table gives 66, 304 or 81; calls
// whose result needs a column's units answer NotChecked.
UnitCheckStep CheckTableCallUnits(UnitCheckRun& run, std::int32_t code);

// Message 78 for the column argument of the table function with that
// sub-code (99 TableValue); Probability (101) reports nothing.
void ReportTableColumnArgument(long sub);

// False, with ErrorState 9, when fewer than n entries are on the stack.
bool HasUnitEntries(UnitCheckRun& run, int n);

}  // namespace zol
