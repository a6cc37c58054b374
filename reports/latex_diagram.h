// The diagram of the LaTeX report: the main Diagram window written as a
// JPEG picture beside the report (through the diagram picture writer) and
// placed centred at the report's diagram width.
#pragma once

#include <string>

#include "reports/latex_report_options.h"

namespace zol {

// The main Diagram window holds objects, text items, check boxes or radio
// groups.
bool MainDiagramHoldsItems();

// Writes the picture, in colour as doColor says, and its LaTeX to out,
// when the main Diagram window holds items.
void WriteDiagram(const LatexReportOptions& options, std::string& out);

}  // namespace zol
