// What a clicked link of the Report asks for.  A link holding "\ZOL_" shows
// one window or runs one command: its command word is tested against a
// table in order, and a row whose window does not exist lets the later rows
// try ("SOLVETABLE" without a Parametric table solves).  Any other link is
// handed to the desktop only when it is a web or mail address, or a
// document found along the file search that is no program.
#pragma once

#include <string>

#include "windows/equations/equations_link.h"

namespace zol {

// The answer in the Equations window's terms: a Command shows Show, runs the
// Calculator or one Calculation; a Document opens Target (empty: nothing).
EquationsLink ReadReportLink(const std::string& link);

// Does what the link asks: shows the window, runs the main window's command
// (through the Diagram's shell, which holds the Calculate commands) or opens
// the target on the desktop.
void RunReportLink(const std::string& link);

}  // namespace zol
