// The points of the psychrometric chart of moist air: the chart's default
// lines, the saturation line and lines of constant relative humidity, wet
// bulb and specific volume, each from the object's own operations in the
// user's units.
#include "core/error_state.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/moist_air_correlations.h"
#include "properties/idealgas_steam_air/moist_air_fluid.h"
#include "properties/plot_point_tools.h"

namespace zol {

namespace {

constexpr int SaturationPoints = 19;
// Relative humidities 1, 0.9, ..., 0 of the wet-bulb and volume lines.
constexpr int HumiditySteps = 11;
// A wet-bulb line ends this far (user's temperature unit) past the chart.
constexpr Extended WetBulbOvershoot = 10;
// The chart's default pressure, kPa.
constexpr Extended ChartPressure = 101.3L;

class ChartCalls {
 public:
  explicit ChartCalls(MoistAirFluid& air) : air_(air) {}
  Extended Call(Extended (MoistAirFluid::*op)(const PropertyInputs&),
                std::array<std::int32_t, 3> codes, PropertyInputs in) {
    air_.NInputs = 3;
    air_.Indicator = codes;
    return (air_.*op)(in);
  }

 private:
  MoistAirFluid& air_;
};

void ChartDefaults(MoistAirFluid& air, std::array<Extended, 10>& values) {
  const bool english = UnitSettings.Units == Eng;
  air.TPlotMin = english ? 272.0L : 273.15L;
  air.TPlotMax = english ? 310.93L : 313.15L;
  air.NInputs = 3;
  air.Indicator = {IndicatorT, IndicatorR, IndicatorP};
  for (int i = 0; i < 6; ++i) {
    // 10 to 35 C, or 40 to 90 F.
    values[i] = english ? KelvinToUser((40 + 10 * i + RankineAtZeroFahrenheit) / RankinePerKelvin)
                        : KelvinToUser(KelvinAtZeroCelsius + 10 + 5 * i);
  }
  values[6] = KelvinToUser(KelvinAtZeroCelsius + 100);
  values[7] = KelvinToUser(air.TPlotMin);
  values[8] = KelvinToUser(air.TPlotMax);
  values[9] = KPaToUser(ChartPressure);
}

}  // namespace

void MoistAirFluid::PlotPoints(std::int32_t code, std::int32_t& count,
                               std::array<Extended, 10>& values, std::int32_t& pointCount,
                               std::vector<Extended>& x, std::vector<Extended>& y) {
  Quiet = false;
  const bool conversion = PropUnitConversion;
  PropUnitConversion = true;
  ChartCalls calls(*this);
  const Extended P = values[9];
  const Extended line = count >= 1 && count <= 10 ? values[count - 1] : 0;
  const PropertyPlotMode mode = DecodePlotMode(code);
  // The chart's lines: saturation (item 1), a relative humidity of values[1]
  // (item 2), wet-bulb temperatures (the first family) and specific volumes
  // (the second family).
  const PlotItem item = mode.type == PropertyPlotType::Psy || mode.item == PlotItem::BasicValues
                            ? mode.item
                            : PlotItem::None;
  switch (item) {
    case PlotItem::BasicValues:
      // The chart's top temperature must not boil at its pressure.
      count = WaterSatPressure(UserToKelvin(values[8])) > UserToKPa(values[9]) ? -1 : 2;
      break;
    case PlotItem::FirstFamilyValues:
      count = 6;
      ChartDefaults(*this, values);
      break;
    case PlotItem::SaturatedLiquid:
    case PlotItem::SaturatedVapour: {
      ErrorState = 0;
      TPlotMin = UserToKelvin(values[7]);
      TPlotMax = UserToKelvin(values[8]);
      const Extended R = item == PlotItem::SaturatedLiquid ? 1 : values[0];
      CurvePoints curve(x, y);
      for (int i = 0; i < SaturationPoints; ++i) {
        if (PlotInterrupted()) break;
        const Extended T =
            KelvinToUser(TPlotMin + i * (TPlotMax - TPlotMin) / (SaturationPoints - 1));
        const Extended w =
            calls.Call(&MoistAirFluid::HumRat, {IndicatorT, IndicatorP, IndicatorR}, {T, P, R});
        if (ErrorState != 0) break;
        curve.Add(T, w);
      }
      pointCount = curve.Count();
      break;
    }
    case PlotItem::FirstFamilyLine:
    case PlotItem::SecondFamilyLine: {
      const bool wetBulb = item == PlotItem::FirstFamilyLine;
      ErrorState = 0;
      CurvePoints curve(x, y);
      if (wetBulb) {
        const Extended w =
            calls.Call(&MoistAirFluid::HumRat, {IndicatorR, IndicatorT, IndicatorP}, {1, line, P});
        if (ErrorState == 0) curve.Add(line, w);
      }
      const std::int32_t along = wetBulb ? IndicatorB : IndicatorV;
      for (int i = 0; i < HumiditySteps && ErrorState == 0; ++i) {
        if (PlotInterrupted()) break;
        const Extended R = (HumiditySteps - 1 - i) / 10.0L;
        const Extended T =
            calls.Call(&MoistAirFluid::Temperature, {IndicatorR, along, IndicatorP}, {R, line, P});
        if (ErrorState != 0) break;
        const Extended w =
            calls.Call(&MoistAirFluid::HumRat, {IndicatorR, along, IndicatorP}, {R, line, P});
        if (ErrorState != 0) break;
        curve.Add(T, w);
        if (wetBulb && T > values[8] + WetBulbOvershoot) break;
      }
      pointCount = curve.Count();
      break;
    }
    default: break;
  }
  PropUnitConversion = conversion;
}

}  // namespace zol
