/*
 * Maps a tool button's name to its icon. Most pictures are painted by small functions that pass a
 * drawing routine to Drawn, which supplies the transparent pixmap, the smoothing and the black
 * pen; the file and print buttons take theirs from StandardPictureImage instead. Coordinates in
 * the drawing routines are pixels of the GlyphSize square, so a change of that size means
 * adjusting them too. Nothing is cached: each call builds its icon anew.
 */
#include "windows/report/qt/report_tool_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <functional>

#include "windows/diagram/qt/standard_picture_image.h"

namespace zol {

namespace {

constexpr int GlyphSize = 20;

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(GlyphSize, GlyphSize);
  // A new pixmap's content is undefined, so it has to be cleared before anything is drawn on it.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  // The routine runs before Drawn returns, which is why callers can capture their own arguments by
  // reference.
  draw(p);
  return QIcon(pixmap);
}

QFont GlyphFont(int pixels) {
  QFont font = QApplication::font();
  // A size in pixels, not points, keeps letters in proportion to the glyph whatever the screen's
  // resolution.
  font.setPixelSize(pixels);
  return font;
}

// A letter in the style its button gives.
QIcon Letter(const QString& text, bool bold, bool italic, bool underline) {
  return Drawn([&](QPainter& p) {
    QFont font = GlyphFont(15);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.drawText(QRect(0, 0, GlyphSize, GlyphSize), Qt::AlignCenter, text);
  });
}

// "x" with a small "2" lowered or raised.
QIcon Script(bool superscript) {
  return Drawn([&](QPainter& p) {
    p.setFont(GlyphFont(14));
    p.drawText(QRect(1, 2, 12, 16), Qt::AlignCenter, QStringLiteral("x"));
    p.setFont(GlyphFont(9));
    // The "2" is 9 pixels high and starts at y 1 when raised or 10 when lowered, so the two icons
    // differ only in this place.
    p.drawText(QRect(12, superscript ? 1 : 10, 8, 9), Qt::AlignCenter, QStringLiteral("2"));
  });
}

// Four lines of text aligned as the button sets them.
QIcon Lines(Qt::Alignment alignment) {
  return Drawn([&](QPainter& p) {
    // Only the short lines show the alignment: a length of 16 always runs from 2 to 18, while a
    // length of 10 runs from 2 to 12 at the left, 5 to 15 centred and 8 to 18 at the right.
    const int lengths[] = {16, 10, 16, 10};
    for (int k = 0; k < 4; ++k) {
      const int length = lengths[k];
      const int left = alignment == Qt::AlignLeft    ? 2
                       : alignment == Qt::AlignRight ? 18 - length
                                                     : 10 - length / 2;
      p.drawLine(left, 4 + 4 * k, left + length, 4 + 4 * k);
    }
  });
}

QIcon Bullets() {
  return Drawn([](QPainter& p) {
    for (int y : {5, 10, 15}) {
      p.setBrush(Qt::black);
      p.drawEllipse(QPointF(4, y), 1.5, 1.5);
      p.drawLine(8, y, 18, y);
    }
  });
}

// The file and print buttons show the pictures of the Diagram's save, load
// and print buttons, with the margin the other pictures keep.
QIcon ButtonPicture(StandardPicture picture) {
  return QIcon(StandardPictureImage(picture, GlyphSize, 2));
}

QIcon Scissors() {
  return Drawn([](QPainter& p) {
    p.drawLine(QPointF(6, 2), QPointF(13, 12));
    p.drawLine(QPointF(14, 2), QPointF(7, 12));
    p.drawEllipse(QRectF(3, 12, 5, 5));
    p.drawEllipse(QRectF(12, 12, 5, 5));
  });
}

QIcon Pages() {
  return Drawn([](QPainter& p) {
    // The white fill makes the second page cover the corner of the first, so the drawing order
    // decides which one lies in front.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 2, 10, 12));
    p.drawRect(QRectF(7, 6, 10, 12));
  });
}

QIcon Clipboard() {
  return Drawn([](QPainter& p) {
    p.setBrush(QColor(190, 150, 90));
    p.drawRect(QRectF(3, 3, 13, 15));
    // The sheet is drawn after the board and in white, to hide the part of the board beneath it.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 7, 10, 11));
  });
}

QIcon Highlight() {
  return Drawn([](QPainter& p) {
    p.fillRect(QRectF(1, 4, 18, 12), QColor(250, 230, 0));
    p.setFont(GlyphFont(11));
    p.drawText(QRect(0, 0, GlyphSize, GlyphSize), Qt::AlignCenter, QStringLiteral("ab"));
  });
}

QIcon UndoArrow() {
  return Drawn([](QPainter& p) {
    // Qt counts arc angles in sixteenths of a degree, with negative spans running clockwise: from
    // the top, at (10, 5), 240 degrees round to the lower left. Both strokes of the arrowhead
    // start at that top point.
    p.drawArc(QRectF(4, 5, 12, 10), 90 * 16, -240 * 16);
    p.drawLine(QPointF(10, 5), QPointF(6, 2.5));
    p.drawLine(QPointF(10, 5), QPointF(6, 8));
  });
}

}  // namespace

QIcon ReportToolIcon(const QString& name) {
  if (name == "ImportButton") return ButtonPicture({StandardPictureKind::Link, LoadIconNo});
  if (name == "ExportButton") return ButtonPicture({StandardPictureKind::Link, SaveIconNo});
  if (name == "PrintButton") return ButtonPicture({StandardPictureKind::Print, 0});
  if (name == "CutButton") return Scissors();
  if (name == "CopyButton") return Pages();
  if (name == "PasteButton") return Clipboard();
  if (name == "Hilite") return Highlight();
  if (name == "UndoButton") return UndoArrow();
  if (name == "InsertZOLVarBtn") return Letter(QStringLiteral("[x]"), true, false, false);
  if (name == "ShowHideHiddenBtn") return Letter(QStringLiteral("\u00B6"), false, false, false);
  if (name == "BoldButton") return Letter(QStringLiteral("B"), true, false, false);
  if (name == "ItalicButton") return Letter(QStringLiteral("I"), false, true, false);
  if (name == "UnderlineButton") return Letter(QStringLiteral("U"), false, false, true);
  if (name == "SubScriptBtn") return Script(false);
  if (name == "SuperscriptBtn") return Script(true);
  if (name == "LeftAlign") return Lines(Qt::AlignLeft);
  if (name == "CenterAlign") return Lines(Qt::AlignHCenter);
  if (name == "RightAlign") return Lines(Qt::AlignRight);
  if (name == "BulletsButton") return Bullets();
  // A name not listed above, matched with its exact case, gives a null icon.
  return {};
}

}  // namespace zol
