/*
 * Supplies the sixteen start colours, at start-up and again through the reset hook.
 */
#include "core/custom_colors.h"

#include "core/global_reset.h"

namespace zol {

std::vector<std::string> StartCustomColors() {
  static const char* const kColors[16] = {
      "000000", "FF0000", "0000FF", "408000", "800080", "004080", "00FFFF", "00FF00",
      "008080", "FFFF80", "808080", "FF80FF", "C0C0C0", "800000", "808040", "4080FF"};
  std::vector<std::string> list;
  // The index gives both the letter and the colour: 0 makes "ColorA=000000" and 15 makes
  // "ColorP=4080FF".
  for (int i = 0; i < 16; ++i)
    list.push_back(std::string("Color") + static_cast<char>('A' + i) + "=" + kColors[i]);
  return list;
}

std::vector<std::string> CustomColors = StartCustomColors();

namespace {
void ResetCustomColors() { CustomColors = StartCustomColors(); }
ZOL_RESET_HOOK(ResetCustomColors)
}  // namespace

}  // namespace zol
