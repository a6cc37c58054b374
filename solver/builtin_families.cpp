/*
 * Maps a function's code and sub-code to the evaluator that runs it. Families add rows by name,
 * the function table turns names into codes, and the first lookup registers the solver's families
 * before searching.
 */
#include "solver/builtin_families.h"

#include <map>
#include <string>
#include <utility>

#include "core/function_table.h"

namespace zol {

namespace {

// Codes whose functions tell themselves apart by a sub-code.
bool HasSubCodes(int code) { return code == 247 || code == 249 || code == 250; }

std::map<std::pair<int, int>, BuiltinEvaluator>& Evaluators() {
  static std::map<std::pair<int, int>, BuiltinEvaluator> evaluators;
  return evaluators;
}

void RegisterSolverBuiltinFamilies() {
  RegisterNumberFunctions();
  RegisterStringFunctions();
  RegisterUnitFunctions();
  RegisterFileFunctions();
  RegisterSpecialFunctions();
  RegisterIntegralFunctions();
  RegisterUncertaintyFunctions();
  RegisterLookupFunctions();
  RegisterTableFunctions();
  RegisterInterpolationFunctions();
  RegisterTableStatistics();
  RegisterInterpolation2D();
}

}  // namespace

void RegisterBuiltinEvaluators(std::span<const BuiltinEvaluatorRow> rows) {
  if (FunctionTable.empty()) BuildFunctionTable();
  for (const BuiltinEvaluatorRow& row : rows) {
    const int number = FindBuiltinFunction(row.Name);
    if (number == 0) continue;
    const BuiltinFunctionRec& rec = FunctionTable[number];
    // Sub-code 3 of code 247 is stored under {247, 3}, while names sharing a code without
    // sub-codes share the one entry {code, 0}.
    Evaluators()[{rec.Code, HasSubCodes(rec.Code) ? rec.SubCode : 0}] = row.Evaluate;
  }
}

BuiltinEvaluator FindBuiltinEvaluator(int code, int subCode) {
  // The static initializer runs the registration once. A family must not look up an evaluator
  // while registering, as that would re-enter this initializer.
  static const bool registered = (RegisterSolverBuiltinFamilies(), true);
  (void)registered;
  const auto found = Evaluators().find({code, HasSubCodes(code) ? subCode : 0});
  return found == Evaluators().end() ? nullptr : found->second;
}

}  // namespace zol
