#include "macros/macro_window_seam.h"

#include "core/global_reset.h"

namespace zol {

namespace {
MacroWindowSeam NoMacroWindow;
MacroWindowSeam* OpenMacroWindow = nullptr;
void ResetMacroWindow() { OpenMacroWindow = nullptr; }
ZOL_RESET_HOOK(ResetMacroWindow)
}  // namespace

MacroWindowSeam& MacroWindow() { return OpenMacroWindow ? *OpenMacroWindow : NoMacroWindow; }

void SetMacroWindow(MacroWindowSeam* window) { OpenMacroWindow = window; }

}  // namespace zol
