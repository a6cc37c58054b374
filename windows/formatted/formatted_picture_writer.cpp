/*
 * Keeps the single writer slot, created on the first call.
 */
#include "windows/formatted/formatted_picture_writer.h"

namespace zol {

HandlerSlot<FormattedPictureWriter>& FormattedPictureWriters() {
  static HandlerSlot<FormattedPictureWriter> slot;
  return slot;
}

}  // namespace zol
