#include "windows/diagram/dialog_box_validation.h"

#include <limits>

#include "core/number_text.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

bool ReadWholeNumberBox(const std::string& box, std::int32_t& value) {
  std::int32_t read = 0;
  // The document keeps each place and size in a 16-bit field.
  if (!TextToInt(TrimBlanks(box), read) || read < std::numeric_limits<SmallInt>::min() ||
      read > std::numeric_limits<SmallInt>::max()) {
    PlayErrorSound();
    return false;
  }
  value = read;
  return true;
}

}  // namespace zol
