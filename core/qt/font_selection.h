// Fonts chosen by number for plot, diagram and printed text, and the text
// measuring and drawing that goes with them.  The screen, the printer and
// pictures are all drawn through a QPainter, so one road serves them all.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <string>

class QPainter;

namespace zol {

// What SelectFontNo set on the painter.
struct SelectedFont {
  QFont Font;
  QColor Color;
  // The text's direction in degrees, counter-clockwise from the x axis.
  double Angle = 0;
  // The Symbol face (fonts 4 and 8): its text is Symbol-font bytes, drawn
  // through DrawingText.
  bool Symbol = false;
};

// Builds the font of a font number (FontNoToName), pixel size (size × scale;
// with Printing, or a size above 1, 98% of it truncated) and style bits
// (font 8 or style bit 8: the upright, normal-weight Symbol font, where
// italic adds letter spacing instead), and sets it and the palette colour
// colorNo on the painter; while printing without FormatInfo.PrintColor the
// text is black.  Orientation 1 turns the text by 90 degrees, 2 by angle.
SelectedFont SelectFontNo(QPainter& painter, int fontNo, double scale, int size, double angle,
                          int orientation, int colorNo, int style);

// Code-page text as Qt text; Symbol-font bytes through the Symbol table.
QString DrawingText(const std::string& text, bool symbolFont);

// Draws text with its top-left corner at origin, turned by angle degrees
// (counter-clockwise) about that corner.
void DrawTextAt(QPainter& painter, QPoint origin, const QString& text, double angle = 0);

// Width in pixels of the first count characters of text in the painter's
// font, and the height of a line in it, measured for the painter's device.
int DrawTextWidth(const QPainter& painter, const QString& text, int count);
int DrawTextHeight(const QPainter& painter);

}  // namespace zol
