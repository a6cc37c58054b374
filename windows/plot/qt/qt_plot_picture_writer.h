// The picture writer of the windowed program: the layers without a display
// (macros, reports, the command line) have plots written as pictures
// through it.  Registered before the command line or the windows run.
#pragma once

#include "plot/plot_picture_writer.h"

namespace zol {

class QtPlotPictureWriter : public PlotPictureWriter {
 public:
  // Shows plot plotNo (it stays shown) and writes it by its file name's
  // extension: 2403 for an extension no picture has, with the extension and
  // the name as the message's arguments.
  int WritePlotPicture(std::int32_t plotNo, const std::string& fileName, int jpegQuality) override;
  // Shows plot plotNo (it stays shown) and copies it to the clipboard.
  int CopyPlotToClipboard(std::int32_t plotNo) override;
  std::optional<std::vector<std::uint8_t>> ImageToMetafile(const std::string& image) override;
};

// Without an application object (a run without a display), one on the
// offscreen platform, for the fonts and their metrics.
void EnsurePictureApplication();

}  // namespace zol
