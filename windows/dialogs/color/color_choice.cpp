/*
 * Translates the CustomColors strings, such as "ColorA=00FF80", into sixteen numbers and back, and
 * owns the slot where a colour dialog is registered.
 */
#include "windows/dialogs/color/color_choice.h"

#include <cstdio>
#include <string>

#include "core/custom_colors.h"

namespace zol {

std::array<std::uint32_t, CustomColorCount> CustomColorValues() {
  std::array<std::uint32_t, CustomColorCount> colors{};
  // Entries that are missing, lack "=" or hold no hex number stay white.
  colors.fill(0xFFFFFF);
  for (std::size_t i = 0; i < CustomColors.size() && i < colors.size(); ++i) {
    const std::string& entry = CustomColors[i];
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos) continue;
    unsigned value = 0;
    if (std::sscanf(entry.c_str() + equals + 1, "%x", &value) == 1) colors[i] = value & 0xFFFFFF;
  }
  return colors;
}

void TakeCustomColors(const std::array<std::uint32_t, CustomColorCount>& colors) {
  CustomColors.clear();
  // Always writes all sixteen entries, "ColorA" to "ColorP"; six digits and the terminator fit the
  // buffer.
  for (int i = 0; i < CustomColorCount; ++i) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(colors[i] & 0xFFFFFF));
    CustomColors.push_back(std::string("Color") + static_cast<char>('A' + i) + "=" + hex);
  }
}

HandlerSlot<ColorChooser>& ColorChoosers() {
  static HandlerSlot<ColorChooser> choosers;
  return choosers;
}

}  // namespace zol
