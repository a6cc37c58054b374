/*
 * Holds the fallbacks used without a registered renderer or writer, the slots in which those
 * register, and the Diagram window's metafile bytes, which a global reset empties.
 */
#include "plot/plot_picture_writer.h"

#include <algorithm>

#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "plot/plot_picture_renderer.h"

namespace zol {

std::vector<std::uint8_t> DiagPlotMetafile;

namespace {
void ResetDiagPlotMetafile() { DiagPlotMetafile.clear(); }
ZOL_RESET_HOOK(ResetDiagPlotMetafile)
}  // namespace

int PlotPictureWriter::CopyPlotToClipboard(std::int32_t /*plotNo*/) {
  // Without pictures there is no clipboard to write to.
  SetErrorArg(1, "CLIPBOARD");
  return ErrCannotWriteFile;
}

int PlotPictureRenderer::TextWidth(int /*fontNo*/, int size, int /*style*/,
                                   const std::string& text) {
  // At least 1, as it divides below. A size under the line height counts as that height: with
  // character width 8 and line height 16, five characters take 80 at size 32 and 40 at size 10.
  const int lineHeight = std::max(EquationLineHeight, 1);
  return static_cast<int>(text.size()) * EquationCharWidth * std::max(size, lineHeight) /
         lineHeight;
}

HandlerSlot<PlotPictureRenderer>& PlotPictureRenderers() {
  // Built on the first call, so it is ready even for code that runs during static initialisation.
  static HandlerSlot<PlotPictureRenderer> slot;
  return slot;
}

HandlerSlot<PlotPictureWriter>& PlotPictureWriters() {
  static HandlerSlot<PlotPictureWriter> slot;
  return slot;
}

}  // namespace zol
