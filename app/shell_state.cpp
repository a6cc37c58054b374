#include "app/shell_state.h"

#include "core/global_reset.h"

namespace zol {

bool DialogActive = false;
std::string PreferencesFileName;

static void ResetShellState() {
  DialogActive = false;
  PreferencesFileName.clear();
}
ZOL_RESET_HOOK(ResetShellState)

}  // namespace zol
