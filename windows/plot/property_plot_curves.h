// What the builders of property plots share: the curves as they are made,
// the requests for one line of points, the value labels waiting for the
// layout, and the layout steps that make the plot once its curves exist.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/property_object.h"
#include "core/property_plot_mode.h"
#include "core/types.h"
#include "plot/plot_records.h"
#include "windows/plot/property_plot_build.h"

namespace zol {

// The value block of the object's plot-point operation.
using LineValues = std::array<Extended, 10>;

// The curves as they are made, linked in order: the first makes the plot
// (PlotNo 1 on the left scale), every later one is appended on the right.
class CurveChain {
 public:
  explicit CurveChain(PropertyPlotType kind) : kind_(kind) {}
  ~CurveChain();
  CurveChain(const CurveChain&) = delete;
  CurveChain& operator=(const CurveChain&) = delete;

  // One curve of the first count points of x and y (the vectors are cut to
  // them); nothing when there are none.
  void Add(PlotItem item, Extended constValue, SmallInt lineNo, SmallInt colorNo,
           std::uint8_t doSpline, std::vector<Extended>& x, std::vector<Extended>& y,
           std::int32_t count);

  bool Empty() const { return head_ == nullptr; }
  PlotInfoRec* Release();

 private:
  PropertyPlotType kind_;
  PlotInfoRec* head_ = nullptr;
  PlotInfoRec* tail_ = nullptr;
  int count_ = 0;
};

// Asks the object for one line; the points and their count land here.  The
// user's stop request (ErrorState 58) ends the whole build: the line that
// saw it and every later one give no points, and ErrorState stays 58.
struct LineRequest {
  PropertyObject& object;
  PropertyPlotType kind;
  std::vector<Extended> x, y;
  std::int32_t count = 0;
  bool stopped = false;

  // False once the user has asked to stop.
  bool Ask(PlotItem item, std::int32_t& n, LineValues& values);
};

// The start of a build: a stop asked for before it is no longer pending.
void StartPropertyPlotBuild();
// The end of a build that was not stopped: no error and no stop request
// is left pending.
void EndPropertyPlotBuild();

// Where a line's value label goes, in the axes' units: the anchor (x1, y1)
// and a second point giving the slope.  x2 = Horizontal makes a horizontal
// label, x2 = Vertical a vertical one moved right.
constexpr Extended Horizontal = 9999;
constexpr Extended Vertical = 9900;

struct LineLabel {
  int unitCode = 0;
  SmallInt colorNo = 0;
  Extended value = 0;
  Extended x1 = 0, y1 = 0, x2 = Horizontal, y2 = Horizontal;
};

// Point k (from 1) of a line; false when the line has no such point.
bool PointOf(const std::vector<Extended>& x, const std::vector<Extended>& y, long k, Extended& px,
             Extended& py);

// A label at point k, sloped towards point k2 (or horizontal without one);
// none when the line lacks either point.
std::optional<LineLabel> AtPoint(const std::vector<Extended>& x, const std::vector<Extended>& y,
                                 long k, std::optional<long> k2);

// Makes the plot of the chained curves as a new tab of the Plot window and
// shows it; answers its number.
std::int32_t OpenPropertyPlot(CurveChain& curves, const PropertyPlotChoice& choice);

// The titles of both axes from the first curve's code.  On a psychrometric
// chart in Mollier format the temperature runs upward.
void AddPropAxisTitles(bool mollier = false);

// The label of one line, unless its anchor lies off the plot.  Colour-12
// labels of the psychrometric chart let the lines under them show.
void AddLineLabel(const LineLabel& label, bool psychrometric);

// The substance's name above the plot.
void AddPropPlotTitle(const std::string& name);

// The last steps of every property plot: the right-hand Y scale hidden, the
// caption shown and the plot stored into its tab.
void FinishPropertyPlot(std::int32_t number);

// The chart of moist air with the object of AirH2O; 0 when no line gave
// points.
std::int32_t BuildPsychrometricChart(PropertyObject& object, const PropertyPlotChoice& choice);

}  // namespace zol
