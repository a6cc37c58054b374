/*
 * Computes the pixel points and pen width of a bar or hat over a letter from its position, width
 * and font size.
 */
#include "core/accent_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/pixel_rounding.h"

namespace zol {

bool AccentOverCapital(const std::string& letter) {
  return !letter.empty() && letter[0] >= 'A' && letter[0] <= 'Z';
}

AccentStroke OverBarStroke(bool capital, int x, double s, int w, int y) {
  const int minimum = RoundedToPixel(5 * s);
  int width = w;
  int start = x;
  // With s = 2 and w = 6 the minimum is 10, so the bar starts at x - 2 and stays centred.
  if (w < minimum) {
    width = minimum;
    start = x - std::max((minimum - w) / 2, 1);
  }
  const int height = capital ? y : y + RoundedToPixel(s);
  return {{{start, height}, {x + width, height}}, RoundedToPixel(s / 2)};
}

AccentStroke HatStroke(bool capital, int x, double s, int w, int y, int textHeight) {
  const int r = std::max(RoundedToPixel(s), 1);
  // With s = 2 and w = 20, r is 2 and the offset 4; r is kept at 1 or more because it divides
  // here.
  const int offset = ((w / r) - 6) * r / 2;
  if (!capital) y += r;
  return {
      {{x + offset, y}, {x + offset + 3 * r, y - textHeight / 5}, {x + offset + 6 * r + 1, y + 1}},
      RoundedToPixel(s / 2)};
}

}  // namespace zol
