// "$INCLUDE" of a library file in the Equations text: the set-up pass hands
// the file to the library loader, with its own state kept aside while a
// ".lib" file is compiled.
#pragma once

namespace zol {

// Installs the set-up pass's handler for included library files.
void InstallLibraryIncludeHook();

}  // namespace zol
