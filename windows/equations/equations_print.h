// Printing the Equations text on the print job's page: the whole text with
// its comments, directives and tab stops, and a selection as it stands.
#pragma once

#include <string>

#include "windows/equations/tab_stops.h"

namespace zol {

// The printer position of a tab stop in pixels from the left margin:
// stop × 1.076 × OutputPPI / ScreenPPI, rounded half to even.
int PrintTabStop(std::int32_t stop);

// Prints the whole text (CR LF or CR line breaks) at the job's current line:
// comments in their print fonts (coloured with FormatInfo.PrintColor),
// directives in teal, long lines broken after an operator or blank and
// continued 45 pixels in with FormatInfo.PrintIndentEquations.  Stops when
// the user interrupts or the preview was left.
void PrintEquationsText(const std::string& text, const TabStopArray& tabStops);

// Prints a selection character by character in the normal print font: a
// tab as five blanks, CR a new line, a long line broken before a blank or
// an operator.
void PrintEquationsSelection(const std::string& selection);

// "Print Selection": one job, titled with the document's name, holding the
// selection.
void Printselection1Click(const std::string& selection);

}  // namespace zol
