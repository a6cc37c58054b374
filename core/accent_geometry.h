// Where the two accent strokes over letters of displayed variable names
// stand, for every device that draws them (the screen's painter and the
// print job's page).
#pragma once

#include <string>
#include <vector>

namespace zol {

struct AccentPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const AccentPoint&) const = default;
};

// A poly-line drawn with a pen of Width (0: the device's thinnest).
struct AccentStroke {
  std::vector<AccentPoint> Points;
  int Width = 0;
};

// The accented text starts with a capital letter A to Z.
bool AccentOverCapital(const std::string& letter);

// A bar over the letter at x (line y, font size s, letter width w), widened
// to 5s for narrow letters and lowered by s for a small first letter.
AccentStroke OverBarStroke(bool capital, int x, double s, int w, int y);

// A hat (two strokes) over the letter, centred by the letter's width, a
// fifth of the text's height high, lowered by s for a small first letter.
AccentStroke HatStroke(bool capital, int x, double s, int w, int y, int textHeight);

}  // namespace zol
