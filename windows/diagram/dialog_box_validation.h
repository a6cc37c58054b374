// The location and size boxes of the Diagram's button dialogs: a box that
// holds no whole number of the document's 16-bit range plays the Error
// sound and keeps its dialog open, so that the view can focus and select it.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// The whole number of a box (blanks around it allowed); false, with the
// Error sound, when it holds none or one outside -32768..32767.
bool ReadWholeNumberBox(const std::string& box, std::int32_t& value);

}  // namespace zol
