// "$IMPORT" and the macro command IMPORT: set variables to values read from
// a text file or the clipboard while the model is compiled.  The argument is
// the source (a quoted file name, a string variable, or CLIPBOARD), an
// optional "/SKIPLINE=n" and the variables, array ranges included.  Values
// are read item by item, line after line; a time such as 2:30:00 is one
// item, read in hours.  Each variable set becomes a known value of the solve
// (InUse InUseSetByImport; InUseSetByMacro for the macro command, which also
// lists it in AssignedMacroVariables).
#pragma once

#include <string>

namespace zol {

// text: the argument as typed (the file name keeps its case); macro: called
// by the macro command.  An error leaves its variable unchanged and the
// other variables are still read; ErrorState holds the last error.
void ImportDirective(const std::string& text, bool macro);

}  // namespace zol
