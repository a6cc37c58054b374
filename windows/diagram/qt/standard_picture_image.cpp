/*
 * Draws a built-in picture through the canvas into a transparent image and hands it back as a
 * pixmap.
 */
#include "windows/diagram/qt/standard_picture_image.h"

#include <QImage>
#include <QPainter>

#include "plot/qt/painter_canvas.h"

namespace zol {

QPixmap StandardPictureImage(StandardPicture picture, int side, int inset) {
  QImage image(side, side, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so the clear ground has to be filled in.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  // The corners are pixel positions: side 16 and inset 2 give 2 and 13.
  DrawStandardPicture(canvas, picture, {inset, inset, side - 1 - inset, side - 1 - inset});
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace zol
