// The two accent strokes drawn over letters of displayed variable names.
#pragma once

#include <QString>

class QPainter;

namespace zol {

// A bar over the letter at x (baseline y, font size s, letter width w),
// widened to 5s for narrow letters and lowered for a small first letter.
void DrawOverBar(QPainter& canvas, const QString& letter, int x, double s, int w, int y);

// A hat (two strokes) over the letter, centred by the letter's width.
void DrawHatAccent(QPainter& canvas, const QString& letter, int x, double s, int w, int y);

}  // namespace zol
