// A picture file of a plot written whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace zol {

// Writes bytes as the file fileName (code page 1252) whole or not at all;
// answers 0, or the message of the cause when it cannot be written (a
// prepared "Can not write to FILE: The disk is full." and the like, or 388
// for a read-only file).  ErrorState is left as it was: the caller reports
// the answer with GetMessageText.
int WritePictureFile(const std::string& fileName, std::string_view bytes);

}  // namespace zol
