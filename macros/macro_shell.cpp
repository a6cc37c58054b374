/*
 * Keeps the registered shell and library loader and hands them to the macro commands by reference.
 */
#include "macros/macro_shell.h"

#include "core/global_reset.h"
#include "core/handler_slot.h"

namespace zol {

namespace {

HandlerSlot<MacroShell> Shell;
HandlerSlot<MacroLibraryLoader> Loader;

// The library loader stays registered through a reset.
void ResetMacroShell() { Shell.Set(nullptr); }
ZOL_RESET_HOOK(ResetMacroShell)

}  // namespace

MacroShell& MacroShellHandler() { return Shell.Get(); }
void SetMacroShell(MacroShell* shell) { Shell.Set(shell); }

MacroLibraryLoader& MacroLibraries() { return Loader.Get(); }
void SetMacroLibraryLoader(MacroLibraryLoader* loader) { Loader.Set(loader); }

}  // namespace zol
