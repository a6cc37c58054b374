/*
 * Defines PreferencesFileName and empties it when the reset hooks run.
 */
#include "app/shell_state.h"

#include "core/global_reset.h"

namespace zol {

std::string PreferencesFileName;

static void ResetShellState() { PreferencesFileName.clear(); }
ZOL_RESET_HOOK(ResetShellState)

}  // namespace zol
