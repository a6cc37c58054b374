/*
 * Finds the picture kind for a file name; the clipboard does not count as one.
 */
#include "windows/diagram/diagram_picture_files.h"

namespace zol {

std::optional<PictureKind> DiagramPictureKind(const std::string& fileName) {
  const std::optional<PictureKind> kind = PictureKindOfFileName(fileName);
  if (kind == PictureKind::Clipboard) return std::nullopt;
  return kind;
}

}  // namespace zol
