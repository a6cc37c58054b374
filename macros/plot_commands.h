// The macro commands that make x-y plots from table columns: NEWPLOT and
// NEWXYPLOT (a new plot of one curve) and OVERLAYPLOT (a further curve on a
// plot), and NEWCONTOURPLOT (an X-Y-Z plot).  They drive the set-ups' models
// hidden: the template curve, the automatic limits and the curve builders.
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

// NEWCONTOURPLOT: [NAME tab], TABLE table, X column, Y column, [Z column],
// [XMIN, YMIN, ZMIN, XMAX, YMAX, ZMAX, XINT, YINT, ZINT value],
// [TYPE ISOMETRIC, COLOR... or GRADIENT], [LEGEND YES or NO],
// [RESOLUTION n].  Without Z the table's cells are the heights.
void NewContourPlotCommand(const std::string& command, bool& handled);

// The number of curves of the plot shown.
std::int32_t PlotCurveCount();

}  // namespace zol
