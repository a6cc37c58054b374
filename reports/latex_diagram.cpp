/*
 * Adds the main diagram to the report as a picture: a JPEG is written to the report's folder, then
 * a centred \includegraphics for it is appended to out. With nothing in window 0 neither happens.
 */
#include "reports/latex_diagram.h"

#include <algorithm>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/held_value.h"
#include "core/settings.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_picture_writer.h"
#include "plot/diagram_objects.h"
#include "reports/latex_report.h"
#include "reports/latex_text_helpers.h"

namespace zol {

bool MainDiagramHoldsItems() {
  const auto holds = [](const auto& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const auto& item) { return item->WindowNo == 0; });
  };
  return holds(DiagramObjects.ObjectList) || holds(Diagram.TextList) ||
         holds(Diagram.CheckButtonList) || holds(Diagram.RadioGroupList);
}

void WriteDiagram(const LatexReportOptions& options, std::string& out) {
  if (!MainDiagramHoldsItems()) return;
  const std::string name = DiagramPictureName(options.LatexFileName);
  std::string folder = FolderPart(options.LatexFileName);
  // Without a folder no slash is added, since "/name" would point to the root.
  if (!folder.empty()) folder += "/";
  {
    const Held<bool> color(FormatInfo.CopyPlotInColor, options.doColor);
    const int message = DiagramPictureWriters().Get().MakeJPG(folder + name, options.JPGQuality);
    // A picture that could not be written has been reported; the report goes on.
    if (message != 0) SetErrorIfNone(message);
  }
  // The LaTeX names the picture without its folder, so it is looked up relative to the report;
  // backslashes are turned because TeX would read them as commands.
  std::string picture = name;
  std::replace(picture.begin(), picture.end(), '\\', '/');
  WriteLine(out, "\\begin{center}");
  WriteLine(out, "{\\includegraphics[width=" + DiagramWidthText(options) + ",keepaspectratio]{" +
                     picture + "}}");
  WriteLine(out, "\\end{center}");
}

}  // namespace zol
