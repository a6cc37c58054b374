// The psychrometric chart of moist air: the saturation line, lines of
// constant specific volume, wet-bulb temperature and relative humidity, with
// the temperature across (or upward in Mollier format), the total pressure
// written in a corner and a value label on each line.
#include <algorithm>
#include <vector>

#include "core/error_state.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "plot/plot_list.h"
#include "windows/plot/property_plot_curves.h"
#include "windows/plot/property_plot_units.h"

namespace zol {

namespace {

// The relative humidities of the chart's humidity lines.
constexpr Extended HumidityLines[] = {0.2L, 0.4L, 0.6L, 0.8L};
// A humidity line's label sits this much above its line.
constexpr Extended HumidityLabelRise = 0.0005L;
// A wet-bulb label sits this far along the humidity ratio from its line.
constexpr Extended WetBulbLabelRise = 0.001L;

// The object gives each line as temperatures and humidity ratios; the plot
// takes them in its own order.
struct ChartLines {
  LineRequest& line;
  CurveChain& curves;
  bool mollier;
  // The points of the line last asked, in the plot's order.
  std::vector<Extended> x, y;

  // The line of the item as a curve; false when it gave no points.
  bool Add(PlotItem item, Extended constValue, SmallInt lineNo, SmallInt colorNo,
           std::uint8_t doSpline) {
    const std::int32_t count =
        std::min<std::int32_t>(line.count, static_cast<std::int32_t>(line.x.size()));
    if (count < 1 || line.y.size() < static_cast<std::size_t>(count)) return false;
    x = mollier ? line.y : line.x;
    y = mollier ? line.x : line.y;
    curves.Add(item, constValue, lineNo, colorNo, doSpline, x, y, count);
    return true;
  }
};

// Point k (from 1) in the plot's order with its temperature moved by shift.
std::optional<LineLabel> ShiftedAt(const ChartLines& chart, long k, long k2, Extended shift) {
  auto label = AtPoint(chart.x, chart.y, k, k2);
  if (label) (chart.mollier ? label->y1 : label->x1) += shift;
  return label;
}

void AddPressureText(Extended pressure, bool mollier) {
  std::string text = "Pressure = " + FormatDecForm(DecForm{FixedDecimal, 1}, pressure);
  text += SUnits(2) + "       ";
  PlotTextRec* t = NewText(0, text, OrientationType::Horizontal, 0, 1, 11, 1, 0, false);
  if (t == nullptr) return;
  const TRect r = WorkingPlot.PlotRect();
  t->Opaque = false;
  if (mollier) {
    t->theRect.Top = static_cast<SmallInt>(r.Bottom - 25);
    t->theRect.Left = static_cast<SmallInt>(r.Right + r.Top - 185);
  } else {
    t->theRect.Top = static_cast<SmallInt>(r.Top + 10);
    t->theRect.Left = static_cast<SmallInt>(r.Left + 10);
  }
  t->theRect.Right = t->theRect.Bottom = 999;
}

}  // namespace

std::int32_t BuildPsychrometricChart(PropertyObject& object, const PropertyPlotChoice& choice) {
  const bool si = UnitSettings.Units == SI;
  const bool mollier = choice.mollier;
  CurveChain curves(PropertyPlotType::Psy);
  LineRequest line{object, PropertyPlotType::Psy, {}, {}, 0};
  ChartLines chart{line, curves, mollier, {}, {}};
  LineValues info{};
  for (int r = 0; r < 6; ++r) info[r] = choice.firstFamily[r].value_or(0);
  info[7] = choice.lowTemperature;
  info[8] = choice.highTemperature;
  info[9] = choice.pressure;

  std::int32_t n = 0;
  if (!line.Ask(PlotItem::SaturatedLiquid, n, info)) return 0;
  chart.Add(PlotItem::SaturatedLiquid, info[9], 3, 0, 1);

  // Lines of constant specific volume; the middle one's label carries the
  // unit.
  std::vector<LineLabel> volumeLabels;
  const auto ns = std::count_if(choice.secondFamily.begin(), choice.secondFamily.end(),
                                [](const auto& v) { return v.has_value(); });
  const Extended volumeShift = si ? 0.5L : 1.0L;
  long j = 0;
  for (int s = 1; s <= 6; ++s) {
    if (!choice.secondFamily[s - 1]) continue;
    ++j;
    Extended v = *choice.secondFamily[s - 1];
    if (UnitSettings.Specific == Mass) v = RoundIsolineValue(si ? 3 : 2, v);
    LineValues scratch = info;
    scratch[s - 1] = v;
    n = s;
    if (!line.Ask(PlotItem::SecondFamilyLine, n, scratch)) return 0;
    if (ErrorState > 0 || !chart.Add(PlotItem::SecondFamilyLine, v, 1, 3, 1)) continue;
    // The volume labels sit to the warm side of the line's dry end (Mollier)
    // or of its second point.
    const long anchor = mollier ? static_cast<long>(chart.x.size()) : 2;
    if (auto label = ShiftedAt(chart, anchor, 5, volumeShift)) {
      label->unitCode = j == (ns + 1) / 2 ? -6 : 7;
      label->colorNo = 3;
      label->value = v;
      volumeLabels.push_back(*label);
    }
  }

  // Wet-bulb lines, labelled beside their saturated end.
  std::vector<LineLabel> wetBulbLabels;
  const Extended offset = si ? 1.5L : 2.5L;
  for (int r = 1; r <= 6; ++r) {
    if (!choice.firstFamily[r - 1]) continue;
    n = r;
    if (!line.Ask(PlotItem::FirstFamilyLine, n, info)) return 0;
    if (!chart.Add(PlotItem::FirstFamilyLine, info[r - 1], 1, 12, 0)) continue;
    LineLabel label;
    label.unitCode = 1;
    label.colorNo = 12;
    label.value = info[r - 1];
    label.x1 = mollier ? chart.x[0] + WetBulbLabelRise : chart.x[0] - offset;
    label.y1 = mollier ? chart.y[0] - offset : chart.y[0] + WetBulbLabelRise;
    wetBulbLabels.push_back(label);
  }

  // Lines of constant relative humidity that start below the top
  // temperature.
  std::vector<LineLabel> humidityLabels;
  if (choice.qualityLines) {
    const Extended kept = info[0];
    for (const Extended humidity : HumidityLines) {
      info[0] = humidity;
      n = 0;
      if (!line.Ask(PlotItem::SaturatedVapour, n, info)) return 0;
      if (line.x.empty() || line.x[0] >= info[8]) continue;
      if (!chart.Add(PlotItem::SaturatedVapour, humidity, 1, 0, 0)) continue;
      const std::size_t last = chart.x.size();
      if (last < 2) continue;
      LineLabel label;
      label.unitCode = 7;
      label.value = humidity;
      label.x1 = (3 * chart.x[last - 2] + chart.x[last - 1]) / 4;
      label.y1 = (3 * chart.y[last - 2] + chart.y[last - 1]) / 4 + HumidityLabelRise;
      humidityLabels.push_back(label);
    }
    info[0] = kept;
  }
  EndPropertyPlotBuild();
  if (curves.Empty()) return 0;

  const std::int32_t number = OpenPropertyPlot(curves, choice);
  PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  const int temperatureAxis = mollier ? 2 : 1;
  PropAxisLimits(1, true, temperatureAxis);
  PropAxisLimits(2, true, temperatureAxis);
  // The Y title stands clear of the Y numbers, which the limits decide.
  AddPropAxisTitles(mollier);
  AddPressureText(info[9], mollier);
  if (mollier) first->TableNo = -59;
  for (const LineLabel& label : wetBulbLabels)
    if (label.x1 >= first->MinV[1] && label.x1 <= first->MaxV[1]) AddLineLabel(label, true);
  for (const LineLabel& label : humidityLabels) AddLineLabel(label, true);
  for (const LineLabel& label : volumeLabels) AddLineLabel(label, true);
  AddPropPlotTitle(choice.substanceName);
  FinishPropertyPlot(number);
  return number;
}

}  // namespace zol
