// How the layers without a display (macros, reports, the command line) have
// a plot written as a picture file: through the one picture writer that the
// windowed program registers.  The default writes nothing, so that a
// program without pictures writes none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/handler_slot.h"

namespace zol {

class PlotPictureWriter {
 public:
  virtual ~PlotPictureWriter() = default;
  // Writes plot plotNo (1-based) as the picture its file name's extension
  // asks for, JPEG at jpegQuality; answers the message number, 0 when
  // written.  The plot shown before is shown again afterwards.
  virtual int WritePlotPicture(std::int32_t /*plotNo*/, const std::string& /*fileName*/,
                               int /*jpegQuality*/) {
    return 0;
  }
  // Puts plot plotNo on the clipboard as CopyToClip's mode 0 does; answers
  // the message number (105 without a clipboard).
  virtual int CopyPlotToClipboard(std::int32_t /*plotNo*/);
  // The enhanced metafile of one bitmap record holding a plain image
  // (PNG, BMP or any kind the writer decodes), at the image's size; nothing
  // for bytes that are no image.
  virtual std::optional<std::vector<std::uint8_t>> ImageToMetafile(const std::string& /*image*/) {
    return std::nullopt;
  }
};

HandlerSlot<PlotPictureWriter>& PlotPictureWriters();

// The enhanced metafile of the last plot picture made for the Diagram
// window (CopyToClip's target "DIAGPLOT"); the Diagram window takes it
// over into a picture object.
extern std::vector<std::uint8_t> DiagPlotMetafile;

}  // namespace zol
