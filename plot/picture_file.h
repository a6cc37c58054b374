// A picture file of a plot written whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace zol {

// Writes bytes as the file fileName (code page 1252); answers 0, or 105
// (ErrCannotWriteFile) when it cannot be written (a folder of that name, no
// permission, a folder that does not exist).  ErrorState is left as it was:
// the caller reports the answer.
int WritePictureFile(const std::string& fileName, std::string_view bytes);

}  // namespace zol
