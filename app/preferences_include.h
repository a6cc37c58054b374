// A preferences file named in the equations ("$INCLUDE name.prf") or on the
// command line becomes the current preferences file.
#pragma once

#include <string>

namespace zol {

// Reads the file and makes its settings current; the equation fonts are made
// again and the Equations and table windows take them.  False, with the
// reader's message shown and the preferences file unchanged, when the file
// cannot be read.
bool UsePreferencesFile(const std::string& name);

}  // namespace zol
