// The kinds of picture a plot is written as, chosen by a file name's
// extension, and the scale a plot is drawn at for each.
#pragma once

#include <optional>
#include <string>

#include "core/types.h"

namespace zol {

// The copy modes of CopyToClip: 0 the clipboard, 1 a bitmap file, 2 JPEG,
// 3 an enhanced metafile (a file, the clipboard or the Diagram window),
// 4 TIFF; and the kinds of ours: PNG on the bitmap road, SVG and PDF on
// the metafile road.
enum class PictureKind {
  Clipboard = 0,
  Bitmap = 1,
  Jpeg = 2,
  Metafile = 3,
  Tiff = 4,
  Png,
  Svg,
  Pdf
};

// The kind a file name's extension (any case) asks for; nullopt for every
// other extension, old-style metafiles included.
std::optional<PictureKind> PictureKindOfFileName(const std::string& fileName);

// Whether the kind is drawn into a bitmap (else through a metafile device).
bool IsBitmapPicture(PictureKind kind);

// JPEG quality of pictures saved by macros and the command line.
inline constexpr int SavedJpegQuality = 99;
// The JPEG format's largest side, in pixels.
inline constexpr int MaxJpegSide = 65500;

// DrawScale for a copy at resolution step copyRes (FormatInfo.PlotCopyRes)
// on a screen of ppi pixels per inch: the metafile or the bitmap column.
Extended PictureDrawScale(int copyRes, int ppi, bool bitmap);

}  // namespace zol
