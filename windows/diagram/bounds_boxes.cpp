/*
 * Parses the four boxes into a local array first, so a box refused halfway cannot leave the caller
 * with mixed bounds.
 */
#include "windows/diagram/bounds_boxes.h"

#include "core/number_text.h"
#include "core/sounds.h"
#include "core/text_helpers.h"

namespace zol {

int ReadBoundsBoxes(const BoundsBoxes& boxes, BoundsValues& values) {
  BoundsValues read{};
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    if (!TextToInt(TrimBlanks(boxes[k]), read[k])) {
      PlayErrorSound();
      return static_cast<int>(k);
    }
  }
  values = read;
  return -1;
}

}  // namespace zol
