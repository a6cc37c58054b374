// Pieces that every property family's plot-point operation shares: the
// logarithmic spacing of pressures and volumes, the rounded default
// isentropes, the user's stop request between points, and the list that a
// curve's points go into.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/property_plot_mode.h"
#include "core/types.h"

namespace zol {

// The values array of the plot-point operation: values[1..10] of the
// design are positions 0..9.
using PlotValues = std::array<Extended, 10>;

// A value of a property kind (1 temperature, 2 pressure ...) from the SI
// base to the user's units and back (PropResultFromSI, PropArgToSI).
Extended SIToUser(std::int32_t kind, Extended si);
Extended UserToSI(std::int32_t kind, Extended user);

// The coordinates of a plot kind as the indicator codes of the two
// properties (the psychrometric chart's are its own: T-s here).
struct PlotAxes {
  std::int32_t x = 5;  // s
  std::int32_t y = 1;  // T
};
PlotAxes AxesOf(PropertyPlotType type);

// The modes that the NBS steam, Martin-Hou and ideal-gas families answer:
// the basic values and every item of the T-s, T-v, P-v, P-h and h-s plots
// but the h-s isentropes.
bool OnTheFivePlots(PropertyPlotMode mode);

// The first of the preferred indicator codes that is neither input: the
// property a state routine is asked for when any other than the inputs will
// do.
std::int32_t OutputOtherThan(std::int32_t code1, std::int32_t code2,
                             const std::array<std::int32_t, 3>& preferred);

// The regular points of saturation lines: temperatures evenly spaced from
// Tlo (k = 0) to Tc (k = count), pressures evenly in the logarithm from Plo
// to Pc, in the family's own units.
struct SaturationSpacing {
  Extended Tlo = 0, Tc = 0, Plo = 0, Pc = 0;
  int count = 1;
  Extended TLin(Extended k) const { return Tlo + k / count * (Tc - Tlo); }
  Extended PLog(Extended k) const;
};

// exp(ln a + f (ln b - ln a)): a at f = 0, b at f = 1, evenly spaced in the
// logarithm between them.
Extended LogStep(Extended a, Extended b, Extended f);

// How a family rounds its default isentropes.
enum class IsentropeRounding {
  // The step at the first of 1 to 4 decimals that makes it nonzero, the
  // first value at the same decimals (Helmholtz fluids).
  StepDecimalsUpToFour,
  // The first value at one decimal, the step from it at one decimal, or at
  // two when one gives 0 (Martin-Hou fluids).
  FirstAtOneDecimal,
};

// The rounded first value and step of m default isentropes whose raw first
// and last values are values[1] and values[m]; the step divides the span
// by m.  Round is to the nearest integer, halves to even.
struct IsentropeSteps {
  Extended first = 0;
  Extended step = 0;
};
IsentropeSteps RoundIsentropes(const PlotValues& values, std::int32_t m, IsentropeRounding rule);

// values[1] = first, values[k + 1] = values[k] + step for k = 1..m-1.
void FillIsentropes(PlotValues& values, std::int32_t m, const IsentropeSteps& steps);

// Called before each point of a curve: true when the user asked to stop, with
// ErrorState 58 set; else ErrorState is cleared for the point.
bool PlotInterrupted();

// The points of one curve, written into the caller's two vectors: they start
// empty and hold exactly the points added.
class CurvePoints {
 public:
  CurvePoints(std::vector<Extended>& x, std::vector<Extended>& y) : x_(x), y_(y) {
    x_.clear();
    y_.clear();
  }
  void Add(Extended x, Extended y) {
    x_.push_back(x);
    y_.push_back(y);
  }
  std::int32_t Count() const { return static_cast<std::int32_t>(x_.size()); }

 private:
  std::vector<Extended>& x_;
  std::vector<Extended>& y_;
};

}  // namespace zol
