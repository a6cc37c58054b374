// Drawing one text item of a diagram window: plain text, an input item
// (name, "=", the value in a framed box, units) or an output item (name,
// "=", the current value, units).  Names and units are typeset: a Greek
// name shows its letter, "_" starts a subscript, "^" and "\u" a
// superscript, accents go over letters.  Drawing measures the item and
// stores its rectangle and the widths of its name and units parts.
#pragma once

#include <string>

#include "diagram/diagram_records.h"

namespace zol {

class PlotCanvas;
struct DiagramWindowState;

void DrawTextItem(DiagramWindowState& window, PlotCanvas& canvas, DiagramTextRec& item);

// Whether the item shows: always in design mode; in use mode its hide
// variable decides when it has a value, else its Hidden flag.  Its
// drop-down list and slider show with it.
bool TextItemShown(const DiagramWindowState& window, const DiagramTextRec& item);

// Units as a Diagram item shows them: a string variable's name becomes its
// text; with ShowSubscripts on, "OHM" becomes the omega of the Symbol font
// and exponents are raised ("m2" gives "m\u2").
std::string FormatUnitsForDisplay(const std::string& units);

// The units the automatic unit check proposes come with the check, which
// the Solution window runs when it draws.  The Diagram shows the results in
// its place: while an output item of the window that includes units finds
// none in a compiled model, the window runs the check itself.
void CheckUnitsOfShownOutputs(const DiagramWindowState& window);

}  // namespace zol
