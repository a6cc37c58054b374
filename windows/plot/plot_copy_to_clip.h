// CopyToClip: the one entry for pictures of the shown plot.  The plot is
// drawn again on the picture's canvas at the resolution of
// FormatInfo.PlotCopyRes by the registered picture renderer
// (plot/plot_picture_renderer.h) and put back exactly afterwards; without a
// renderer nothing is drawn or written.
//   - Clipboard: the selected items when text items or objects are selected
//     with the tool bar shown; otherwise the enhanced metafile with its SVG,
//     the bitmap, or all three (FormatInfo.doBitmapPlotCopy; a 3-D plot
//     always goes as a bitmap only).
//   - Bitmap, Jpeg, Tiff, Png: a bitmap file, in colour with
//     FormatInfo.CopyPlotInColor, else black and white (JPEG grey).
//   - Metafile: an enhanced metafile file; the names "CLIPBOARD" and
//     "DIAGPLOT" put it on the clipboard or into DiagPlotMetafile instead.
//   - Svg, Pdf: the metafile's drawing as SVG or a one-page PDF.
#pragma once

#include <string>

#include "plot/picture_kinds.h"

namespace zol {

inline constexpr const char* ClipboardTarget = "CLIPBOARD";
inline constexpr const char* DiagramPlotTarget = "DIAGPLOT";

// Makes the picture; answers 0 or the number of an error that the caller
// reports (its arguments in ErrorArgs): 105 for a file or clipboard that
// cannot be written.  The warnings 199, 614 and 615 are shown here and
// answer 0, as nothing is left for the caller to do.
int CopyToClip(PictureKind kind, const std::string& name, int jpegQuality);

// A file name whose extension names no picture kind: answers 2403 with the
// extension (upper case, without its dot) and the name as its arguments.
int UnknownPictureType(const std::string& fileName);

// An animated plot saved as pictures, one a frame in one pass without
// pauses: movie.jpg writes movie_1.jpg, movie_2.jpg, ... by the extension
// as CopyToClip would (JPEG at jpegQuality).  Answers 0 or the first error;
// 2403 and no file for an extension of no picture kind.
int AnimateToFiles(const std::string& fileName, int jpegQuality);
// The same with the picture kind chosen by the caller (the picture save
// dialog, whose ".wmf" names are written as enhanced metafiles).
int AnimateToFiles(PictureKind kind, const std::string& fileName, int jpegQuality);

}  // namespace zol
