/*
 * Asks for a button's picture file and finds the size of a picture; the two functions share no
 * state.
 */
#include "windows/diagram/button_picture_file.h"

#include "core/user_interface.h"
#include "diagram/button_glyph.h"

namespace zol {

std::optional<std::string> ChooseButtonPicture() {
  return UI().ChooseFileToOpen("Select the picture that will appear on the button",
                               "Bitmap files (*.bmp)|*.bmp|JPEG files (*.jpg)|*.jpg", 1, "");
}

ButtonPictureSize MeasureButtonPicture(const std::string& fileName) {
  // Reads the whole picture just for its size and drops it on return.
  const std::optional<RgbBitmap> picture = ReadButtonPicture(fileName);
  if (!picture) return {};
  return {picture->Width, picture->Height};
}

}  // namespace zol
