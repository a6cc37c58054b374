// New, Open and Exit start from an empty model: everything the previous
// model compiled or defined is freed and the stored settings apply again.
#pragma once

namespace zol {

// True while ResetModel runs.
extern bool ResettingModel;

// Empties the model: only the main block stays, with no variables and no
// equations; Modules, Subprograms and routines remain only when loaded from
// a library.  The windows are emptied, every per-model state returns to its
// start value (RunModelResetHooks) and the stored settings become current.
void ResetModel();

}  // namespace zol
