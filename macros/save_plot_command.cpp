/*
 * Shows one plot and writes it as a picture, after checking the plot number and resolving the file
 * name, so that a bad reference changes nothing on screen.
 */
#include "macros/save_plot_command.h"

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "macros/macro_helpers.h"
#include "macros/macro_table_helpers.h"
#include "plot/picture_kinds.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_writer.h"

namespace zol {

namespace {
constexpr std::size_t SavePlotKeywordLength = 8;  // "SAVEPLOT"
}

void SavePlotCommand(const std::string& command, bool& handled) {
  const std::string own = TrimBlanks(command);
  if (!UpperCase(own).starts_with("SAVEPLOT")) return;
  handled = true;
  LogMacroLine(own);
  std::string rest = TrimBlanks(own.substr(SavePlotKeywordLength));
  const std::string reference = NextMacroItem(rest);
  std::string fileName = NextMacroItem(rest);
  const std::int32_t n = MacroPlotNumber(reference);
  // An error met while reading the reference is kept; the range check below would replace it with
  // the not-found one.
  if (ErrorState > 0) return;
  if (n < 1 || n > static_cast<std::int32_t>(PlotList.size())) {
    SetError(ErrNotFound, "Plot " + reference);
    return;
  }
  fileName = ResolveMacroString(fileName);
  if (ErrorState > 0) return;
  ShowPlot(n);
  // The writer returns 0 for success or a message number, which gives way to an error already set.
  if (const int message =
          PlotPictureWriters().Get().WritePlotPicture(n, fileName, SavedJpegQuality);
      message != 0)
    SetErrorIfNone(message);
}

}  // namespace zol
