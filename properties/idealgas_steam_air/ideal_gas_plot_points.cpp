// The property-plot points of an ideal gas.  Every point is a state of the
// gas's own operations called as the evaluator calls them, in the user's
// units; a point whose state fails is left out and the line goes on.
#include <cmath>

#include "core/error_state.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/ideal_gas_fluid.h"
#include "properties/plot_point_tools.h"

namespace zol {

namespace {

// Points of every ideal-gas line.
constexpr int LinePoints = 48;

// Keeps multiples of 1/scale: with scale 10, 6.8437 becomes nearbyint(68.437) / 10 = 6.8. Exact
// halves follow the current rounding mode, by default to even.
Extended RoundAt(Extended value, Extended scale) { return std::nearbyint(scale * value) / scale; }

// The pressure span of isotherms and isentropes, in the user's unit.
struct PressureSpan {
  Extended low, high;
};

// English units are tested first, so there the span is 1 to 100 whatever PUnits holds. The default
// branch takes every pressure unit without a case of its own.
PressureSpan UserPressureSpan() {
  if (UnitSettings.Units == Eng) return {1, 100};
  switch (UnitSettings.PUnits) {
    case baratm: return {0.1L, 10};
    case Pa: return {10, 1E6L};
    case MPa: return {0.01L, 1};
    default: return {10, 1000};
  }
}

// Calls of the gas's own state operations.
class GasCalls {
 public:
  explicit GasCalls(IdealGasFluid& gas) : gas_(gas) {}

  // The operations read their input count and indicators from the object, so both are set before
  // each call and stay changed afterwards. The values must be in the same order as the codes. A
  // call through a pointer to a virtual method reaches the override of the actual gas type.
  Extended Call(Extended (IdealGasFluid::*op)(const PropertyInputs&), std::int32_t code1,
                Extended value1, std::int32_t code2, Extended value2) {
    gas_.NInputs = 2;
    gas_.Indicator = {code1, code2, 0};
    return (gas_.*op)(PropertyInputs{value1, value2, 0});
  }
  // One input is enough, as enthalpy does not vary with pressure.
  Extended EnthalpyOfT(Extended T) {
    gas_.NInputs = 1;
    gas_.Indicator = {IndicatorT, 0, 0};
    return gas_.Enthalpy(PropertyInputs{T, 0, 0});
  }

 private:
  IdealGasFluid& gas_;
};

// One point of a line: false when the user stopped the line.  The point is
// added when its state was fixed without an error.
template <class Coordinates>
bool LinePoint(CurvePoints& curve, Coordinates coordinates) {
  if (PlotInterrupted()) return false;
  ErrorHelpContext = 0;
  Extended x = 0, y = 0;
  const bool kept = coordinates(x, y);
  // A cancel during the state calculation ends the line; after any other error the point is only
  // skipped and true is returned.
  if (ErrorState == ErrUserCancelled) return false;
  if (kept && ErrorState == 0) curve.Add(x, y);
  return true;
}

}  // namespace

// Depending on the decoded item, a call either lists the constant values of a family of lines
// (count and values) or traces one of them (x, y and pointCount). For a trace, count comes in as
// the 1-based position of the wanted line in values.
void IdealGasFluid::PlotPoints(std::int32_t code, std::int32_t& count,
                               std::array<Extended, 10>& values, std::int32_t& pointCount,
                               std::vector<Extended>& x, std::vector<Extended>& y) {
  // While quiet the operations compute nothing, so no point would get a value.
  Quiet = false;
  const PropertyPlotMode mode = DecodePlotMode(code);
  if (!OnTheFivePlots(mode)) return;
  const bool conversion = PropUnitConversion;
  // Forced on because the points are states in the user's units. The old setting is put back after
  // the switch, so a case has to leave by break, not by return.
  PropUnitConversion = true;
  GasCalls calls(*this);
  const Extended Tlo = SIToUser(1, TPlotMin), Thi = SIToUser(1, TPlotMax);
  const Extended line = count >= 1 && count <= 10 ? values[count - 1] : 0;
  const PressureSpan span = UserPressureSpan();
  // Dividing by 47 puts both ends on the line: k = 0 gives Tlo and k = 47 gives Thi.
  auto temperatureUp = [&](int k) { return Tlo + k * (Thi - Tlo) / (LinePoints - 1); };
  auto temperatureDown = [&](int k) { return Thi + k * (Tlo - Thi) / (LinePoints - 1); };
  auto pressure = [&](int k, bool logarithmic) {
    const Extended f = Extended(k) / (LinePoints - 1);
    return logarithmic ? LogStep(span.low, span.high, f) : span.low + f * (span.high - span.low);
  };
  auto inPlotRange = [&](Extended T) {
    const Extended kelvin = UserToSI(1, T);
    return kelvin >= TPlotMin && kelvin <= TPlotMax;
  };
  auto line48 = [&](auto point) {
    CurvePoints curve(x, y);
    for (int k = 0; k < LinePoints; ++k) {
      if (!LinePoint(curve, [&](Extended& px, Extended& py) { return point(k, px, py); })) break;
    }
    // Counts the points kept, which may be fewer than 48 after failed states or a stop by the
    // user.
    pointCount = curve.Count();
  };

  using enum PropertyPlotType;
  const PropertyPlotType type = mode.type;
  switch (mode.item) {
    case PlotItem::BasicValues:
      count = 4;
      values[0] = MolarMassValue;
      values[1] = values[2] = values[3] = 0;
      break;
    case PlotItem::FirstFamilyValues:
      // Plots with a pressure axis get six isotherms, evenly spaced with both plot limits
      // included; the others get four isobars.
      count = mode.PressureAxis() ? 6 : 4;
      if (mode.PressureAxis()) {
        for (int k = 0; k < 6; ++k) values[k] = Tlo + k * (Thi - Tlo) / 5;
      } else {
        const Extended kPa[] = {100, 200, 500, 1000};
        for (int i = 0; i < 4; ++i) values[i] = SIToUser(2, kPa[i]);
      }
      x.clear();
      y.clear();
      break;
    case PlotItem::SaturatedLiquid:
    case PlotItem::SaturatedVapour:
      // A gas has no saturation lines.
      pointCount = 0;
      x.clear();
      y.clear();
      break;
    case PlotItem::FirstFamilyLine:
      if (mode.PressureAxis()) {
        line48([&](int k, Extended& px, Extended& py) {
          py = pressure(k, type == PV);
          // On P-h the enthalpy is the same at every pressure, so the isotherm comes out as a
          // vertical line.
          px = type == PV ? calls.Call(&IdealGasFluid::Volume, IndicatorT, line, IndicatorP, py)
                          : calls.EnthalpyOfT(line);
          return true;
        });
        break;
      }
      line48([&](int k, Extended& px, Extended& py) {
        const Extended T = temperatureUp(k);
        px = type == TV ? calls.Call(&IdealGasFluid::Volume, IndicatorT, T, IndicatorP, line)
                        : calls.Call(&IdealGasFluid::Entropy, IndicatorT, T, IndicatorP, line);
        // Leaves before the enthalpy call, which would otherwise run with an error pending.
        if (ErrorState != 0) return false;
        py = type == HS ? calls.EnthalpyOfT(T) : T;
        return true;
      });
      break;
    case PlotItem::SecondFamilyValues:
      count = 6;
      if (type == TS) {
        // The extremes are the coldest state at 1000 kPa, with the smallest volume, and the
        // hottest at 10 kPa, with the largest; the other four lie between them.
        values[0] =
            calls.Call(&IdealGasFluid::Volume, IndicatorT, Tlo, IndicatorP, SIToUser(2, 1000));
        values[5] =
            calls.Call(&IdealGasFluid::Volume, IndicatorT, Thi, IndicatorP, SIToUser(2, 10));
        for (int i = 1; i < 5; ++i) values[i] = LogStep(values[0], values[5], i / 5.0L);
      } else if (type == TV) {
        const Extended a =
            calls.Call(&IdealGasFluid::Entropy, IndicatorT, Tlo, IndicatorV, SIToUser(6, 1000));
        const Extended b =
            calls.Call(&IdealGasFluid::Entropy, IndicatorT, Thi, IndicatorV, SIToUser(6, 0.001L));
        // Starts a twelfth of the way in, so the lines stay off the corner states. With a = 5 and
        // b = 7.4, first is 5.2, the step 2.2 / 6 rounds to 0.4, and the values run from 5.2 to
        // 7.2. If b is below a, the step is negative and the values descend.
        const Extended first = RoundAt(a + (b - a) / 12, 10);
        Extended step = RoundAt((b - first) / 6, 10);
        // A sixth of a difference below 0.3 rounds to 0 at one decimal, which would make all six
        // values equal.
        if (step == 0) step = RoundAt(b - first, 100);
        for (int k = 0; k < 6; ++k) values[k] = first + k * step;
      } else {  // P-v, P-h
        auto entropy = [&](Extended T, Extended kPa) {
          return calls.Call(&IdealGasFluid::Entropy, IndicatorT, T, IndicatorP, SIToUser(2, kPa));
        };
        const Extended a = entropy(Tlo, 500);
        Extended b = entropy(Thi, 1000);
        // Entropy rises as pressure falls, so the lower pressure lifts the hot end when 1000 kPa
        // leaves it below the cold one.
        if (b < a) b = entropy(Thi, 100);
        // With a = 6 and b = 7.2, first is 6.3 and the step 0.2, giving 6.3 to 7.3; the last line
        // lies a little beyond b.
        const Extended first = RoundAt(a + 1.5L * (b - a) / 6, 10);
        Extended step = RoundAt((b - a) / 6, 10);
        if (step == 0) step = b - a;
        for (int k = 0; k < 6; ++k) values[k] = first + k * step;
      }
      break;
    case PlotItem::SecondFamilyLine:
      if (type == TS || type == TV) {  // isochores of T-s, isentropes of T-v
        line48([&](int k, Extended& px, Extended& py) {
          py = temperatureDown(k);
          px = type == TS ? calls.Call(&IdealGasFluid::Entropy, IndicatorV, line, IndicatorT, py)
                          : calls.Call(&IdealGasFluid::Volume, IndicatorS, line, IndicatorT, py);
          return true;
        });
        break;
      }
      line48([&](int k, Extended& px, Extended& py) {
        py = pressure(k, type == PH);
        px = type == PV ? calls.Call(&IdealGasFluid::Volume, IndicatorS, line, IndicatorP, py)
                        : calls.Call(&IdealGasFluid::Enthalpy, IndicatorS, line, IndicatorP, py);
        if (ErrorState != 0) return false;
        // Pressure is the running variable here, so the temperature may leave the plot's range. It
        // is worked out only to drop such points.
        const Extended T =
            calls.Call(&IdealGasFluid::Temperature, IndicatorS, line, IndicatorP, py);
        return ErrorState == 0 && inPlotRange(T);
      });
      break;
    default: break;  // no lines of constant quality
  }
  PropUnitConversion = conversion;
}

}  // namespace zol
