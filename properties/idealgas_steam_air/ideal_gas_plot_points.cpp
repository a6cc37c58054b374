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

Extended RoundAt(Extended value, Extended scale) { return std::nearbyint(scale * value) / scale; }

// The pressure span of isotherms and isentropes, in the user's unit.
struct PressureSpan {
  Extended low, high;
};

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

  Extended Call(Extended (IdealGasFluid::*op)(const PropertyInputs&), std::int32_t code1,
                Extended value1, std::int32_t code2, Extended value2) {
    gas_.NInputs = 2;
    gas_.Indicator = {code1, code2, 0};
    return (gas_.*op)(PropertyInputs{value1, value2, 0});
  }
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
  if (ErrorState == ErrUserCancelled) return false;
  if (kept && ErrorState == 0) curve.Add(x, y);
  return true;
}

}  // namespace

void IdealGasFluid::PlotPoints(std::int32_t mode, std::int32_t& count,
                               std::array<Extended, 10>& values, std::int32_t& pointCount,
                               std::vector<Extended>& x, std::vector<Extended>& y) {
  Quiet = false;
  const bool conversion = PropUnitConversion;
  PropUnitConversion = true;
  GasCalls calls(*this);
  const Extended Tlo = SIToUser(1, TPlotMin), Thi = SIToUser(1, TPlotMax);
  const Extended line = count >= 1 && count <= 10 ? values[count - 1] : 0;
  const PressureSpan span = UserPressureSpan();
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
    pointCount = curve.Count();
  };

  switch (mode) {
    case 1:
      count = 4;
      values[0] = MolarMassValue;
      values[1] = values[2] = values[3] = 0;
      break;
    case 10:
    case 20:
    case 60: {
      count = 4;
      const Extended kPa[] = {100, 200, 500, 1000};
      for (int i = 0; i < 4; ++i) values[i] = SIToUser(2, kPa[i]);
      x.clear();
      y.clear();
      break;
    }
    case 11:
    case 12:
    case 21:
    case 22:
    case 31:
    case 32:
    case 41:
    case 42:
    case 61:
    case 62:
      pointCount = 0;
      x.clear();
      y.clear();
      break;
    case 13:
    case 23:
    case 63:
      line48([&](int k, Extended& px, Extended& py) {
        const Extended T = temperatureUp(k);
        px = mode == 23 ? calls.Call(&IdealGasFluid::Volume, IndicatorT, T, IndicatorP, line)
                        : calls.Call(&IdealGasFluid::Entropy, IndicatorT, T, IndicatorP, line);
        if (ErrorState != 0) return false;
        py = mode == 63 ? calls.EnthalpyOfT(T) : T;
        return true;
      });
      break;
    case 15: {
      count = 6;
      values[0] =
          calls.Call(&IdealGasFluid::Volume, IndicatorT, Tlo, IndicatorP, SIToUser(2, 1000));
      values[5] = calls.Call(&IdealGasFluid::Volume, IndicatorT, Thi, IndicatorP, SIToUser(2, 10));
      for (int i = 1; i < 5; ++i) values[i] = LogStep(values[0], values[5], i / 5.0L);
      break;
    }
    case 16:
      line48([&](int k, Extended& px, Extended& py) {
        py = temperatureDown(k);
        px = calls.Call(&IdealGasFluid::Entropy, IndicatorV, line, IndicatorT, py);
        return true;
      });
      break;
    case 25: {
      count = 6;
      const Extended a =
          calls.Call(&IdealGasFluid::Entropy, IndicatorT, Tlo, IndicatorV, SIToUser(6, 1000));
      const Extended b =
          calls.Call(&IdealGasFluid::Entropy, IndicatorT, Thi, IndicatorV, SIToUser(6, 0.001L));
      const Extended first = RoundAt(a + (b - a) / 12, 10);
      Extended step = RoundAt((b - first) / 6, 10);
      if (step == 0) step = RoundAt(b - first, 100);
      for (int k = 0; k < 6; ++k) values[k] = first + k * step;
      break;
    }
    case 26:
      line48([&](int k, Extended& px, Extended& py) {
        py = temperatureDown(k);
        px = calls.Call(&IdealGasFluid::Volume, IndicatorS, line, IndicatorT, py);
        return true;
      });
      break;
    case 30:
    case 40:
      count = 6;
      for (int k = 0; k < 6; ++k) values[k] = Tlo + k * (Thi - Tlo) / 5;
      x.clear();
      y.clear();
      break;
    case 33:
    case 43:
      line48([&](int k, Extended& px, Extended& py) {
        py = pressure(k, mode == 33);
        px = mode == 33 ? calls.Call(&IdealGasFluid::Volume, IndicatorT, line, IndicatorP, py)
                        : calls.EnthalpyOfT(line);
        return true;
      });
      break;
    case 35:
    case 45: {
      count = 6;
      auto entropy = [&](Extended T, Extended kPa) {
        return calls.Call(&IdealGasFluid::Entropy, IndicatorT, T, IndicatorP, SIToUser(2, kPa));
      };
      const Extended a = entropy(Tlo, 500);
      Extended b = entropy(Thi, 1000);
      if (b < a) b = entropy(Thi, 100);
      const Extended first = RoundAt(a + 1.5L * (b - a) / 6, 10);
      Extended step = RoundAt((b - a) / 6, 10);
      if (step == 0) step = b - a;
      for (int k = 0; k < 6; ++k) values[k] = first + k * step;
      break;
    }
    case 36:
    case 46:
      line48([&](int k, Extended& px, Extended& py) {
        py = pressure(k, mode == 46);
        px = mode == 36 ? calls.Call(&IdealGasFluid::Volume, IndicatorS, line, IndicatorP, py)
                        : calls.Call(&IdealGasFluid::Enthalpy, IndicatorS, line, IndicatorP, py);
        if (ErrorState != 0) return false;
        const Extended T =
            calls.Call(&IdealGasFluid::Temperature, IndicatorS, line, IndicatorP, py);
        return ErrorState == 0 && inPlotRange(T);
      });
      break;
    default: break;
  }
  PropUnitConversion = conversion;
}

}  // namespace zol
