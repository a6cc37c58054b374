// The set-up pass's step for routines: every statement that no directive
// took is offered to the routine headers and END, and inside a routine or
// block to the IF-block expansion, before the statement compiler sees it.
// The pass also starts and ends the routines' per-pass state here.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// True when a step took the statement (or reported an error in it).
bool CompileRoutineStatement(const std::string& statement, std::int32_t selBeg,
                             std::int32_t selEnd);

// Start of a set-up pass: the routines' counters and marks of this pass.
void StartRoutinesForPass();

// End of a set-up pass (also after an error): a routine, Module or
// Subprogram still open is closed.  With report, and no error pending, that
// is error 2060 at its header, and the answer is true.
bool CloseRoutineLeftOpen(bool report);

// End of a set-up pass: the routines' call caches are emptied.
void FreeRoutineCallCaches();

}  // namespace zol
