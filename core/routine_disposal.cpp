/*
 * Empties routine slots, singly or in bulk, and keeps the numbering free of gaps after a bulk run.
 * Each disposal copies locals with user-set units into SavedLocalSettings before their list goes,
 * then drops the routine's call stack entries and its slot. The bulk form disposes first and
 * closes gaps second, so surviving routines can change number.
 */
#include "core/routine_disposal.h"

#include <algorithm>
#include <memory>

namespace zol {

void DisposeParRecList(OwnedChain<ParRec>& first) { first.clear(); }

void KeepLocalUnitSettings(const ParRec* first) {
  for (const ParRec* par = first; par; par = par->next) {
    const std::int32_t owner = par->inFuncNo;
    if (!par->SetUnits || owner < 1 || owner > NUserFunctions || !UserFunctions[owner]) continue;
    auto copy = std::make_unique<ParRec>(*par);
    copy->UCName = UserFunctions[owner]->UCName;
    copy->next = nullptr;
    SavedLocalSettings.push_back(std::move(copy));
  }
}

void DisposeUserFunction(std::int32_t n) {
  if (n < 1 || n > MaxUserFunctions || !UserFunctions[n]) return;
  UserFunctionRec& routine = *UserFunctions[n];
  routine.FirstEqnHndl.clear();
  // Has to come before the list is freed and while the slot is still filled, as the copies take
  // their name from UserFunctions.
  KeepLocalUnitSettings(routine.FirstParHndl);
  DisposeParRecList(routine.FirstParHndl);
  // The traceback must not keep pointing into its statements.
  std::erase_if(CallStack, [n](const CallStackEntry& entry) { return entry.RoutineNo == n; });
  UserFunctions.Replace(static_cast<size_t>(n), nullptr);  // with its caches and call record
}

void DisposeUserFunctions() {
  const std::int32_t count = std::min(NUserFunctions, MaxUserFunctions);
  for (std::int32_t n = 1; n <= count; ++n) {
    const UserFunctionRec* routine = UserFunctions[n];
    if (routine && (!routine->FromLibrary || UnloadLibraries)) DisposeUserFunction(n);
  }
  std::int32_t kept = 0;
  // With only slots 1 and 3 filled, slot 3 swaps with empty slot 2, its records get inFuncNo 2,
  // and kept ends at 2.
  for (std::int32_t n = 1; n <= MaxUserFunctions; ++n) {
    if (!UserFunctions[n]) continue;
    ++kept;
    if (n == kept) continue;
    UserFunctions.Swap(static_cast<size_t>(n), static_cast<size_t>(kept));
    for (ParRec* par = UserFunctions[kept]->FirstParHndl; par; par = par->next)
      par->inFuncNo = kept;
  }
  NUserFunctions = kept;
}

}  // namespace zol
