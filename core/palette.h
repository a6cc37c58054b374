// The 16 colours that plots, diagrams and the equation highlighting choose by
// number, as red, green and blue values; the windows turn them into their own
// colour objects.
#pragma once

#include <cstdint>

namespace zol {

// A stored colour value: 0x00BBGGRR, or 0xFF0000nn for system colour nn.
using TColor = std::uint32_t;
// System colour 15, the button face: the default colour of tabs.
inline constexpr TColor ButtonFaceTColor = 0xFF00000F;

struct RgbColor {
  int Red = 0, Green = 0, Blue = 0;
  bool operator==(const RgbColor&) const = default;
};

inline constexpr int PaletteSize = 16;

// The palette colour of a number 1..16; any other number is black.
RgbColor ColorNoToRGB(int colorNo);

// The grey of the colour's brightness (0.3 R + 0.6 G + 0.1 B, halves rounded to even:
// pure red is (76, 76, 76)).
RgbColor ColorToGray(RgbColor color);

}  // namespace zol
