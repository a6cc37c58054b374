// The list of the solid-liquid property library, "fluids.txt": the names of
// the solids and liquids it knows, one a line.  The compiler and the
// evaluator both ask it about names that no property table knows.
#pragma once

#include <string>

namespace zol {

// True when ProgramFolder/USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS/fluids.txt
// has a line equal to name (both compared in upper case, name without its
// surrounding blanks); false when the folder or the file is missing.
bool SolidLiquidListNames(const std::string& name);

}  // namespace zol
