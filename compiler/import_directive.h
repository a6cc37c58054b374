// "$IMPORT" and the macro command IMPORT: set variables to values read from
// a text file or the clipboard while the model is compiled.
#pragma once

#include <string>

namespace zol {

// text: the argument as typed (the file name keeps its case); macro: called
// by the macro command.  Errors go to ErrorState.
void ImportDirective(const std::string& text, bool macro);

}  // namespace zol
