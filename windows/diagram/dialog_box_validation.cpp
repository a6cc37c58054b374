#include "windows/diagram/dialog_box_validation.h"

#include "core/number_text.h"
#include "core/sounds.h"
#include "core/text_helpers.h"

namespace zol {

bool ReadWholeNumberBox(const std::string& box, std::int32_t& value) {
  std::int32_t read = 0;
  if (!TextToInt(TrimBlanks(box), read)) {
    PlayErrorSound();
    return false;
  }
  value = read;
  return true;
}

}  // namespace zol
