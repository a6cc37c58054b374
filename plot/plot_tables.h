// The tables that curves are read from, and how curves follow what happens
// to those tables.
#pragma once

#include "plot/plot_records.h"

namespace zol {

struct MultipleTableRec;

// The table of a curve of kinds 1 to 4: the one at position PlotTableID
// among the tables of kind TableNo.  nullptr when the curve has no table or
// the position names none; an Arrays curve then falls back to the first
// Arrays table.
MultipleTableRec* ResolvePlotTable(const PlotInfoRec& curve);

// Registers plot/'s answer to the table events (tables/table_events.h):
// curves follow deleted tables and moved columns, in every plot, in the
// working copy and in the undo copies.
void InstallPlotTableEvents();

}  // namespace zol
