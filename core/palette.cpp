#include "core/palette.h"

#include <cmath>

namespace zol {

namespace {
// Colours 1..16: blue, red, green, purple, maroon, yellow, lime, olive, aqua,
// grey, fuchsia, navy, teal, silver, orange, white.
constexpr RgbColor kPalette[PaletteSize] = {
    {0, 0, 255},   {255, 0, 0},     {0, 128, 0},    {128, 0, 128},   {128, 0, 0},   {255, 255, 0},
    {0, 255, 0},   {128, 128, 0},   {0, 255, 255},  {128, 128, 128}, {255, 0, 255}, {0, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {255, 128, 64}, {255, 255, 255}};
}  // namespace

RgbColor ColorNoToRGB(int colorNo) {
  if (colorNo < 1 || colorNo > PaletteSize) return {};
  return kPalette[colorNo - 1];
}

RgbColor ColorToGray(RgbColor color) {
  const int gray =
      static_cast<int>(std::nearbyint(0.3 * color.Red + 0.6 * color.Green + 0.1 * color.Blue));
  return {gray, gray, gray};
}

}  // namespace zol
