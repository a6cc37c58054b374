/*
 * Looks up highlight colours by index, with entry 1, yellow, as both the default and the fallback.
 */
#include "core/highlight_colors.h"

#include "core/global_reset.h"

namespace zol {

std::int32_t HiliteColorIndex = 1;

static void ResetHiliteColorIndex() { HiliteColorIndex = 1; }
ZOL_RESET_HOOK(ResetHiliteColorIndex)

RgbColor HiliteColor(std::int32_t index) {
  return HiliteColors[index >= 0 && index < HiliteColorCount ? index : 1];
}

}  // namespace zol
