// Curves for the plot benchmarks: X = i and Y = i / 2 + c at point i of
// curve c.
#pragma once

#include "plot/plot_records.h"

// A chain of `curves` curves of `points` points each; the caller owns it.
inline zol::PlotInfoRec* NewCurveChain(int curves, int points) {
  zol::PlotInfoRec* first = nullptr;
  zol::PlotInfoRec** link = &first;
  for (int c = 0; c < curves; ++c) {
    *link = new zol::PlotInfoRec;
    zol::PlotInfoRec& curve = **link;
    curve.NPts = static_cast<zol::SmallInt>(points);
    curve.XYData[1].emplace(points);
    curve.XYData[2].emplace(points);
    for (int i = 0; i < points; ++i) {
      (*curve.XYData[1])[i] = i;
      (*curve.XYData[2])[i] = 0.5L * i + c;
    }
    link = &curve.next;
  }
  return first;
}
