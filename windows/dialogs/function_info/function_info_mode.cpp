/*
 * Holds the remembered list and substance position and puts both back to their starting values at
 * a reset.
 */
#include "windows/dialogs/function_info/function_info_mode.h"

#include "core/global_reset.h"

namespace zol {

int LastFuncInfoMode = 0;
int LastFuncInfoFluid = -1;

static void ResetFunctionInfoMode() {
  LastFuncInfoMode = 0;
  LastFuncInfoFluid = -1;
}
ZOL_RESET_HOOK(ResetFunctionInfoMode)

}  // namespace zol
