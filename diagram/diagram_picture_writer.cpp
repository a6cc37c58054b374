/*
 * Keeps the program's single picture-writer slot, constructed on the first call.
 */
#include "diagram/diagram_picture_writer.h"

namespace zol {

HandlerSlot<DiagramPictureWriter>& DiagramPictureWriters() {
  static HandlerSlot<DiagramPictureWriter> slot;
  return slot;
}

}  // namespace zol
