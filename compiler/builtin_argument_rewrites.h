// Built-in calls whose arguments are rewritten before they compile: a
// unit-system word becomes its number, a variable's name its number, and
// RANDOM gets its default seed.  Text positions are 0-based.
#pragma once

#include <string>

#include "compiler/call_scanning.h"

namespace zol {

// UNITSYSTEM('word') becomes UNITSYSTEM(n), n the word's number.  Errors 181, 182.
void CompileUnitSystemArgument(std::string& text, CallScan& scan);
// INTEGRALVALUE(t, x) becomes INTEGRALVALUE(t, n), n the number of x.  Error 377.
void CompileIntegralValueArguments(std::string& text, CallScan& scan);
// UNCERTAINTYOF(X) becomes UNCERTAINTYOF(X, n).  Error 3.
void CompileUncertaintyOfArgument(std::string& text, CallScan& scan);
// UNITSOF$(X) becomes UNITSOF$(n).  Error 3.
void CompileUnitsOfArgument(std::string& text, CallScan& scan);
// RANDOM(a, b) becomes RANDOM(a, b, 99999).  Error 3.
void CompileRandomArguments(std::string& text, CallScan& scan);

}  // namespace zol
