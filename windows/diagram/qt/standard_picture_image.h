// The built-in button pictures as Qt pixmaps, drawn through the canvas, so
// that a tool bar shows the same save, print or load picture as a Diagram
// button.
#pragma once

#include <QPixmap>

#include "windows/diagram/standard_button_pictures.h"

namespace zol {

// The picture drawn side by side pixels on a clear ground, inset pixels in
// from each edge.
QPixmap StandardPictureImage(StandardPicture picture, int side, int inset = 0);

}  // namespace zol
