// Freeing user Functions and Procedures: one routine with everything it
// owns, or all routines that did not come from a library.  Locals whose
// units the user set are kept aside first, so that a routine compiled again
// gives them their units back (NewParRec).
#pragma once

#include <cstdint>

#include "core/model.h"

namespace zol {

// Frees the list and empties its head.
void DisposeParRecList(OwnedChain<ParRec>& first);

// Copies every record of the list whose units the user set into
// SavedLocalSettings, named by its routine's upper-case name.
void KeepLocalUnitSettings(const ParRec* first);

// Frees routine n (1..750) and empties its slot; nothing for an empty slot.
// NUserFunctions is left as it is.
void DisposeUserFunction(std::int32_t n);

// Frees every routine not loaded from a library (every routine while
// UnloadLibraries is set) and moves the others, in their order, to the
// first slots; NUserFunctions becomes their number.
void DisposeUserFunctions();

}  // namespace zol
