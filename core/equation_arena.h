// The storage of compiled equation records: records are made in chunks, so
// that compiling a model costs one allocation per chunk rather than one per
// equation, and a freed record's place serves the next record.  The records
// themselves are owned as before (chains, OwnedEquation); only their memory
// comes from here.
#pragma once

#include "core/model.h"

namespace zol {

// A new, default-initialised record.
EquationRec* MakeEquationRecord();

// Destroys a record, whether made here or with new, and frees its place.
void DestroyEquationRecord(EquationRec* record);

}  // namespace zol
