#include "windows/plot/property_plot_build.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/error_state.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "plot/axis_limits.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "properties/property_factory.h"
#include "windows/plot/property_plot_units.h"

namespace zol {

namespace {

// The screen font's average character width, by which text widths are
// estimated before the text is measured.
constexpr int CharWidth = 7;
constexpr int CharHeight = 16;
// The width of a blank at the labels' size.
constexpr int BlankWidth = 4;

// The value block of the object's plot-point operation.
using LineValues = std::array<Extended, 10>;

// The values of the quality lines of each kind.
std::array<Extended, 4> QualityValues(PropertyPlotType kind) {
  switch (kind) {
    case PropertyPlotType::TV:
    case PropertyPlotType::PV: return {0.05L, 0.1L, 0.2L, 0.5L};
    case PropertyPlotType::HS: return {0.4L, 0.6L, 0.8L, 0.9L};
    default: return {0.2L, 0.4L, 0.6L, 0.8L};
  }
}

bool IsIdealGas(const PropertyPlotChoice& c) {
  return c.typeCode == 1 || (c.kind == PropertyPlotType::TS && c.typeCode == -1);
}

// The curves as they are made, linked in order.
class CurveChain {
 public:
  CurveChain(PropertyPlotType kind) : kind_(kind) {}
  ~CurveChain() { FreeCurveChain(head_); }

  // One curve of the points x, y; nothing when there are none.
  void Add(PlotItem item, Extended constValue, SmallInt lineNo, SmallInt colorNo,
           std::uint8_t doSpline, std::vector<Extended>& x, std::vector<Extended>& y,
           std::int32_t count) {
    const std::size_t n = std::min<std::size_t>(std::max(count, 0), std::min(x.size(), y.size()));
    if (n < 1) return;
    auto* c = new PlotInfoRec;
    c->TableNo = PropertyCurveCode(kind_, item);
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
    c->YScale = count_ == 0 ? 1 : 2;
    c->AnimateOrder = static_cast<SmallInt>(-c->PlotNo);
    if (tail_)
      tail_->next = c;
    else
      head_ = c;
    tail_ = c;
    ++count_;
  }

  bool Empty() const { return head_ == nullptr; }
  PlotInfoRec* Release() { return std::exchange(head_, nullptr); }

 private:
  PropertyPlotType kind_;
  PlotInfoRec* head_ = nullptr;
  PlotInfoRec* tail_ = nullptr;
  int count_ = 0;
};

// Asks the object for one line.
struct LineRequest {
  PropertyObject& object;
  PropertyPlotType kind;
  std::vector<Extended> x, y;
  std::int32_t count = 0;

  void Ask(PlotItem item, std::int32_t& n, LineValues& values) {
    x.clear();
    y.clear();
    count = 0;
    ErrorState = 0;
    object.PlotPoints(PlotModeCode(kind, item), n, values, count, x, y);
  }
};

// "T", "s" and the like with their units, for the axes of the first curve.
std::pair<std::string, std::string> PropAxisTitles(SmallInt code) {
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
    default: return {"", ""};
  }
}

void AddPropAxisTitles() {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (first == nullptr) return;
  const auto [yTitle, xTitle] = PropAxisTitles(first->TableNo);
  const TRect r = WorkingPlot.PlotRect();
  const auto& sizes = WorkingPlot.PlotWInfo.AxisSizeNo;
  if (!xTitle.empty()) {
    const SmallInt s = sizes[0];
    PlotTextRec* t = NewText(0, xTitle, OrientationType::Horizontal, 0, 1, s + 3, 1, 0, false);
    if (t) {
      t->IsAxisTitle = 1;
      t->theRect.Top = static_cast<SmallInt>(r.Bottom + 15 + s);
      t->theRect.Left = static_cast<SmallInt>((r.Left + r.Right + 1) / 2 -
                                              CharWidth * static_cast<int>(xTitle.size()) / 2);
      t->theRect.Right = t->theRect.Bottom = 999;
    }
  }
  if (!yTitle.empty()) {
    const SmallInt s = sizes[1];
    PlotTextRec* t = NewText(0, yTitle, OrientationType::Vertical, 0, 1, s + 3, 1, 0, false);
    if (t) {
      t->IsAxisTitle = 2;
      // The numbers of the left axis are about six characters wide.
      t->theRect.Left = static_cast<SmallInt>(std::max(5, r.Left - (6 * CharWidth + 25)));
      t->theRect.Top = static_cast<SmallInt>((r.Bottom + r.Top) / 2 -
                                             CharWidth * static_cast<int>(yTitle.size()) / 2);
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
                                          CharWidth * static_cast<int>(name.size()) / 2);
  t->theRect.Right = t->theRect.Bottom = 999;
}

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
             Extended& py) {
  if (k < 1 || k > static_cast<long>(std::min(x.size(), y.size()))) return false;
  px = x[k - 1];
  py = y[k - 1];
  return true;
}

// A label at point k, sloped towards point k2 (or horizontal without one).
std::optional<LineLabel> AtPoint(const std::vector<Extended>& x, const std::vector<Extended>& y,
                                 long k, std::optional<long> k2) {
  LineLabel label;
  if (!PointOf(x, y, k, label.x1, label.y1)) return std::nullopt;
  if (k2 && !PointOf(x, y, *k2, label.x2, label.y2)) return std::nullopt;
  return label;
}

// Midway between points a and b, at the height of point a.
std::optional<LineLabel> Between(const std::vector<Extended>& x, const std::vector<Extended>& y,
                                 long a, long b, bool logarithmic) {
  Extended xa, ya, xb, yb;
  if (!PointOf(x, y, a, xa, ya) || !PointOf(x, y, b, xb, yb)) return std::nullopt;
  LineLabel label;
  label.x1 = logarithmic ? std::exp((std::log(xa) + std::log(xb)) / 2) : (xa + xb) / 2;
  label.y1 = ya;
  return label;
}

std::optional<LineLabel> FirstFamilyAnchor(PropertyPlotType kind, bool idealGas, int r,
                                           const std::vector<Extended>& x,
                                           const std::vector<Extended>& y) {
  const long n = static_cast<long>(std::min(x.size(), y.size()));
  const long spread = (n / 6) * r - n / 12;
  switch (kind) {
    case PropertyPlotType::TS:
      return idealGas ? AtPoint(x, y, n / 2 + r, n / 2 + r + 1) : Between(x, y, 1, 2, false);
    case PropertyPlotType::TV:
      return idealGas ? AtPoint(x, y, spread, std::nullopt) : Between(x, y, 1, 2, true);
    case PropertyPlotType::PV: {
      if (!idealGas) return Between(x, y, 17, 18, true);
      LineLabel label;
      Extended unused;
      if (!PointOf(x, y, spread, label.x1, unused) ||
          !PointOf(x, y, (n / 6) * (r - 1) + 2, unused, label.y1))
        return std::nullopt;
      return label;
    }
    case PropertyPlotType::PH: {
      if (!idealGas) return Between(x, y, 17, 18, false);
      LineLabel label;
      Extended unused;
      if (!PointOf(x, y, 1, label.x1, unused) || !PointOf(x, y, n / 2, unused, label.y1))
        return std::nullopt;
      label.x2 = Vertical;
      return label;
    }
    case PropertyPlotType::HS:
      return idealGas ? AtPoint(x, y, spread, std::nullopt) : Between(x, y, r, r + 1, false);
    case PropertyPlotType::TH:
      return idealGas ? AtPoint(x, y, spread, std::nullopt) : Between(x, y, 1, 2, false);
    case PropertyPlotType::Psy: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<LineLabel> SecondFamilyAnchor(PropertyPlotType kind, bool idealGas, int s,
                                            const std::vector<Extended>& x,
                                            const std::vector<Extended>& y) {
  const long n = static_cast<long>(std::min(x.size(), y.size()));
  switch (kind) {
    case PropertyPlotType::TS: return AtPoint(x, y, 5, 6);
    case PropertyPlotType::TV:
    case PropertyPlotType::TH: return AtPoint(x, y, 1, 2);
    case PropertyPlotType::PV:
      return idealGas ? AtPoint(x, y, n / 2, n / 2 + 1) : AtPoint(x, y, s, s + 1);
    case PropertyPlotType::PH:
      return idealGas ? AtPoint(x, y, n / 2, n / 2 + 1) : AtPoint(x, y, 2, 1);
    default: return std::nullopt;
  }
}

// Pixel of v on axis a of the working plot's last curve; -999 for a value
// without a logarithm on a logarithmic axis.
int PropValueToPixel(const PlotInfoRec& c, int a, Extended v) {
  const TRect r = WorkingPlot.PlotRect();
  const Extended lo = c.MinV[a], hi = c.MaxV[a];
  Extended fraction = 0;
  if (c.LogLinear[a] == 1) {
    if (v <= 0 || lo <= 0 || hi <= 0) return -999;
    fraction = (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  } else if (hi != lo) {
    fraction = (v - lo) / (hi - lo);
  }
  const Extended pixel = a == 1 ? r.Left + std::round(fraction * (r.Right - r.Left))
                                : r.Bottom + std::round(fraction * (r.Top - r.Bottom));
  return static_cast<int>(std::clamp<Extended>(pixel, -32766, 32766));
}

}  // namespace

std::string LineLabelText(int unitCode, Extended value) {
  std::string unit = SUnits(unitCode);
  if (const auto open = unit.find('['); open != std::string::npos) unit.erase(open, 1);
  if (unit.size() >= 2 && unit[0] == ' ' && unit[1] == '\xB0') unit.erase(0, 1);
  if (const auto close = unit.find(']'); close != std::string::npos) unit.erase(close, 1);
  std::string text = " " + ValueToText(DecForm{Auto, ScratchDecForm.Digits}, value) + unit + " ";
  if (const auto e = text.find("E+0"); e != std::string::npos) text.erase(e + 1, 2);
  if (const auto z = text.find("0E"); z != std::string::npos) text.erase(z, 1);
  return text;
}

namespace {

void AddLineLabel(const LineLabel& label, bool psychrometric) {
  const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (c == nullptr || (label.x1 == Horizontal && label.y1 == Horizontal)) return;
  while (c->next) c = c->next;
  const std::string text = LineLabelText(label.unitCode, label.value);
  const TRect r = WorkingPlot.PlotRect();
  int x = PropValueToPixel(*c, 1, label.x1);
  const int y = PropValueToPixel(*c, 2, label.y1);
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
  t->theRect.Left = static_cast<SmallInt>(x - CharWidth * length / 3);
  t->theRect.Top = static_cast<SmallInt>(y - CharHeight / 3);
  if (orientation == OrientationType::Inclined) {
    if (x != x2) {
      t->Angle = static_cast<SmallInt>(
          std::lround(std::atan(static_cast<double>(y2 - y) / (x - x2)) * 180 / 3.14159265359));
      x -= t->SizeNo / 2;
    }
    t->theRect.Left = static_cast<SmallInt>(x - BlankWidth / 2);
    t->theRect.Top = static_cast<SmallInt>(y);
  }
  t->theRect.Right = t->theRect.Bottom = 999;
}

}  // namespace

SmallInt PropertyCurveCode(PropertyPlotType kind, PlotItem item) {
  return static_cast<SmallInt>(-PlotModeCode(kind, item));
}

UnitSet CurrentPlotUnits() {
  UnitSet set = PlotUnitsDefined;
  if (UnitSettings.Units == SI) set |= SIPlot;
  if (UnitSettings.TUnits == CF) set |= CPlot;
  if (UnitSettings.Specific == Mass) set |= MassPlot;
  if (UnitSettings.PUnits == kP) set |= kPPlot;
  if (UnitSettings.PUnits == Pa) set |= PaPlot;
  if (UnitSettings.PUnits == MPa) set |= MPaPlot;
  return set;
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

void PropAxisLimits(int a) {
  PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (first == nullptr) return;
  Extended lo = std::numeric_limits<Extended>::max();
  Extended hi = std::numeric_limits<Extended>::lowest();
  const PlotInfoRec* last = first;
  for (const PlotInfoRec* c = first; c; c = c->next) {
    last = c;
    if (!c->XYData[a]) continue;
    for (int i = 0; i < c->NPts && i < static_cast<int>(c->XYData[a]->size()); ++i) {
      lo = std::min(lo, (*c->XYData[a])[i]);
      hi = std::max(hi, (*c->XYData[a])[i]);
    }
  }
  if (lo > hi) return;
  const bool log = last->LogLinear[a] == 1;
  const RoundedAxis axis = RoundAxisLimits(lo, hi, log);
  SmallInt style = 0, digits = 0;
  Extended min = lo, max = hi;
  if (axis.Usable) {
    min = axis.Min;
    max = axis.Max;
    if (!log && std::abs(axis.StepExponent) < 5) {
      style = 1;
      digits = static_cast<SmallInt>(axis.Digits);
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
    c->Interval[a] = (max - min) / ticks;
    c->Style[a] = static_cast<std::uint8_t>(style);
    c->PlotDigits[a] = digits;
  }
}

std::int32_t BuildPropertyPlot(PropertyObject& object, const PropertyPlotChoice& choice) {
  const PropertyPlotType kind = choice.kind;
  // The psychrometric chart has a sequence of its own, not built yet.
  if (kind == PropertyPlotType::Psy) return 0;
  CurveChain curves(kind);
  LineRequest line{object, kind, {}, {}, 0};
  LineValues info{};
  LineValues scratch{};
  for (int r = 0; r < 6; ++r) info[r] = choice.firstFamily[r].value_or(0);

  const bool idealGas = IsIdealGas(choice);
  std::vector<LineLabel> labels;
  const bool temperatureFirst = kind == PropertyPlotType::PV || kind == PropertyPlotType::PH;
  const int firstUnitCode = !temperatureFirst                                      ? 2
                            : kind == PropertyPlotType::PH && choice.typeCode == 3 ? 13
                                                                                   : 1;
  std::int32_t n = 0;
  if (kind != PropertyPlotType::PH || !idealGas) line.Ask(PlotItem::BasicValues, n, scratch);
  if (!idealGas) {
    const bool pressureAxis = kind == PropertyPlotType::PV || kind == PropertyPlotType::PH;
    LineValues& satValues = pressureAxis ? scratch : info;
    const std::uint8_t spline =
        kind == PropertyPlotType::PH || kind == PropertyPlotType::HS ? 1 : 0;
    line.Ask(PlotItem::SaturatedLiquid, n, satValues);
    curves.Add(PlotItem::SaturatedLiquid, -999, 3, 0, spline, line.x, line.y, line.count);
    line.Ask(PlotItem::SaturatedVapour, n, satValues);
    curves.Add(PlotItem::SaturatedVapour, -999, 3, 0, 0, line.x, line.y, line.count);
  }

  for (int r = 1; r <= 6; ++r) {
    if (!choice.firstFamily[r - 1]) continue;
    n = r;
    line.Ask(PlotItem::FirstFamilyLine, n, info);
    const bool keep = kind == PropertyPlotType::PV   ? line.count > 4
                      : kind == PropertyPlotType::PH ? ErrorState <= 0
                      : kind == PropertyPlotType::HS ? ErrorState <= 0
                                                     : true;
    if (!keep || line.count < 1) continue;
    curves.Add(PlotItem::FirstFamilyLine, info[r - 1], 1, 0, 0, line.x, line.y, line.count);
    if (auto label = FirstFamilyAnchor(kind, idealGas, r, line.x, line.y)) {
      label->unitCode = firstUnitCode;
      label->value = info[r - 1];
      labels.push_back(*label);
    }
  }

  auto qualityLines = [&] {
    if (!choice.qualityLines) return;
    LineValues infoQ{};
    const auto values = QualityValues(kind);
    for (int q = 1; q <= 4; ++q) {
      infoQ[q - 1] = values[q - 1];
      n = q;
      line.Ask(PlotItem::QualityLine, n, infoQ);
      if (line.count < 1) continue;
      curves.Add(PlotItem::QualityLine, values[q - 1], 1, 14, 0, line.x, line.y, line.count);
      if (auto label = AtPoint(line.x, line.y, line.count - 1, std::nullopt)) {
        label->unitCode = 7;
        label->colorNo = 14;
        label->value = values[q - 1];
        labels.push_back(*label);
      }
    }
  };
  auto secondFamily = [&] {
    if (kind == PropertyPlotType::HS || !choice.secondFamilyShown) return;
    LineValues infoS{};
    const auto secondCount = std::count_if(choice.secondFamily.begin(), choice.secondFamily.end(),
                                           [](const auto& v) { return v.has_value(); });
    long read = 0;
    for (int s = 1; s <= 6; ++s) {
      if (!choice.secondFamily[s - 1]) continue;
      ++read;
      Extended v = *choice.secondFamily[s - 1];
      if (kind == PropertyPlotType::TS || kind == PropertyPlotType::TV ||
          kind == PropertyPlotType::TH)
        v = RoundIsolineValue(2, v);
      infoS[s - 1] = v;
      n = s;
      line.Ask(PlotItem::SecondFamilyLine, n, infoS);
      if (kind == PropertyPlotType::PV && (ErrorState != 0 || line.count <= 4)) continue;
      if (kind == PropertyPlotType::PH && line.count < 3) continue;
      if (line.count < 1) continue;
      curves.Add(PlotItem::SecondFamilyLine, v, 4, 12, 0, line.x, line.y, line.count);
      if (auto label = SecondFamilyAnchor(kind, idealGas, s, line.x, line.y)) {
        const bool last = read == secondCount;
        label->unitCode = !last || choice.typeCode == MoistAirType ? 7
                          : kind == PropertyPlotType::TS           ? -6
                                                                   : 5;
        label->colorNo = 12;
        label->value = v;
        labels.push_back(*label);
      }
    }
  };
  if (kind == PropertyPlotType::TS) {
    secondFamily();
    qualityLines();
  } else {
    qualityLines();
    secondFamily();
  }
  ErrorState = 0;
  if (curves.Empty()) return 0;

  MultiplePlotRec& plot = *CreateMPRPtr();
  const auto number = static_cast<std::int32_t>(PlotList.size());
  plot.PlotWInfo.FirstPlotInfo = curves.Release();
  plot.PlotWInfo.AutoAxisScaling = {};
  plot.PlotWInfo.SubstanceNo = static_cast<SmallInt>(choice.substanceNo);
  plot.PlotWInfo.UnitSettings = CurrentPlotUnits();
  plot.PlotWInfo.PlotWindowBackgroundColor = 0;
  plot.UserCaption = PropertyPlotCaption(kind, choice.substanceName).substr(0, 80);
  ShowPlot(number);

  PropAxisLimits(1);
  PropAxisLimits(2);
  AddPropAxisTitles();
  for (const LineLabel& label : labels) AddLineLabel(label, false);
  AddPropPlotTitle(choice.substanceName);
  PlotInfoRec* second = WorkingPlot.PlotWInfo.FirstPlotInfo->next;
  if (second) second->Style[2] = NoShow;
  SetCaption(WorkingPlot.UserCaption);
  MPRFreshen(number);
  return number;
}

std::int32_t BuildPropertyPlot(const PropertyPlotChoice& choice) {
  PropertyObjectPtr object = AllocatePropertyObject(choice.substanceNo);
  if (!object) return 0;
  return BuildPropertyPlot(*object, choice);
}

}  // namespace zol
