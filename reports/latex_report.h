// The LaTeX report: the whole document of a model (preamble, title, the
// Equations section and the sections of the windows), or in clipboard mode
// the plain LaTeX of a selection of equations.
#pragma once

#include <string>

#include "reports/latex_line_context.h"
#include "reports/latex_report_options.h"

namespace zol {

// Writes the report to options.LatexFileName; in clipboard mode the LaTeX of
// equationsText goes to the clipboard through a private temporary file.  A
// file that cannot be written is reported and leaves ErrorState 58.
void LatexReport(const LatexReportOptions& options, bool toClipboard,
                 const std::string& equationsText);

// The delimiter sets and separators of the decimal convention in force.
LatexLineContext ReportLineContext();

// The document's lines up to "\begin{document}" and the title block.
void WritePreamble(const LatexReportOptions& options, std::string& out);

// The Equations text cut into lines, each translated and written.
void WriteEquationsSection(const std::string& equationsText, const LatexReportOptions& options,
                           bool doColor, bool toClipboard, std::string& out);

// The Report window's text (live-field marks removed), when it is not empty.
void WriteReportSection(const std::string& reportText, std::string& out);
std::string WriteReportText(const std::string& text, const LatexLineContext& context);
std::string StripLiveFieldMarks(std::string line);

// The report's title for a model file: its name without folder, without the
// extension only when that is ".ZOL".
std::string ReportTitle(const std::string& modelFileName);
// The title as the document shows it, special characters escaped.
std::string TitleText(const std::string& title);

// Picture names beside the report: plot n and the diagram.
std::string PlotPictureName(const std::string& latexFileName, int n);
std::string DiagramPictureName(const std::string& latexFileName);
// The width of the diagram picture ("6in" when the text is no number).
std::string DiagramWidthText(const LatexReportOptions& options);

}  // namespace zol
