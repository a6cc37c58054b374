/*
 * Holds the lock state of the Equations text and clears it on both the program and the model
 * reset.
 */
#include "core/equations_lock.h"

#include "core/global_reset.h"
#include "core/windows/equations_window.h"

namespace zol {

bool EquationsReadOnly = false;
std::string EquationsPassword;

static void ResetEquationsLock() {
  EquationsReadOnly = false;
  EquationsPassword.clear();
}
ZOL_RESET_HOOK(ResetEquationsLock)
ZOL_MODEL_RESET_HOOK(ResetEquationsLock)

void LockEquations(const std::string& password) {
  EquationsPassword = password.substr(0, MaxPasswordLength);
  EquationsReadOnly = true;
  // Password and flag are set first, so the window finds the lock complete.
  WindowOf<EquationsWindow>().MakeReadOnly();
}

}  // namespace zol
