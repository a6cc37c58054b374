/*
 * Builds the hint for a selected name in two steps: HintedName trims the selection, then
 * VariableHintAt looks for a text range that holds the position, blocks before user routines, and
 * returns the first hint that is not empty. SolveSucceeded decides between value with units and
 * units alone. The block lookup borrows the globals CurrentBlock and ErrorState and puts them
 * back.
 */
#include "windows/equations/variable_hint.h"

#include "core/error_state.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/types.h"
#include "core/variable_lookup.h"

namespace zol {

namespace {

// Cuts at the two ends only: "(T_1+" gives "T_1", while "a+b" stays whole.
std::string StripOperators(std::string text) {
  const char* const operators = "+-*/^<>()= ";
  const size_t first = text.find_first_not_of(operators);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(operators) - first + 1);
}

// The hint of a block's variable; empty when the name is no referenced
// variable.
std::string BlockVariableHint(BlockRec& block, const std::string& name) {
  // FindVariable runs with CurrentBlock pointed at this block; both globals are restored
  // afterwards, so showing a hint leaves the program's state as it was.
  BlockRec* const heldBlock = CurrentBlock;
  const int heldError = ErrorState;
  CurrentBlock = &block;
  const std::int32_t n = FindVariable(name);
  CurrentBlock = heldBlock;
  ErrorState = heldError;
  // Number 0 and numbers past the table count as not found.
  if (n < 1 || n >= static_cast<std::int32_t>(block.Variable.size())) return {};
  const VariableRec& var = *block.Variable[n];
  if (var.InUse == 0) return {};
  if (!SolveSucceeded) return var.Units;
  return name + "=" + ValueToText(var.DisplayF, var.Value) + " " + var.Units;
}

std::string RoutineVariableHint(const UserFunctionRec& routine, const std::string& name) {
  const std::string upper = UpperCase(name);
  for (const ParRec* par = routine.FirstParHndl; par; par = par->next) {
    if (UpperCase(par->Name) != upper) continue;
    if (!SolveSucceeded) return par->Units;
    return name + "=" + ValueToText(par->DisplayF, par->Value) + " " + par->Units;
  }
  return {};
}

bool HoldsPosition(std::int32_t start, std::int32_t end, std::int64_t position) {
  return start <= position && position <= end;
}

}  // namespace

std::string HintedName(const std::string& selected) {
  if (FormatInfo.doComplex) return {};
  return StripOperators(selected);
}

std::string VariableHintAt(const std::string& name, std::int64_t position) {
  for (size_t b = 0; b < BlockList.size(); ++b) {
    BlockRec* block = BlockList[b];
    // Entry 0 is taken as the main program without looking at the Subprogram flags.
    const bool searched = b == 0 || (block && block->isSubProgram && block->inUse);
    if (!searched || block->isExternal || !HoldsPosition(block->StartPos, block->EndPos, position))
      continue;
    std::string hint = BlockVariableHint(*block, name);
    // An empty hint does not end the search: later blocks and then the routines still get their
    // turn.
    if (!hint.empty()) return hint;
  }
  for (std::int32_t n = 1; n <= NUserFunctions && n <= MaxUserFunctions; ++n) {
    const UserFunctionRec* routine = UserFunctions[n];
    if (!routine || !routine->Used || routine->TextStart < 0) continue;
    if (!HoldsPosition(routine->TextStart, routine->TextEnd, position)) continue;
    std::string hint = RoutineVariableHint(*routine, name);
    if (!hint.empty()) return hint;
  }
  return {};
}

}  // namespace zol
