#include "solver/array_element.h"

#include <cmath>
#include <string>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"

namespace zol {

namespace {

constexpr std::int32_t CommonVariableMask = 0x3FFFFFFF;
constexpr int HelpFunction = 147;
constexpr int HelpProcedure = 148;

// The local of that upper-case name: through the routine's name hash, else
// along its list, else new at the end of the list and in the hash.
ParRec* FindOrAddElement(std::int32_t n, const std::string& name) {
  UserFunctionRec& routine = *UserFunctions[n];
  const std::int32_t slot = LocalNameHashSlot(name, n);
  if (slot > 0 && routine.LocalHash[slot]) return routine.LocalHash[slot];
  std::int32_t position = 0;
  ParRec** link = &routine.FirstParHndl.Head();
  for (; *link; link = &(*link)->next, ++position)
    if ((*link)->UCName == name) return *link;
  auto* par = new ParRec;
  NewParRec(*par, n, position, name);
  *link = par;
  routine.LocalIndex.push_back(par);
  routine.NLocalIndex = static_cast<std::int32_t>(routine.LocalIndex.size());
  if (slot > 0) routine.LocalHash[slot] = par;
  // Half full: a larger hash, so that its probe runs stay short.
  if (2 * routine.NLocalIndex > routine.LocalHashSize) BuildFunctionVarIndex(n);
  return par;
}

Extended LocalElementValue(const ParRec& par) {
  if (par.ParVarNo >= 0) return par.Value;
  const std::int32_t v = -par.ParVarNo & CommonVariableMask;
  return MainBlock && v >= 1 && v <= MainBlock->NVars ? MainBlock->Variable[v]->Value : UnsetValue;
}

}  // namespace

void EvaluateArrayElement(BuiltinCall& call) {
  EvaluationFrame& f = call.f;
  if (!call.Need(1)) return;
  const long count = std::lround(call.Arg(0));  // subscripts, plus one
  if (count < 2) {
    call.EndAtOnce(ErrSyntax);
    return;
  }
  if (!call.Need(static_cast<int>(count) + 2)) return;
  std::string name;
  PoolText(std::nearbyint(call.Arg(static_cast<int>(count))), name);
  name = UpperCase(name) + "[";
  for (long k = count - 1; k >= 1; --k) {
    name += std::to_string(std::llround(call.Arg(static_cast<int>(k))));
    name += k > 1 ? std::string(1, ArgSeparator) : "]";
  }

  Extended value = 0;
  if (f.Routine > 0) {
    ParRec* par = FindOrAddElement(f.Routine, name);
    value = LocalElementValue(*par);
    call.Result(static_cast<int>(count) + 1, value);
    // In the first slot it is the target of the statement's assignment, and
    // needs no value yet; anywhere else it must have one.
    if (f.Top == 1) {
      if (!f.Equation->FirstDParHndl) f.Equation->FirstDParHndl = par;
    } else if (value == LocalUnsetValue && ErrorState <= 0) {
      SetError(ErrRoutineUndefinedVariable, par->Name);
      ErrorHelpContext = UserFunctions[f.Routine]->NOuts == 0 ? HelpFunction : HelpProcedure;
    }
    return;
  }
  const std::int32_t v = FindVariable(name);
  if (v > 0) {
    value = CurrentBlock->Variable[v]->Value;
  } else {
    SetError(ErrNotDefined, name);
  }
  call.Result(static_cast<int>(count) + 1, value);
}

}  // namespace zol
