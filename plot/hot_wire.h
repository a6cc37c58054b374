// Curves that follow their tables: the points of the shown plot's curves are
// read from their tables again, axes with automatic scaling get limits
// around the data, and text items anchored to a curve point or showing a
// curve's integral are brought up to date.
#pragma once

#include <string>

#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

// Brings the working copy's plot up to date with the tables, whether or not
// the Plot window has a view.  When anything changed the view repaints, the
// undo copies go and the working copy is stored.
void CheckHotWire();

// The integral of the curve's Y values over its X values: each run of
// equal X spacing by Simpson's rules (the three-eighths rule for three
// intervals, the trapezoid rule for one).  ok false when it cannot be
// formed.
Extended IntegralValue(const PlotInfoRec& curve, bool& ok);
// The same as the text an integral item shows ("?" when it fails).
std::string Integral(const PlotInfoRec& curve);

}  // namespace zol
