// The plots of the LaTeX report: every plot chosen for printing is written
// as a JPEG picture beside the report (through the plot picture writer) and
// placed under a subsection with its caption and description.
#pragma once

#include <string>

#include "reports/latex_report_options.h"

namespace zol {

// Writes the chosen plots' pictures at resolution step 3, in colour as
// doColor says, and their LaTeX to out; the preferences and the plot shown
// are as before afterwards.
void WritePlots(const LatexReportOptions& options, std::string& out);

}  // namespace zol
