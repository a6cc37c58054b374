// The evaluators of the built-in functions, filled by families: each family's
// file registers its names with what evaluates them, and the evaluator finds
// a function by the code and sub-code the compiler wrote for its name.
//
// A family registers through one function of its own.  The solver's families
// are registered from RegisterSolverBuiltinFamilies, the first time an
// evaluator is looked up; a family in a layer above registers from that
// layer's own registration (see compiler/builtin_families.h).  An explicit
// call, not a static object's constructor: the layers are static libraries,
// and the linker drops an object file that nothing refers to.
#pragma once

#include <span>

#include "solver/builtin_call.h"

namespace zol {

// Evaluates one call: reads its arguments (and sub-code) from the call's
// stack, and puts its result with call.Result, or sets ErrorState.
using BuiltinEvaluator = void (*)(BuiltinCall& call);

struct BuiltinEvaluatorRow {
  const char* Name;  // as in the function table
  BuiltinEvaluator Evaluate;
};

// Registers the rows; a name not in the function table is skipped, and a
// name registered again takes the later evaluator.
void RegisterBuiltinEvaluators(std::span<const BuiltinEvaluatorRow> rows);

// The evaluator of the function with this code and sub-code (0 for a code
// whose evaluator tells its functions apart itself); nullptr when none.
BuiltinEvaluator FindBuiltinEvaluator(int code, int subCode);

// The solver's own families, each in its own file.
void RegisterNumberFunctions();
void RegisterStringFunctions();
void RegisterUnitFunctions();
void RegisterFileFunctions();
void RegisterSpecialFunctions();
void RegisterIntegralFunctions();
void RegisterUncertaintyFunctions();
void RegisterLookupFunctions();
void RegisterTableFunctions();
void RegisterInterpolationFunctions();
void RegisterTableStatistics();
void RegisterInterpolation2D();

}  // namespace zol
