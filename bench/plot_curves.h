// Curves for the plot benchmarks: chains with X = i and Y = i / 2 + c at
// point i of curve c, and one wavy curve on fixed axes.
#pragma once

#include <cmath>
#include <vector>

#include "core/global_reset.h"
#include "core/types.h"
#include "plot/plot_list.h"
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

// A clean start with one plot, shown, of such a chain.
inline void ShowPlotOfCurves(int curves, int points) {
  zol::ResetAllGlobalState();
  zol::CreateMPRPtr();
  zol::PlotTabIndex = 0;
  zol::PlotTabControlChange();
  zol::WorkingPlot.PlotWInfo.FirstPlotInfo = NewCurveChain(curves, points);
  zol::MPRFreshen(1);
}

// One wavy curve of `points` points over X 0 to 10, drawn as a solid line on
// axes of 0 to 10 and 0 to 100; the caller owns it.
inline zol::PlotInfoRec* NewWavyCurve(int points) {
  auto* curve = new zol::PlotInfoRec;
  std::vector<zol::Extended> x(points), y(points);
  for (int i = 0; i < points; ++i) {
    x[i] = 10.0L * i / (points - 1);
    y[i] = 50 + 40 * std::sin(3 * x[i]) + 5 * std::sin(40 * x[i]);
  }
  curve->NPts = static_cast<zol::SmallInt>(points);
  curve->XYData[1] = x;
  curve->XYData[2] = y;
  curve->MinV = {0, 0, 0};
  curve->MaxV = {0, 10, 100};
  curve->Interval = {0, 1, 10};
  curve->Style = {0, zol::Auto, zol::Auto};
  curve->PlotDigits = {0, 3, 3};
  curve->LineNo = 1;
  curve->ColorNo = 1;
  curve->PlotNo = 1;
  return curve;
}
