#include "windows/plot/property_plot_build.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/error_state.h"
#include "core/settings.h"
#include "plot/axis_limits.h"
#include "plot/plot_list.h"
#include "properties/property_factory.h"
#include "windows/plot/property_plot_units.h"

namespace zol {

namespace {

// The screen font's average character width, by which text widths are
// estimated before the text is measured.
constexpr int CharWidth = 7;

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
    c->XYData[1] = PlotValues(x);
    c->XYData[2] = PlotValues(y);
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
    if (keep)
      curves.Add(PlotItem::FirstFamilyLine, info[r - 1], 1, 0, 0, line.x, line.y, line.count);
  }

  auto qualityLines = [&] {
    if (!choice.qualityLines) return;
    LineValues infoQ{};
    const auto values = QualityValues(kind);
    for (int q = 1; q <= 4; ++q) {
      infoQ[q - 1] = values[q - 1];
      n = q;
      line.Ask(PlotItem::QualityLine, n, infoQ);
      curves.Add(PlotItem::QualityLine, values[q - 1], 1, 14, 0, line.x, line.y, line.count);
    }
  };
  auto secondFamily = [&] {
    if (kind == PropertyPlotType::HS || !choice.secondFamilyShown) return;
    LineValues infoS{};
    for (int s = 1; s <= 6; ++s) {
      if (!choice.secondFamily[s - 1]) continue;
      Extended v = *choice.secondFamily[s - 1];
      if (kind == PropertyPlotType::TS || kind == PropertyPlotType::TV ||
          kind == PropertyPlotType::TH)
        v = RoundIsolineValue(2, v);
      infoS[s - 1] = v;
      n = s;
      line.Ask(PlotItem::SecondFamilyLine, n, infoS);
      if (kind == PropertyPlotType::PV && (ErrorState != 0 || line.count <= 4)) continue;
      if (kind == PropertyPlotType::PH && line.count < 3) continue;
      curves.Add(PlotItem::SecondFamilyLine, v, 4, 12, 0, line.x, line.y, line.count);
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
