#include "app/shell_state.h"

#include "core/global_reset.h"

namespace zol {

std::string InstanceName = "ZOL";
bool DialogActive = false;
std::string PreferencesFileName;

static void ResetShellState() {
  InstanceName = "ZOL";
  DialogActive = false;
  PreferencesFileName.clear();
}
ZOL_RESET_HOOK(ResetShellState)

}  // namespace zol
