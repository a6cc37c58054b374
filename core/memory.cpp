/*
 * Allocates and frees raw blocks and two-level handles, reporting a shortage through
 * ReportOutOfMemory. Both allocators first ask AllocationAllowed, whose counters let a test make
 * chosen allocations fail; a reset clears those counters and MemoryFailed.
 */
#include "core/memory.h"

#include <cstdlib>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/sounds.h"

namespace zol {

bool MemoryFailed = false;

namespace {
int injected_failures = 0;
int allowed_before_failures = 0;

void ResetMemoryState() {
  MemoryFailed = false;
  injected_failures = allowed_before_failures = 0;
}
ZOL_RESET_HOOK(ResetMemoryState)
}  // namespace

void InjectAllocationFailures(int count, int allowedFirst) {
  injected_failures = count;
  allowed_before_failures = allowedFirst;
}

// After InjectAllocationFailures(2, 1) the first call is allowed, the next two are refused and
// later ones pass again.
bool AllocationAllowed() {
  if (injected_failures <= 0) return true;
  if (allowed_before_failures > 0) {
    --allowed_before_failures;
    return true;
  }
  --injected_failures;
  return false;
}

void ReportOutOfMemory() {
  ErrorState = ErrOutOfMemory;
  ShowAlert(GetMessageText(ErrOutOfMemory), AlertError, true);
}

void* NewPtr(std::int32_t size) {
  // malloc may answer null for size 0, which would look like a failure, so at least one byte is
  // requested.
  void* block = AllocationAllowed() ? std::malloc(size > 0 ? size : 1) : nullptr;
  if (!block) ReportOutOfMemory();
  return block;
}

Handle NewHandle(std::int32_t size) {
  MemoryFailed = false;
  void* block = AllocationAllowed() ? std::malloc(size > 0 ? size : 1) : nullptr;
  if (!block) {
    MemoryFailed = true;
    ReportOutOfMemory();
    return nullptr;
  }
  auto master = static_cast<Handle>(std::malloc(sizeof(void*)));
  if (!master) {
    // Without a master pointer the block could not be handed out, so it is freed before the
    // failure is reported.
    std::free(block);
    MemoryFailed = true;
    ReportOutOfMemory();
    return nullptr;
  }
  *master = block;
  return master;
}

void DisposeHandle(Handle& handle) {
  if (!handle) {
    PlaySoundNumber(FormatInfo.Sounds[5]);  // the Unexpected sound
    return;
  }
  std::free(*handle);
  std::free(handle);
  handle = nullptr;
}

void FreeFunctionEquationTexts(int n) {
  if (n < 1 || n > MaxUserFunctions || !UserFunctions[n]) return;
  for (EquationRec* eqn = UserFunctions[n]->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    eqn->PEqn.clear();
    // Clearing alone may keep the capacity; this asks for the memory back.
    eqn->PEqn.shrink_to_fit();
  }
}

}  // namespace zol
