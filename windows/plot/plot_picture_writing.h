// The plot picture writer of the program (plot/plot_picture_writer.h): it
// shows the plot asked for and makes its picture with CopyToClip, drawn by
// the registered renderer.  The windowed program registers it with the
// renderer before the command line or the windows run.
#pragma once

#include "plot/plot_picture_writer.h"

namespace zol {

class WindowPlotPictureWriter : public PlotPictureWriter {
 public:
  // Shows plot plotNo (it stays shown) and writes it by its file name's
  // extension: 2403 for an extension no picture has (the extension and the
  // name as the message's arguments), 256 for no such plot.
  int WritePlotPicture(std::int32_t plotNo, const std::string& fileName, int jpegQuality) override;
  // Shows plot plotNo (it stays shown) and copies it to the clipboard.
  int CopyPlotToClipboard(std::int32_t plotNo) override;
  std::optional<std::vector<std::uint8_t>> ImageToMetafile(const std::string& image) override;
};

}  // namespace zol
