/*
 * Answers a routine call from kept parameter lists. FindCachedResult tries the slots in order
 * through CacheSlotMatches and leaves in NextCacheSlot the slot that StoreCachedResult fills, so a
 * store relies on the lookup made before it. Each slot is a chain of ParRec that runs parallel to
 * the routine's own chain and is compared and copied in step with it.
 */
#include "solver/routine_call_cache.h"

#include <utility>

namespace zol {

namespace {

constexpr std::int32_t CommonVariableMask = 0x3FFFFFFF;

// A main-program variable that the routine reads ($COMMON) has a negative
// ParVarNo.
bool MainValueChanged(const ParRec& cached) {
  // Only the low 30 bits of the negated ParVarNo give the variable's number: -5 and -(0x40000000 +
  // 5) both give 5.
  const std::int32_t n = -cached.ParVarNo & CommonVariableMask;
  // A number that fits no main-program variable counts as changed, which forces a miss.
  if (!MainBlock || n < 1 || n > MainBlock->NVars) return true;
  return MainBlock->Variable[n]->Value != cached.Value;
}

bool ValidSlot(std::int32_t k) { return k >= 1 && k <= CallCacheSlots; }

}  // namespace

bool CacheSlotMatches(std::int32_t routineNo, std::int32_t k) {
  UserFunctionRec& routine = *UserFunctions[routineNo];
  const ParRec* cached = ValidSlot(k) ? routine.CallCache[k].get() : nullptr;
  bool matches =
      !routine.NoCache && !routine.Warned && !routine.CacheDisabled && cached && routine.NCalls > 0;
  const ParRec* par = routine.FirstParHndl;
  for (std::int32_t position = 0; matches && par && cached;
       ++position, par = par->next, cached = cached->next) {
    // Position 0 is never compared as an input. With NIns 2, positions 1 and 2 must be equal,
    // while later records may differ.
    if (position >= 1 && position <= routine.NIns && par->Value != cached->Value) matches = false;
    if (cached->ParVarNo < 0 && MainValueChanged(*cached)) matches = false;
  }
  if (matches && (par || cached)) matches = false;  // lists of different lengths
  routine.CacheHit = matches;
  return matches;
}

bool FindCachedResult(std::int32_t routineNo) {
  UserFunctionRec& routine = *UserFunctions[routineNo];
  if (routine.CacheStamp != TableRunNumber) {
    for (OwnedChain<ParRec>& slot : routine.CallCache) FreeCacheSlot(slot);
    routine.NextCacheSlot = 1;
    routine.CacheStamp = TableRunNumber;
    routine.CacheHit = false;
    return false;
  }
  for (std::int32_t k = 1; k <= CallCacheSlots; ++k) {
    if (!CacheSlotMatches(routineNo, k)) continue;
    const ParRec* cached = routine.CallCache[k];
    for (ParRec* par = routine.FirstParHndl; par && cached; par = par->next, cached = cached->next)
      par->Value = cached->Value;
    routine.NextCacheSlot = k;
    return true;
  }
  routine.NextCacheSlot = 1;
  for (std::int32_t k = 1; k <= CallCacheSlots; ++k) {
    if (routine.CallCache[k]) continue;
    routine.NextCacheSlot = k;
    break;
  }
  return false;
}

void StoreCachedResult(std::int32_t routineNo) {
  UserFunctionRec& routine = *UserFunctions[routineNo];
  if (!ValidSlot(routine.NextCacheSlot)) routine.NextCacheSlot = 1;
  OwnedChain<ParRec>& slot = routine.CallCache[routine.NextCacheSlot];
  // The slot's records are used again; only what a lookup compares is copied.
  ParRec** link = &slot.Head();
  for (const ParRec* par = routine.FirstParHndl; par; par = par->next) {
    if (!*link) *link = new ParRec;
    (*link)->Value = par->Value;
    (*link)->ParVarNo = par->ParVarNo;
    link = &(*link)->next;
  }
  // A slot longer than the list loses its surplus.
  OwnedChain<ParRec> surplus;
  // The exchange cuts the slot's chain at the last record used, and the surplus goes with the
  // local owner.
  surplus = std::exchange(*link, nullptr);
}

void FreeCacheSlot(OwnedChain<ParRec>& slot) { slot.clear(); }

}  // namespace zol
