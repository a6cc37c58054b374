/*
 * Maps a file name's extension to a picture kind, tells the bitmap kinds from the others and gives
 * the drawing scale of a resolution step.
 */
#include "plot/picture_kinds.h"

#include <algorithm>
#include <filesystem>

#include "core/types.h"

namespace zol {

std::optional<PictureKind> PictureKindOfFileName(const std::string& fileName) {
  const std::string extension = UpperCase(std::filesystem::path(fileName).extension().string());
  if (extension == ".JPG" || extension == ".JPEG") return PictureKind::Jpeg;
  if (extension == ".BMP") return PictureKind::Bitmap;
  if (extension == ".TIF" || extension == ".TIFF") return PictureKind::Tiff;
  if (extension == ".EMF") return PictureKind::Metafile;
  if (extension == ".PNG") return PictureKind::Png;
  if (extension == ".SVG") return PictureKind::Svg;
  if (extension == ".PDF") return PictureKind::Pdf;
  return std::nullopt;
}

bool IsBitmapPicture(PictureKind kind) {
  return kind == PictureKind::Bitmap || kind == PictureKind::Jpeg || kind == PictureKind::Tiff ||
         kind == PictureKind::Png;
}

Extended PictureDrawScale(int copyRes, int ppi, bool bitmap) {
  // At least 1, so that a ppi of 0 cannot divide by zero; step 2 at 96 ppi gives 3.125.
  const Extended screen = std::max(ppi, 1);
  switch (copyRes) {
    case 1: return 1;
    case 2: return 300 / screen;
    case 3: return 600 / screen;
    case 4: return 1200 / screen;
    // Any other step takes 300 dots per inch for a bitmap and 600 for a metafile.
    default: return (bitmap ? 300 : 600) / screen;
  }
}

}  // namespace zol
