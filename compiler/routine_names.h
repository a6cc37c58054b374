// The name of a user Function or Procedure against every other kind of name,
// and the slot of UserFunctions that a header's routine takes.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// Sets 387 (with the kind of name as %%2) or 755 when the name is taken by
// a built-in function, an external function or procedure, a Module or a
// Subprogram; with checkUserRoutines (Module and Subprogram headers) also by
// a user routine.  A user routine left over from an earlier text is renamed
// out of the way instead.
void CheckRoutineName(const std::string& name, bool checkUserRoutines);

// The number of the routine of that name, or a newly reserved one; 0 after
// an error (40 when all 750 slots are taken, 387 when the Equations text
// defines the name twice).  An old routine whose header differs, or which
// came from a library, is freed: isNew is then set and its number kept.
// commonList receives the $COMMON list of the routine found.
std::int32_t FindOrReserveRoutine(const std::string& name, const std::string& header, bool& isNew,
                                  std::string& commonList);

}  // namespace zol
