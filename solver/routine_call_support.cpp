/*
 * Ties a compiled call to a routine and reconciles the argument lists of call and header.
 * Arguments are numbered from 1, and Count gives 0 for a number outside a list, so the check and
 * the output mapping can walk both lists without bounds tests of their own.
 */
#include "solver/routine_call_support.h"

#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/string_pool.h"

namespace zol {

namespace {

constexpr int HelpArrayArguments = 231;

// The name of argument i of a call, as its first element's code gives it: a
// range's interned name ("X_1..12"), up to its first "_"; empty for a plain
// argument.
std::string ArgumentName(const FunctionRefRec& call, std::int32_t i) {
  std::int32_t argument = 0;
  for (std::int32_t k = 1; k <= call.NArgs && k < static_cast<std::int32_t>(call.ArgArray.size());
       ++k) {
    const std::int32_t code = call.ArgArray[k];
    // Negative codes are passed over without being counted. With codes 12, -3, 40 in places 1 to
    // 3, argument 2 is code 40.
    if (code < 0 || ++argument != i) continue;
    if (code == 0 || code > StringValuesCount()) return {};
    const std::string name = GetPoolString(code);
    // A name without an underscore is kept whole, as find then gives npos.
    return name.substr(0, name.find('_'));
  }
  return {};
}

std::int32_t Count(const FunctionRefRec& ref, std::int32_t i) {
  return i >= 1 && i <= MaxCallArgs && i <= ref.NActualArgs ? ref.ArgCount[i] : 0;
}

}  // namespace

std::int32_t FindCalledRoutine(std::int32_t number, FunctionRefRec& call, EquationRec* caller) {
  const std::string name = UpperCase(CutName(call.FuncName));
  const auto named = [&name](std::int32_t n) {
    return n >= 1 && n <= NUserFunctions && UserFunctions[n] && UserFunctions[n]->UCName == name;
  };
  if (named(number)) return number;
  if (named(call.theFuncNo)) return call.theFuncNo;
  // From here on neither stored number fits, so the caller's compiled text is dropped even when
  // the search below finds nothing.
  if (caller) caller->PEqn.clear();
  for (std::int32_t n = 1; n <= NUserFunctions; ++n) {
    if (!named(n)) continue;
    call.theFuncNo = n;
    return n;
  }
  SetError(ErrRoutineNotFound, call.FuncName);
  return -1;
}

bool CheckArrayArguments(std::int32_t routineNo, const FunctionRefRec& call) {
  const UserFunctionRec& routine = *UserFunctions[routineNo];
  for (std::int32_t i = 1; i <= routine.NInTexts; ++i) {
    const std::int32_t supplied = Count(call, i);
    const std::int32_t declared = Count(routine.CallRef, i);
    // Supplying fewer values than declared is accepted; only a surplus is an error.
    if (supplied <= declared) continue;
    const std::string name = ArgumentName(call, i);
    SetError(ErrTooManyValuesSupplied,
             name.empty() ? "Argument " + std::to_string(i) : "Array " + name,
             (routine.NOuts == 0 ? "FUNCTION " : "PROCEDURE ") + routine.Name,
             std::to_string(declared), std::to_string(supplied));
    ErrorHelpContext = HelpArrayArguments;
    return false;
  }
  return true;
}

std::int32_t OutputPosition(std::int32_t a, std::int32_t routineNo, const FunctionRefRec* call,
                            const FunctionRefRec* header) {
  const UserFunctionRec& routine = *UserFunctions[routineNo];
  // The call gives its inputs, the number of the output wanted, then the
  // outputs; the header its inputs, then its outputs.
  const std::int32_t callFirst = routine.NInTexts + 2;
  const std::int32_t headerFirst = routine.NInTexts + 1;
  // The call must count through its last output. With 2 inputs and 3 outputs these start at
  // argument 4, so at least 6 arguments are needed.
  if (!call || !header || call->NActualArgs < callFirst + routine.NOutTexts - 1) return a;
  std::int32_t supplied = 0;
  std::int32_t declared = 0;
  for (std::int32_t j = 0; j < routine.NOutTexts; ++j) {
    const std::int32_t given = Count(*call, callFirst + j);
    // Stops at the array that holds position a. If the call gives arrays of 2 and 1 values and the
    // header declares 3 and 1, a = 3 passes the first array and becomes 3 + 3 - 2 = 4.
    if (supplied + given >= a) break;
    supplied += given;
    declared += Count(*header, headerFirst + j);
  }
  return a + declared - supplied;
}

ParRec* LocalRecord(const UserFunctionRec& routine, std::int32_t n) {
  // The index is a shortcut, believed only when its record still carries n. Negative numbers and
  // stale entries fall through to the walk along the chain.
  if (n >= 0 && n < static_cast<std::int32_t>(routine.LocalIndex.size())) {
    ParRec* par = routine.LocalIndex[n];
    if (par && par->ParVarNo == n) return par;
  }
  for (ParRec* par = routine.FirstParHndl; par; par = par->next)
    if (par->ParVarNo == n) return par;
  return nullptr;
}

}  // namespace zol
