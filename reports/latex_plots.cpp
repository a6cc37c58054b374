/*
 * Writes a picture file and the matching LaTeX for the plots marked for printing. WritePlots holds
 * the copy settings at the report's values, saves the shown plot's working copy, then walks the
 * list: it records the choice, shows the plot, has the writer make its picture and adds heading,
 * description and picture to the text. Plots are shown one after another, so the plot on view at
 * the start is remembered and shown again at the end.
 */
#include "reports/latex_plots.h"

#include <algorithm>
#include <cstdint>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/held_value.h"
#include "core/settings.h"
#include "plot/hot_wire.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_writer.h"
#include "reports/latex_name_passes.h"
#include "reports/latex_report.h"
#include "reports/latex_tables.h"
#include "reports/latex_text_helpers.h"

namespace zol {

namespace {

// The report's plots are copied at 600 dots an inch.
constexpr SmallInt ReportPlotCopyRes = 3;

// A description on one line, its line breaks LaTeX's.
std::string PlotDescriptionText(const std::string& description) {
  std::string text = DescriptionText(description);
  // The search goes on from the inserted text, which holds no CR LF and so is not replaced again.
  for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;)
    text.replace(at, 2, " \\newline ");
  return text;
}

}  // namespace

void WritePlots(const LatexReportOptions& options, std::string& out) {
  if (PlotList.empty()) return;
  const std::int32_t shown = CurrentPlotNo;
  const Held<SmallInt> resolution(FormatInfo.PlotCopyRes, ReportPlotCopyRes);
  const Held<bool> color(FormatInfo.CopyPlotInColor, options.doColor);
  std::string folder = FolderPart(options.LatexFileName);
  if (!folder.empty()) folder += "/";
  // The shown plot's choice is in its working copy.
  StoreWorkingCopy();
  for (std::size_t i = 0; i < PlotList.size(); ++i) {
    MultiplePlotRec& plot = *PlotList[i];
    // The choice the document keeps, and its held copy for the next report.
    const bool chosen = plot.PlotWInfo.PrintSelected;
    plot.PlotWInfo.HoldPrintSelected = plot.HoldPrintSelected = chosen;
    if (!chosen) continue;
    // The number is the place in the list, counted from 1, so with plots 1 and 3 chosen the
    // pictures end in _P1.jpg and _P3.jpg.
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    ShowPlot(n);
    CheckHotWire();
    const std::string name = PlotPictureName(options.LatexFileName, n);
    const int message =
        PlotPictureWriters().Get().WritePlotPicture(n, folder + name, options.JPGQuality);
    // A picture that fails does not end the loop; an error already set is kept.
    if (message != 0) SetErrorIfNone(message);
    std::string caption =
        TranslateColumnHeading(" " + plot.UserCaption, LatexHeadingLimit, LatexMode::Math);
    caption = SubscriptInText(caption, LatexHeadingLimit);
    WriteLine(out, "\\subsection*{Plot Window " + std::to_string(n) + ":" + caption + "}");
    const PlotWInfoRec& settings = plot.PlotWInfo;
    if (settings.PrintDescription && !settings.Description.empty()) {
      WriteLine(out, PlotDescriptionText(settings.Description));
      WriteLine(out, "\\newline");
    }
    std::string picture = name;
    std::replace(picture.begin(), picture.end(), '\\', '/');
    WriteLine(out, "{\\centerline{\\includegraphics[width=" + options.PlotWidth +
                       options.PlotWidthUnit + ",keepaspectratio]{" + picture + "}}");
  }
  ShowPlot(shown);
}

}  // namespace zol
