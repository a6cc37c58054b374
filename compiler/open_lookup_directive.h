// "$OPENLOOKUP": loads a lookup file into the Lookup table window while the
// model is set up (OpenLookupDirective, declared with the other directives in
// compiler/settings_directives.h), and its helpers.
#pragma once

#include <string>

namespace zol {

// Whether the Lookup table window holds the file (name compared ignoring
// case) unchanged since it was read: tableName is then that table's caption.
// A table whose file has changed is deleted.  Otherwise tableName is the
// file name.
bool IsLookupFileLoaded(const std::string& fileName, std::string& tableName);

// Splits "file stringVariable" at the first blank outside single quotes:
// text keeps the file part, the answer is the string variable, empty unless
// it names one ("T$", "T$[2]").
std::string SplitLookupArguments(std::string& text);

}  // namespace zol
