// How the layers without a display (the reports, the command line) have the
// main Diagram window written as a picture file: through the one writer
// that the windowed program registers.  The default writes nothing, so
// that a program without pictures writes none.
#pragma once

#include <string>

#include "core/handler_slot.h"

namespace zol {

class DiagramPictureWriter {
 public:
  virtual ~DiagramPictureWriter() = default;
  // The main window at three times its size (once while an animation runs)
  // as a bitmap file for ".BMP", else a JPEG at quality; answers the
  // message number, 0 when written.
  virtual int MakeJPG(const std::string& /*fileName*/, int /*quality*/) { return 0; }
  // The main window as the picture its file name's extension asks for;
  // answers the message number, 0 when written.
  virtual int WriteDiagramPicture(const std::string& /*fileName*/) { return 0; }
  // The main window's client area as an enhanced metafile, one frame of an
  // animation; nothing when the metafile cannot be made.
  virtual void SaveDiagramFrameAsMetafile(const std::string& /*fileName*/) {}
};

HandlerSlot<DiagramPictureWriter>& DiagramPictureWriters();

}  // namespace zol
