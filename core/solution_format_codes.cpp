/*
 * Splits a display code into its four decimal digits, joins them again, and turns the two colour
 * digits into RGB values.
 */
#include "core/solution_format_codes.h"

#include <array>

namespace zol {

// Code 1234 gives complex style 1, foreground 2, background 3 and highlight 4. A negative code
// would give negative digits, because % keeps the sign, so the caller removes it first.
FormatCode UnpackFormatCode(int code) {
  return {code / 1000, code % 1000 / 100, code % 100 / 10, code % 10};
}

// The digits are not checked: a background of 10 would add 100 and so raise the foreground by one.
int PackFormatCode(int foreground, int background, int highlight, int complexStyle) {
  return highlight + 10 * background + 100 * foreground + 1000 * complexStyle;
}

RgbColor SolutionForeColor(int index) {
  static constexpr std::array<RgbColor, 10> colors{{{0, 0, 0},
                                                    {0, 0, 255},
                                                    {255, 0, 0},
                                                    {0, 128, 0},
                                                    {128, 0, 128},
                                                    {0, 0, 128},
                                                    {128, 128, 128},
                                                    {192, 192, 192},
                                                    {255, 0, 255},
                                                    {128, 0, 0}}};
  // The range test keeps a stray index from reading outside the array; entry 0 holds the same
  // black as the fallback.
  return index >= 1 && index <= 9 ? colors[index] : RgbColor{0, 0, 0};
}

RgbColor SolutionBackColor(int index) {
  static constexpr std::array<RgbColor, 10> colors{{{255, 255, 255},
                                                    {255, 255, 0},
                                                    {192, 192, 192},
                                                    {0, 128, 128},
                                                    {0, 255, 255},
                                                    {255, 0, 255},
                                                    {255, 0, 0},
                                                    {0, 128, 0},
                                                    {255, 255, 206},
                                                    {0, 0, 128}}};
  return index >= 1 && index <= 9 ? colors[index] : RgbColor{255, 255, 255};
}

}  // namespace zol
