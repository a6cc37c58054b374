// The picture face of the button dialogs: the open dialog that chooses the
// picture file, and the size the dialogs' boxes show for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zol {

// "Select the picture that will appear on the button": an existing bitmap
// or JPEG file, nothing when cancelled.
std::optional<std::string> ChooseButtonPicture();

struct ButtonPictureSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// The picture's size: 0 by 0 for a file that is missing, empty, of an
// extension other than ".JPG" or ".BMP" (any case), or no such picture.
ButtonPictureSize MeasureButtonPicture(const std::string& fileName);

}  // namespace zol
