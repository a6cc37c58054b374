// The macro commands that make x-y plots from table columns: NEWPLOT and
// NEWXYPLOT (a new plot of one curve) and OVERLAYPLOT (a further curve on a
// plot).  They drive the New Plot set-up's model hidden: its template curve,
// its automatic limits and its curve constructor.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

class PlotSetupForm;

// NEWPLOT, NEWXYPLOT: [NAME tab], TABLE table, X column, Y column,
// [first..last], [LINE n], [SYMBOL n], [SYMBOLSIZE n], [COLOR c], [LEGEND].
// OVERLAYPLOT: [NAME] plot, then the same items without NAME, and [RIGHT].
void PlotCommand(const std::string& command, bool& handled);

// The column of a table kind that an X (axis 1) or Y (axis 2) item names,
// taken into the set-up's template; false, with the macro's error, when the
// table has no such column.
bool PlotSetupColumnNumber(PlotSetupForm& setup, int kind, int axis, const std::string& item);

// The legend entry of curve curveNo of the plot shown: the Y name and units.
void AddLegendText(const PlotSetupForm& setup, int curveNo);

// The number of curves of the plot shown.
std::int32_t PlotCurveCount();

}  // namespace zol
