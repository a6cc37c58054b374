/*
 * Makes a picture of a numbered plot by showing it first and then handing the shown plot to
 * CopyToClip, which is why each entry point stops if the plot cannot be shown.
 */
#include "windows/plot/plot_picture_writing.h"

#include <optional>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "plot/picture_kinds.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_renderer.h"
#include "windows/plot/plot_copy_to_clip.h"

namespace zol {

namespace {

// Shows plot plotNo; false, with "Plot n" for message 256, when there is
// none.
bool ShowPicturePlot(std::int32_t plotNo) {
  // Plot numbers start at 1, so the list's size is itself a valid number and 0 is not.
  if (plotNo < 1 || plotNo > static_cast<std::int32_t>(PlotList.size())) {
    SetErrorArg(1, "Plot " + std::to_string(plotNo));
    return false;
  }
  ShowPlot(plotNo);
  return true;
}

}  // namespace

int WindowPlotPictureWriter::WritePlotPicture(std::int32_t plotNo, const std::string& fileName,
                                              int jpegQuality) {
  // The file type is settled before the plot is shown, so an unknown extension leaves the shown
  // plot as it was.
  const std::optional<PictureKind> kind = PictureKindOfFileName(fileName);
  if (!kind) return UnknownPictureType(fileName);
  if (!ShowPicturePlot(plotNo)) return ErrNotFound;
  return CopyToClip(*kind, fileName, jpegQuality);
}

int WindowPlotPictureWriter::CopyPlotToClipboard(std::int32_t plotNo) {
  if (!ShowPicturePlot(plotNo)) return ErrNotFound;
  return CopyToClip(PictureKind::Clipboard, ClipboardTarget, 1);
}

std::optional<std::vector<std::uint8_t>> WindowPlotPictureWriter::ImageToMetafile(
    const std::string& image) {
  return PlotPictureRenderers().Get().ImageToMetafile(image);
}

}  // namespace zol
