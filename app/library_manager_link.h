// The Function Information dialog and the library manager reach the
// user-library loader through the slot their folder owns; the program
// registers the loader here at start-up.
#pragma once

namespace zol {

void InstallLibraryManagerAccess();

}  // namespace zol
