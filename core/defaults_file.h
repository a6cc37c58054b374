// The defaults file and the default-variable file.
#pragma once

namespace zol {

// Reads the default-variable file of DataFolder into DefaultVarInfo when it
// exists.
void ReadDefaultVarFile();

}  // namespace zol
