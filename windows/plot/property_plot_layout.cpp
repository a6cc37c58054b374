// The layout of a property plot once its curves exist: the axes rounded to
// the data, the axis titles, a value label on each line, the title and the
// caption.  Also the chain of curves and the line requests the builders
// share.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "plot/axis_limits.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_renderer.h"
#include "windows/plot/property_plot_curves.h"
#include "windows/plot/property_plot_units.h"

namespace zol {

namespace {

// The entries of the axis settings for the lower X and the left Y axis.
constexpr int LowerXAxis = 1;
constexpr int LeftYAxis = 2;
// The width of a blank at the labels' size.
constexpr int BlankWidth = 4;

// "T", "s" and the like with their units for the Y and X axes of a plot
// whose first curve has the code.
std::pair<std::string, std::string> PropAxisTitles(SmallInt code, bool mollier) {
  // Each pair holds the Y title first, then the X title. SUnits texts begin with a blank, so
  // putting the letter in front turns " [K]" into "T [K]".
  switch (code) {
    case -11:
    case -13: return {SUnits(1).insert(0, "T"), SUnits(5).insert(0, "s")};
    case -21:
    case -23: return {SUnits(1).insert(0, "T"), SUnits(6).insert(0, "v")};
    case -31:
    case -33: return {SUnits(2).insert(0, "P"), SUnits(6).insert(0, "v")};
    case -41:
    case -43:
    case -46: return {SUnits(2).insert(0, "P"), SUnits(3).insert(0, "h")};
    case -61:
    case -63: return {SUnits(3).insert(0, "h"), SUnits(5).insert(0, "s")};
    case -71: return {SUnits(1).insert(0, "T"), SUnits(3).insert(0, "h")};
    case -14:
    case -24:
    case -34:
    case -44: return {"Quality", "Quality"};
    // BuildPsychrometricChart gives a Mollier chart's first curve the code -59, but only after the
    // titles are made; with -59 this switch would return no titles.
    case -51: {
      std::string temperature = SUnits(1).insert(0, "T");
      std::string humidity = "Humidity Ratio";
      if (mollier) return {temperature, humidity};
      return {humidity, temperature};
    }
    default: return {"", ""};
  }
}

// The width of the left axis' numbers in that axis' font at size, judged by
// the first curve's last Y value as the axis writes it.
int YNumberWidth(const PlotInfoRec& first, int size) {
  // Without a full set of Y values there is no number to measure, and the Y title is placed as if
  // the numbers had no width.
  if (!first.XYData[2] || first.NPts < 1 || first.XYData[2]->size() < std::size_t(first.NPts))
    return 0;
  // Style and digits are those PropAxisLimits stored in the curve, so the limits must be set
  // before the width is asked for.
  const DecForm form{first.Style[2] == 1 ? FixedDecimal : FloatDecimal, first.PlotDigits[2]};
  const std::string number = FormatDecForm(form, (*first.XYData[2])[first.NPts - 1]);
  return PlotPictureRenderers().Get().TextWidth(FormatInfo.AxisFontNo[LeftYAxis], size,
                                                FormatInfo.AxisStyleNo[LeftYAxis], number);
}

// Pixel of v on axis a of the curve's scales; -999 for a value without a
// logarithm on a logarithmic axis or without a place on the axis.
int PropValueToPixel(const PlotInfoRec& c, int a, Extended v) {
  const TRect r = WorkingPlot.PlotRect();
  const Extended lo = c.MinV[a], hi = c.MaxV[a];
  Extended fraction = 0;
  if (c.LogLinear[a] == 1) {
    if (v <= 0 || lo <= 0 || hi <= 0) return -999;
    // On an axis from 10 to 1000 the value 100 gives (2 - 1) / (3 - 1) = 0.5, the middle of the
    // axis.
    fraction = (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  } else if (hi != lo) {
    // With equal limits the fraction stays 0, which puts the value on the left or bottom edge.
    fraction = (v - lo) / (hi - lo);
  }
  // An axis of one decade or a value that is no number has no place on it.
  if (!std::isfinite(fraction)) return -999;
  // Pixel rows grow downwards, so Y is counted from Bottom towards Top. Far-off values are clamped
  // before the conversion to int.
  const Extended pixel = a == 1 ? r.Left + std::round(fraction * (r.Right - r.Left))
                                : r.Bottom + std::round(fraction * (r.Top - r.Bottom));
  return static_cast<int>(std::clamp<Extended>(pixel, -32766, 32766));
}

}  // namespace

// Curves not yet released are freed here, so a builder may simply return when the user stops it.
CurveChain::~CurveChain() { FreeCurveChain(head_); }

// The caller owns the curves from here on; with head_ cleared the destructor no longer reaches
// them.
PlotInfoRec* CurveChain::Release() {
  tail_ = nullptr;
  return std::exchange(head_, nullptr);
}

// Appends one line as a curve. x and y are cut to the points used, and the psychrometric builder
// relies on this when it takes chart.x.size() as the line's last point.
void CurveChain::Add(PlotItem item, Extended constValue, SmallInt lineNo, SmallInt colorNo,
                     std::uint8_t doSpline, std::vector<Extended>& x, std::vector<Extended>& y,
                     std::int32_t count) {
  // The shortest of the three lengths counts: 50 points asked with 40 x and 45 y values give 40. A
  // negative count becomes 0 and adds no curve.
  const std::size_t n = std::min<std::size_t>(std::max(count, 0), std::min(x.size(), y.size()));
  if (n < 1) return;
  auto* c = new PlotInfoRec;
  c->TableNo = PropertyCurveCode(kind_, item);
  // Volume across is logarithmic in T-v and P-v plots, pressure upward in P-v and P-h plots; the
  // other axes are linear.
  c->LogLinear[1] = kind_ == PropertyPlotType::TV || kind_ == PropertyPlotType::PV;
  c->LogLinear[2] = kind_ == PropertyPlotType::PV || kind_ == PropertyPlotType::PH;
  c->SymbolNo = 0;
  c->ColorNo = colorNo;
  c->SymbolSize = 6;
  c->SymbolShowEvery = 1;
  c->FirstRun = 1;
  c->LastRun = static_cast<SmallInt>(n);
  c->NPts = static_cast<SmallInt>(n);
  x.resize(n);
  y.resize(n);
  c->XYData[1] = CurveValues(x);
  c->XYData[2] = CurveValues(y);
  c->LineNo = lineNo;
  c->DoSpline = doSpline;
  c->ConstValue = constValue;
  c->MinorTicks = {0, 1, 1};
  c->XScale = 1;
  c->PlotType = PlotTypeInd::Both;
  c->PlotNo = static_cast<SmallInt>(count_ + 1);
  // Only the first curve uses the left scale, whose numbers are shown; FinishPropertyPlot hides
  // those of the other scale.
  c->YScale = count_ == 0 ? 1 : 2;
  c->AnimateOrder = static_cast<SmallInt>(-c->PlotNo);
  // Appending at the tail keeps the order of the calls, which matters because titles and the
  // number width are read from the first curve.
  if (tail_)
    tail_->next = c;
  else
    head_ = c;
  tail_ = c;
  ++count_;
}

// Returns false only when the user has stopped the build, and then for every later request too.
// True does not promise points: the caller still has to look at count and ErrorState.
bool LineRequest::Ask(PlotItem item, std::int32_t& n, LineValues& values) {
  x.clear();
  y.clear();
  count = 0;
  if (stopped) return false;
  // An error from the line before must not be taken for one of this line.
  ErrorState = 0;
  // Esc between two lines stops the build as well as Esc within one.
  PollUserInterrupt();
  if (ErrorState != ErrUserCancelled)
    object.PlotPoints(PlotModeCode(kind, item), n, values, count, x, y);
  // Checked after the calculation as well, since a stop can come in the middle of a line; the
  // points gathered so far are then dropped.
  if (ErrorState != ErrUserCancelled) return true;
  stopped = true;
  x.clear();
  y.clear();
  count = 0;
  return false;
}

// A stop requested before this build must not end it at its first line.
void StartPropertyPlotBuild() { InterruptRequested = false; }

// Errors of single lines end with the build. A builder that was stopped returns without calling
// this, which leaves the cancel code in ErrorState for its caller.
void EndPropertyPlotBuild() {
  ErrorState = 0;
  InterruptRequested = false;
}

// k counts from 1, so k = 1 reads x[0]. When k is out of range px and py stay as they were.
bool PointOf(const std::vector<Extended>& x, const std::vector<Extended>& y, long k, Extended& px,
             Extended& py) {
  if (k < 1 || k > static_cast<long>(std::min(x.size(), y.size()))) return false;
  px = x[k - 1];
  py = y[k - 1];
  return true;
}

// One missing point is enough to give no label. Without k2 the second point keeps the defaults of
// LineLabel.
std::optional<LineLabel> AtPoint(const std::vector<Extended>& x, const std::vector<Extended>& y,
                                 long k, std::optional<long> k2) {
  LineLabel label;
  if (!PointOf(x, y, k, label.x1, label.y1)) return std::nullopt;
  if (k2 && !PointOf(x, y, *k2, label.x2, label.y2)) return std::nullopt;
  return label;
}

std::string LineLabelText(int unitCode, Extended value) {
  // SUnits has to run before the value is formatted, because it sets the digits used below. Code 7
  // sets none, so such a label takes the digits left by the call before it.
  std::string unit = SUnits(unitCode);
  if (const auto open = unit.find('['); open != std::string::npos) unit.erase(open, 1);
  // The brackets go and a degree sign moves up to the number: 20 with " [°C]" reads "20°C", while
  // 100 with " [kPa]" keeps its blank and reads "100 kPa".
  if (unit.size() >= 2 && unit[0] == ' ' && unit[1] == '\xB0') unit.erase(0, 1);
  if (const auto close = unit.find(']'); close != std::string::npos) unit.erase(close, 1);
  std::string text = " " + ValueToText(DecForm{Auto, ScratchDecForm.Digits}, value) + unit + " ";
  // Shortens the exponent, then drops one zero before it: "1.50E+05" becomes "1.50E5" and then
  // "1.5E5".
  if (const auto e = text.find("E+0"); e != std::string::npos) text.erase(e + 1, 2);
  if (const auto z = text.find("0E"); z != std::string::npos) text.erase(z, 1);
  return text;
}

std::string PropertyPlotCaption(PropertyPlotType kind, const std::string& name) {
  switch (kind) {
    case PropertyPlotType::TS: return "T-s: " + name;
    case PropertyPlotType::TV: return "T-v: " + name;
    case PropertyPlotType::PV: return "P-v: " + name;
    case PropertyPlotType::PH: return "P-h: " + name;
    case PropertyPlotType::HS: return "h-s: " + name;
    case PropertyPlotType::TH: return "T-h: " + name;
    case PropertyPlotType::Psy: return "Psychrometric Plot";
  }
  return name;
}

// Finds the range of axis a over the curves and gives every curve the same limits. Run it before
// the axis titles, the line labels and FinishPropertyPlot, which read or replace what it stores.
void PropAxisLimits(int a, bool psychrometric, int temperatureAxis) {
  PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (first == nullptr) return;
  Extended lo = std::numeric_limits<Extended>::max();
  Extended hi = std::numeric_limits<Extended>::lowest();
  const PlotInfoRec* last = first;
  for (const PlotInfoRec* c = first; c; c = c->next) {
    last = c;
    // The chart's other lines may run past its saturation line.
    if (!c->XYData[a] || (psychrometric && c != first)) continue;
    for (int i = 0; i < c->NPts && i < static_cast<int>(c->XYData[a]->size()); ++i) {
      // The stored limit is the first argument, so a value that is not a number compares false and
      // is passed over.
      lo = std::min(lo, (*c->XYData[a])[i]);
      hi = std::max(hi, (*c->XYData[a])[i]);
    }
  }
  // No curve had values on this axis, so its settings stay untouched.
  if (lo > hi) return;
  const bool log = last->LogLinear[a] == 1;
  const RoundedAxis axis = psychrometric && a == temperatureAxis ? ExactAxisLimits(lo, hi)
                                                                 : RoundAxisLimits(lo, hi, log);
  SmallInt style = 0, digits = 0;
  // If no usable rounded limits come back, the plain range of the data is kept.
  Extended min = lo, max = hi;
  if (axis.Usable) {
    min = axis.Min;
    max = axis.Max;
    // Fixed decimals are used only on a linear axis whose step exponent lies between -4 and 4;
    // otherwise the style stays 0, which YNumberWidth formats as floating.
    if (!log && std::abs(axis.StepExponent) < 5) {
      style = 1;
      digits = static_cast<SmallInt>(axis.TrimDigits);
    } else if (!log && UnitSettings.Units == SI && UnitSettings.EUnits == Joule) {
      digits = 1;
    }
  }
  const SmallInt ticks = static_cast<SmallInt>(axis.MajorTicks > 0 ? axis.MajorTicks : 5);
  WorkingPlot.PlotWInfo.PlotWindowBackgroundColor = 0;
  for (PlotInfoRec* c = first; c; c = c->next) {
    c->ContourVarNo = 0;
    c->XScale = 1;
    c->MinV[a] = min;
    c->MaxV[a] = max;
    c->MajorTicks[a] = ticks;
    c->MinorTicks[a] = 1;
    // From 0 to 500 with 5 ticks the interval is 100.
    c->Interval[a] = (max - min) / ticks;
    c->Style[a] = static_cast<std::uint8_t>(style);
    c->PlotDigits[a] = digits;
  }
}

void AddPropAxisTitles(bool mollier) {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (first == nullptr) return;
  const auto [yTitle, xTitle] = PropAxisTitles(first->TableNo, mollier);
  const TRect r = WorkingPlot.PlotRect();
  const auto& sizes = FormatInfo.AxisSizeNo;
  if (!xTitle.empty()) {
    const SmallInt s = sizes[LowerXAxis];
    PlotTextRec* t = NewText(0, xTitle, OrientationType::Horizontal, 0, 1, s + 3, 1, 0, false);
    if (t) {
      t->IsAxisTitle = 1;
      t->theRect.Top = static_cast<SmallInt>(r.Bottom + 15 + s);
      t->theRect.Left = static_cast<SmallInt>(
          (r.Left + r.Right + 1) / 2 - EquationCharWidth * static_cast<int>(xTitle.size()) / 2);
      t->theRect.Right = t->theRect.Bottom = 999;
    }
  }
  if (!yTitle.empty()) {
    const SmallInt s = sizes[LeftYAxis];
    PlotTextRec* t = NewText(0, yTitle, OrientationType::Vertical, 0, 1, s + 3, 1, 0, false);
    if (t) {
      t->IsAxisTitle = 2;
      // The title stands 25 pixels clear of the widest allowance for the numbers, but never left
      // of pixel 5: with r.Left 40 and a width of 30 the sum gives -15, and 5 is used.
      t->theRect.Left = static_cast<SmallInt>(std::max(5, r.Left - (YNumberWidth(*first, s) + 25)));
      t->theRect.Top = static_cast<SmallInt>(
          (r.Bottom + r.Top) / 2 - EquationCharWidth * static_cast<int>(yTitle.size()) / 2);
      t->theRect.Right = t->theRect.Bottom = 999;
    }
  }
}

void AddPropPlotTitle(const std::string& name) {
  const TRect r = WorkingPlot.PlotRect();
  PlotTextRec* t = NewText(0, name, OrientationType::Horizontal, 0, 1, 14, 1, 0, false);
  if (t == nullptr) return;
  t->theRect.Top = static_cast<SmallInt>(r.Top - 20);
  t->theRect.Left = static_cast<SmallInt>((r.Left + r.Right + 1) / 2 -
                                          EquationCharWidth * static_cast<int>(name.size()) / 2);
  t->theRect.Right = t->theRect.Bottom = 999;
}

void AddLineLabel(const LineLabel& label, bool psychrometric) {
  const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo;
  // Horizontal in both coordinates marks a label that is not wanted.
  if (c == nullptr || (label.x1 == Horizontal && label.y1 == Horizontal)) return;
  while (c->next) c = c->next;
  const std::string text = LineLabelText(label.unitCode, label.value);
  const TRect r = WorkingPlot.PlotRect();
  int x = PropValueToPixel(*c, 1, label.x1);
  const int y = PropValueToPixel(*c, 2, label.y1);
  // A label whose anchor falls outside the plot area is left out rather than moved to the edge.
  if (x == -999 || y == -999 || x < r.Left || x > r.Right || y < r.Top || y > r.Bottom) return;
  OrientationType orientation = OrientationType::Horizontal;
  int x2 = x, y2 = y;
  if (label.x2 == Vertical) {
    orientation = OrientationType::Vertical;
    x += 8;
  } else if (label.x2 < c->MaxV[1] && label.x2 != Horizontal) {
    x2 = PropValueToPixel(*c, 1, label.x2);
    y2 = PropValueToPixel(*c, 2, label.y2);
    if (x2 == -999 || y2 == -999) return;
    orientation = OrientationType::Inclined;
  }
  PlotTextRec* t = NewText(0, text, orientation, 0, 1, 11, 0, label.colorNo, true);
  if (t == nullptr) return;
  if (psychrometric && label.colorNo == 12) t->Opaque = false;
  const int length = static_cast<int>(text.size());
  t->theRect.Left = static_cast<SmallInt>(x - EquationCharWidth * length / 3);
  t->theRect.Top = static_cast<SmallInt>(y - EquationLineHeight / 3);
  if (orientation == OrientationType::Inclined) {
    if (x != x2) {
      // Pixel rows grow downwards, so the X difference is reversed to make a rising line positive:
      // from (100, 200) to (150, 150) the quotient is -50 / -50 = 1, or 45 degrees.
      t->Angle = static_cast<SmallInt>(
          std::lround(std::atan(static_cast<double>(y2 - y) / (x - x2)) * 180 / 3.14159265359));
      x -= t->SizeNo / 2;
    }
    t->theRect.Left = static_cast<SmallInt>(x - BlankWidth / 2);
    t->theRect.Top = static_cast<SmallInt>(y);
  }
  t->theRect.Right = t->theRect.Bottom = 999;
}

// Moves the curves into a new plot and shows it. The chain must not be empty, since
// FinishPropertyPlot follows the first curve without a test. The number returned is the size of
// PlotList after the creation.
std::int32_t OpenPropertyPlot(CurveChain& curves, const PropertyPlotChoice& choice) {
  MultiplePlotRec& plot = *CreateMPRPtr();
  const auto number = static_cast<std::int32_t>(PlotList.size());
  plot.PlotWInfo.FirstPlotInfo = curves.Release();
  plot.PlotWInfo.AutoAxisScaling = {};
  plot.PlotWInfo.SubstanceNo = static_cast<SmallInt>(choice.substanceNo);
  plot.PlotWInfo.UnitSettings = CurrentPlotUnits();
  plot.PlotWInfo.PlotWindowBackgroundColor = 0;
  plot.UserCaption = PropertyPlotCaption(choice.kind, choice.substanceName).substr(0, 80);
  ShowPlot(number);
  return number;
}

// Comes last, because PropAxisLimits would write the style of the later curves again and bring
// their numbers back.
void FinishPropertyPlot(std::int32_t number) {
  DocumentSaved = false;
  // Every curve after the first is on the right-hand scale, whose numbers
  // are not shown; curves on one scale share its style, as a document
  // reads them back.
  for (PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo->next; c; c = c->next)
    c->Style[2] = NoShow;
  SetCaption(WorkingPlot.UserCaption);
  MPRFreshen(number);
}

}  // namespace zol
