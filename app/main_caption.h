// The main window's caption.
#pragma once

#include <string>

namespace zol {

// "ZOL:  " and the open document's path, marked "*" while the model has
// changes that are not saved; in complex mode " - " and " (Complex Mode)"
// follow.
std::string MainCaptionText();
// The same for the document fileName.
std::string MainCaptionText(const std::string& fileName);

}  // namespace zol
