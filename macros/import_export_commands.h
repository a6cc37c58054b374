// The macro commands IMPORT and EXPORT: the "$IMPORT" and "$EXPORT"
// directives run at once on the main program's variables.
#pragma once

#include <string>

namespace zol {

// "IMPORT 'in.txt' A B": the variables take the file's values as macro
// assignments (InUse -4, listed in AssignedMacroVariables).
void ImportCommand(const std::string& command, bool& handled);

// "EXPORT 'out.csv' A B": one line of the variables' values, as "$EXPORT"
// writes it.
void ExportCommand(const std::string& command, bool& handled);

}  // namespace zol
