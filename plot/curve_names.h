// The one-line names under which curves are listed (the Modify Plot, Plot
// text and curve-fit dialogs, and `zoldoc plots`), with the units of the
// isolines of property plots.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

// The table a curve's points came from: a fitted curve's TableNo holds
// the fit's code as thousands taken off the source table's number.
inline int CurveSourceTable(int tableNo) {
  while (tableNo < -500) tableNo += 1000;
  return tableNo;
}

// The number format the isoline labels were last written with; each
// IsolineUnitsText call leaves it fixed with that quantity's decimals.
extern DecForm ScratchDecForm;

// The names of the curves' line kinds: entry n is line kind n as curves are
// drawn ("None", "Solid", "Dotted", "Thick", ...).
const std::vector<std::string>& CurveLineNames();

// The curve's name: its plot number and where its points came from (table
// columns, the fit of a curve, the table of a colour-band plot, or the
// isoline with its value and units).  A null curve has the empty name.
std::string PlotLineName(const PlotInfoRec* curve);

// The units text of an isoline quantity in the current unit system (1
// temperature, 2 pressure, 3 energy, 5 entropy, 6 volume with formatting
// codes, -6 volume in plain text, 13 and 14 none); sets ScratchDecForm to
// fixed notation with the decimals such values are shown with.
std::string IsolineUnitsText(int code);

}  // namespace zol
