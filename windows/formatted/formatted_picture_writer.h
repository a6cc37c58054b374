// The formatted view written as a picture file without a window (the
// headless road "/FORMATTED"): the windowed program registers the writer
// that draws it.
#pragma once

#include <string>

#include "core/handler_slot.h"

namespace zol {

class FormattedPictureWriter {
 public:
  virtual ~FormattedPictureWriter() = default;
  // Draws the whole view of the compiled model into the file as its
  // extension asks for (".svg", ".png", ".emf" or ".pdf"); answers the
  // message number, 0 when written.
  virtual int WriteFormattedPicture(const std::string& /*fileName*/) { return 0; }
};

HandlerSlot<FormattedPictureWriter>& FormattedPictureWriters();

}  // namespace zol
