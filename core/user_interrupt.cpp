#include "core/user_interrupt.h"

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/user_interface.h"

namespace zol {

bool InterruptRequested = false;

static void ResetInterrupt() { InterruptRequested = false; }
ZOL_RESET_HOOK(ResetInterrupt)

void PollUserInterrupt() {
  if (UI().PollInterrupt()) InterruptRequested = true;
  CheckStopRequest();
}

void CheckStopRequest() {
  if (!InterruptRequested) return;
  ErrorState = ErrUserCancelled;
  if (CurrentBlock != nullptr) CurrentBlock->LastEqnHndl = nullptr;
}

}  // namespace zol
