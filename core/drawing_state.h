// Program-wide drawing state that the printing code sets and the drawing
// helpers read.  Screen, printer and pictures are drawn through one painter
// road; these flags change only the font heights and the text colour.
#pragma once

namespace zol {

// Drawing for the printer.
extern bool Printing;
// Drawing through the printer's canvas rather than a device context.
extern bool PrintCanvasMode;

}  // namespace zol
