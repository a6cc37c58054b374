// The property-plot points of steam on its NBS/NRC equation.  Every point is
// a state solved by StateFromPair; its coordinates come from the state cache
// in the user's units and basis.
#include <cmath>

#include "core/error_state.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_nbs_fluid.h"
#include "properties/idealgas_steam_air/steam_saturation.h"
#include "properties/idealgas_steam_air/steam_state.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"
#include "properties/plot_point_tools.h"

namespace zol {

namespace {

// Fixed values of the plots, SI.
constexpr Extended Ttr = 273.16L;    // K
constexpr Extended Tc = 647.134L;    // K
constexpr Extended Plo = 0.62L;      // kPa
constexpr Extended Pc = 22064;       // kPa
constexpr Extended vc = 0.0031059L;  // m^3/kg
// 946.313 K, the hot end of the isobars and isochores.
constexpr Extended Thi = Tc + 0.8L * (Tc - Ttr);
// 628.435 K, the hot end of the T-s and T-v quality lines, a little below the critical point.
constexpr Extended Tnc = Tc - 0.05L * (Tc - Ttr);
constexpr Extended HighPressure = 81500;        // kPa, isotherms and isentropes
constexpr Extended SupercriticalPhTop = 32416;  // kPa
constexpr Extended HsTopPressure = 19857.6L;    // kPa
constexpr Extended HsLowPressure = 1;           // kPa
// The dome's top point as the lines draw it.
constexpr Extended DomeEntropy = 4.4298L;  // kJ/kg-K
constexpr Extended DomeEnthalpy = 2100;    // kJ/kg
constexpr Extended PlotMolarMassValue = 18;

// An energy or entropy of the dome in the user's units and basis.
Extended DomeValue(std::int32_t kind, Extended si) {
  // The dome constants are per kilogram, so on a molar basis the converted value is also
  // multiplied by the molar mass.
  const Extended value = SIToUser(kind, si);
  return UnitSettings.Specific == Molar ? value * SteamMolarMass : value;
}

// Solves states one at a time and appends their coordinates to the curve. The curve may be null,
// as when values are asked for, but then only the Fix calls and Cache may be used. Once stopped, a
// plotter stays stopped and takes no further points.
class SteamPlotter {
 public:
  SteamPlotter(SteamNbsFluid& steam, PropertyPlotMode mode, CurvePoints* curve)
      : steam_(steam), axes_(AxesOf(mode.type)), curve_(curve) {}

  // Solves the state of two inputs in the user's units; true without error.
  bool Fix(std::int32_t code1, Extended value1, std::int32_t code2, Extended value2) {
    SteamStateRequest request;
    request.quiet = steam_.Quiet;
    request.isIce = steam_.IsIce;
    request.inputCount = 2;
    request.codes = {code1, code2};
    request.inputs = {value1, value2};
    // Three candidates suffice, since two inputs rule out at most two. The requested output itself
    // is not read; results are taken from the cache.
    request.output = OutputOtherThan(code1, code2, {IndicatorT, IndicatorP, IndicatorH});
    // Cleared first, so that a failure at an earlier point does not count against this one.
    ErrorState = 0;
    StateFromPair(request);
    return ErrorState == 0;
  }
  // Only the temperature is converted from kelvins; the second value must already be in the user's
  // units. FixP does the same with kPa.
  bool FixT(Extended K, std::int32_t code, Extended value) {
    return Fix(IndicatorT, SIToUser(1, K), code, value);
  }
  bool FixP(Extended kPa, std::int32_t code, Extended value) {
    return Fix(IndicatorP, SIToUser(2, kPa), code, value);
  }
  // Reads the state cache that each solve shares, so a value needed later must be copied out
  // before the next Fix.
  Extended Cache(std::int32_t code) const { return SteamStateCache[code]; }

  // One point of the line; false once the user stopped it.  A stored point
  // is written whatever the state did.
  template <class FixPoint>
  bool Point(bool stored, FixPoint fix) {
    if (stopped_ || PlotInterrupted()) {
      stopped_ = true;
      return false;
    }
    // The solve must come before the test of ErrorState, because Fix resets it and the
    // cancellation shows only afterwards.
    const bool kept = fix();
    if (ErrorState == ErrUserCancelled) {
      stopped_ = true;
      return false;
    }
    if (kept || stored) curve_->Add(Cache(axes_.x), Cache(axes_.y));
    return true;
  }
  // A point given directly.
  void Add(Extended x, Extended y) {
    if (!stopped_) curve_->Add(x, y);
  }
  bool Stopped() const { return stopped_; }

 private:
  SteamNbsFluid& steam_;
  PlotAxes axes_;
  CurvePoints* curve_;
  bool stopped_ = false;
};

// Even steps in temperature: k = 0 gives the triple point and k = steps the critical point, and 5
// of 10 gives 460.147 K.
Extended TriplePointStep(Extended k, Extended steps) { return Ttr + k / steps * (Tc - Ttr); }

void ValueMode(SteamPlotter& p, SteamNbsFluid& steam, PropertyPlotMode mode, std::int32_t& count,
               PlotValues& values) {
  using enum PropertyPlotType;
  // The tests on the item come first; the branches after them tell the second family's values
  // apart by plot type alone.
  if (mode.item == PlotItem::BasicValues) {
    count = 4;
    values[0] = PlotMolarMassValue;
    values[1] = SIToUser(1, Tc);
    values[2] = SIToUser(2, Pc);
    values[3] = SIToUser(6, vc);
  } else if (mode.Is(PlotItem::FirstFamilyValues, {TS, TV})) {
    count = 4;
    for (int i = 0; i < 4; ++i) {
      // On entry values[i] is a fraction of the way down from the critical to the triple point,
      // and on return a pressure. A fraction of 0.25 means 553.64 K; the factor 1000 turns MPa
      // into kPa.
      values[i] = SIToUser(2, 1000 * SteamVapourPressure(Tc - values[i] * (Tc - Ttr)));
    }
  } else if (mode.Is(PlotItem::FirstFamilyValues, {PV, PH})) {
    count = 4;
    for (int i = 0; i < 4; ++i) {
      // Here the fraction runs along the logarithm of the pressure, from Pc at 0 to Plo at 1, so
      // 0.5 gives about 117 kPa.
      const Extended P = std::exp(std::log(Pc) - values[i] * (std::log(Pc) - std::log(Plo)));
      values[i] = SIToUser(1, SteamSaturationTemperature(P));
    }
  } else if (mode.item == PlotItem::FirstFamilyValues) {  // h-s
    count = 4;
    for (int i = 0; i < 4; ++i)
      values[i] = SIToUser(2, LogStep(HsTopPressure, HsLowPressure, i / 3.0L));
  } else if (mode.type == TS) {  // the isochores
    count = 6;
    steam.Indicator[0] = IndicatorT;
    steam.Indicator[1] = IndicatorP;
    // The saturated liquid and vapour volumes at the triple point are the two ends between which
    // the isochores are spaced.
    p.FixT(Ttr, IndicatorX, 0);
    values[0] = p.Cache(IndicatorV);
    p.FixT(Ttr, IndicatorX, 1);
    // The loop below writes indices 0 to 4 only, so the last isochore keeps this saturated vapour
    // volume.
    values[5] = p.Cache(IndicatorV);
    // Each step starts from values[1] as it stands, the first replaced first.
    for (int k = 1; k <= 5; ++k) values[k - 1] = LogStep(values[0], values[5], k / 6.0L);
  } else if (mode.type != PH) {  // T-v and P-v isentropes
    count = 4;
    // Only the first and last entropies are set here. RoundIsentropes runs before FillIsentropes,
    // since its result is an argument of that call.
    values[0] = SIToUser(5, 5);
    values[3] = SIToUser(5, 6.5L);
    FillIsentropes(values, 4, RoundIsentropes(values, 4, IsentropeRounding::FirstAtOneDecimal));
  } else {
    count = 6;
    for (int k = 1; k <= 6; ++k) {
      // Takes the middle of each of six equal slices of log pressure, which avoids both ends: k =
      // 1 gives about 9213 kPa and k = 6 about 1.48 kPa.
      const Extended P = std::exp(std::log(Pc) + (k - 0.5L) / 6 * (std::log(Plo) - std::log(Pc)));
      p.FixP(P, IndicatorX, 1);
      values[k - 1] = p.Cache(IndicatorS);
    }
    FillIsentropes(values, 6, RoundIsentropes(values, 6, IsentropeRounding::FirstAtOneDecimal));
  }
}

void SaturationLine(SteamPlotter& p, PropertyPlotMode mode) {
  using enum PropertyPlotType;
  const bool liquid = mode.item == PlotItem::SaturatedLiquid;
  const Extended sDome = DomeValue(5, DomeEntropy);
  const Extended domeY = mode.type == HS ? DomeValue(3, DomeEnthalpy) : SIToUser(1, Tc);
  // These three helpers store a point even when its solve fails, so the number of points is fixed
  // unless the user stops the line. They return false only for that stop.
  auto atT = [&](Extended K, Extended x) {
    return p.Point(true, [&] { return p.FixT(K, IndicatorX, x); });
  };
  auto atP = [&](Extended kPa, Extended x) {
    return p.Point(true, [&] { return p.FixP(kPa, IndicatorX, x); });
  };
  auto atS = [&](Extended s, Extended x) {
    return p.Point(true, [&] { return p.Fix(IndicatorS, s, IndicatorX, x); });
  };
  if (mode.type == TS || mode.type == HS) {
    if (liquid) {
      const Extended m = (Tc + Ttr) / 2;
      for (int k = 0; k < 14; ++k) {
        const Extended K =
            mode.type == TS ? TriplePointStep(k, 14) : m + (k + 1) / 14.0L * (m - Ttr);
        if (!atT(K, 0)) return;
      }
      // Near its top the dome is flat in temperature, so the last points before it are spaced by
      // entropy instead.
      for (Extended below : {0.45L, 0.30L, 0.15L}) {
        if (!atS(sDome - DomeValue(5, below), 0)) return;
      }
      // The top is added as a fixed point and not solved; the vapour line starts with the same
      // pair, so the two lines meet.
      p.Add(sDome, domeY);
      return;
    }
    p.Add(sDome, domeY);
    for (Extended above : {0.2L, 0.4L, 0.6L}) {
      if (!atS(sDome + DomeValue(5, above), 1)) return;
    }
    for (int k = 9; k >= 0; --k) {
      if (!atT(TriplePointStep(k, 10), 1)) return;
    }
  } else if (mode.type == TV && liquid) {
    for (int k = 0; k < 10; ++k) {
      if (!atT(TriplePointStep(k, 10), 0)) return;
    }
    // Quadratic spacing crowds the points towards the critical temperature, where the volume
    // changes fastest: 12, 3 and 0 K below it. The vapour branch takes the same three in reverse.
    for (int k = 11; k <= 13; ++k) {
      if (!atT(Tc - 3 * (13 - k) * (13 - k), 0)) return;
    }
  } else if (mode.type == TV) {
    for (Extended K : {Tc, Tc - 3, Tc - 12}) {
      if (!atT(K, 1)) return;
    }
    for (int k = 9; k >= 0; --k) {
      if (!atT(TriplePointStep(k, 10), 1)) return;
    }
  } else if (liquid) {  // P-v, P-h
    for (int k = 0; k < 20; ++k) {
      if (!atP(LogStep(Plo, Pc, k / 20.0L), 0)) return;
    }
    // Pressures close in on the critical one in the same way: 16664, 19664, 21464 and 22064 kPa.
    for (int k = 21; k <= 24; ++k) {
      if (!atP(Pc - 600 * (24 - k) * (24 - k), 0)) return;
    }
  } else {
    // Mirrors the end of the liquid line, starting at the critical pressure and moving away from
    // it.
    for (int k = 1; k <= 4; ++k) {
      if (!atP(Pc - 600 * (k - 1) * (k - 1), 1)) return;
    }
    for (int k = 19; k >= 0; --k) {
      if (!atP(LogStep(Plo, Pc, k / 20.0L), 1)) return;
    }
  }
}

// Isobars of T-s, h-s (along s) and T-v (along v).
void Isobar(SteamPlotter& p, PropertyPlotType type, Extended P) {
  const bool tv = type == PropertyPlotType::TV;
  const bool hs = type == PropertyPlotType::HS;
  const std::int32_t along = tv ? IndicatorV : IndicatorS;
  // The total for a whole isobar, in either of the two ways below.
  const int points = tv ? 12 : 22;
  const bool subcritical = UserToSI(2, P) <= Pc;
  auto alongP = [&](Extended value) {
    return [&p, P, along, value] { return p.Fix(IndicatorP, P, along, value); };
  };
  if (subcritical && !hs) {
    if (!p.Point(true, [&] { return p.Fix(IndicatorP, P, IndicatorX, 0); })) return;
    if (!p.Point(true, [&] { return p.Fix(IndicatorP, P, IndicatorX, 1); })) return;
    // Must be read now, while the cache still holds the saturated vapour; the next solve serves
    // only to find the hot end.
    const Extended start = p.Cache(along);
    p.Fix(IndicatorP, P, IndicatorT, SIToUser(1, Thi));
    const Extended end = p.Cache(along);
    const int steps = points - 2;
    // Starts at 1 because step 0 would repeat the saturated vapour point. With the two saturated
    // points this makes 12 points on T-v and 22 on T-s.
    for (int k = 1; k <= steps; ++k) {
      if (!p.Point(true, alongP(start + k * (end - start) / steps))) return;
    }
    return;
  }
  // A subcritical h-s isobar begins inside the dome, at a quality of 0.1; a supercritical isobar
  // takes its cold end from saturated liquid at Tnc.
  if (hs && subcritical) {
    p.Fix(IndicatorP, P, IndicatorX, 0.1L);
  } else {
    p.FixT(Tnc, IndicatorX, 0);
  }
  const Extended start = p.Cache(along);
  p.Fix(IndicatorP, P, IndicatorT, SIToUser(1, Thi));
  const Extended end = p.Cache(along);
  const int steps = points - 1;
  for (int k = 0; k <= steps; ++k) {
    // Runs from the hot end down and overshoots the start by a thousandth of the span: from 8 to 4
    // the last value is 3.996. Points that fail to solve are left out.
    if (!p.Point(false, alongP(end + Extended(k) / steps * (start - end) * 1.001L))) return;
  }
}

void Isotherm(SteamPlotter& p, PropertyPlotType type, Extended T) {
  // The number of points on a subcritical isotherm: 16 compressed, 2 saturated, and the remaining
  // 29 or 9 in the vapour.
  const int n = type == PropertyPlotType::PV ? 47 : 27;
  if (UserToSI(1, T) > Tc) {
    if (type == PropertyPlotType::PH) {
      for (int k = 1; k <= 27; ++k) {
        const Extended P = LogStep(SupercriticalPhTop, Plo, k / 27.0L);
        if (!p.Point(false, [&] { return p.Fix(IndicatorT, T, IndicatorP, SIToUser(2, P)); }))
          return;
      }
      return;
    }
    // The volume range is the same for every supercritical isotherm: saturated vapour from 10 kPa
    // below the critical pressure down to Plo. Both volumes come from the cache in user units and
    // go back into Fix unconverted.
    p.FixP(Pc - 10, IndicatorX, 1);
    const Extended va = p.Cache(IndicatorV);
    p.FixP(Plo, IndicatorX, 1);
    const Extended vb = p.Cache(IndicatorV);
    for (int k = 0; k <= 46; ++k) {
      const Extended v = LogStep(va, vb, k / 46.0L);
      if (!p.Point(false, [&] { return p.Fix(IndicatorT, T, IndicatorV, v); })) return;
    }
    return;
  }
  p.Fix(IndicatorT, T, IndicatorX, 0);
  // Copied out before the loop's solves replace the cache, and turned back into kPa because atP
  // expects that.
  const Extended Psat = UserToSI(2, p.Cache(IndicatorP));
  auto atP = [&](Extended kPa) {
    return p.Point(true, [&] { return p.Fix(IndicatorT, T, IndicatorP, SIToUser(2, kPa)); });
  };
  // Stops one step short of saturation, since StateFromTP refuses a pressure on the line. The two
  // saturated points are solved by quality instead.
  for (int k = 0; k < 16; ++k) {
    if (!atP(LogStep(HighPressure, Psat, k / 16.0L))) return;
  }
  if (!p.Point(true, [&] { return p.Fix(IndicatorT, T, IndicatorX, 0); })) return;
  if (!p.Point(true, [&] { return p.Fix(IndicatorT, T, IndicatorX, 1); })) return;
  const Extended span = n - 19;
  for (int i = 19; i <= n; ++i) {
    // For i = 19 the fraction would be 0, which is the saturation pressure itself, so a small step
    // of 0.3 / span replaces it: 0.0375 on P-h, where span is 8. The last point lies at Plo.
    if (!atP(LogStep(Psat, Plo, i == 19 ? 0.3L / span : (i - 19) / span))) return;
  }
}

void ConstantQuality(SteamPlotter& p, PropertyPlotType type, Extended value) {
  if (type == PropertyPlotType::TS || type == PropertyPlotType::TV) {
    for (int k = 0; k <= 21; ++k) {
      const Extended K = Tnc + k / 21.0L * (Ttr - Tnc);
      if (!p.Point(false, [&] { return p.FixT(K, IndicatorX, value); })) return;
    }
    return;
  }
  const bool hs = type == PropertyPlotType::HS;
  // On P-v and P-h this comes to about 19857.66 kPa, so these lines too end below the critical
  // pressure.
  const Extended top = hs ? HsTopPressure : Plo + 0.9L * (Pc - Plo);
  const Extended bottom = hs ? HsLowPressure : Plo;
  for (int k = 0; k <= 21; ++k) {
    const Extended P = LogStep(top, bottom, k / 21.0L);
    if (!p.Point(false, [&] { return p.FixP(P, IndicatorX, value); })) return;
  }
}

void Isochore(SteamPlotter& p, Extended value) {
  auto atT = [&](Extended K) {
    return p.Point(false, [&] { return p.FixT(K, IndicatorV, value); });
  };
  // The solve that follows is made outside Point, so the user's stop has to be tested here.
  if (PlotInterrupted()) return;
  // When the volume has a saturated vapour temperature, the line is split there so that a point
  // falls exactly on its kink. Either way up to 24 points result.
  if (p.Fix(IndicatorV, value, IndicatorX, 1)) {
    const Extended Tg = UserToSI(1, p.Cache(IndicatorT));
    for (int k = 0; k <= 11; ++k) {
      if (!atT(Thi + k / 11.0L * (Tg - Thi))) return;
    }
    // Starts at 1, because the loop above already ended at Tg.
    for (int k = 1; k <= 12; ++k) {
      if (!atT(Tg + k / 12.0L * (Ttr - Tg))) return;
    }
  } else {
    for (int k = 1; k <= 24; ++k) {
      if (!atT(Thi + k / 24.0L * (Ttr - Thi))) return;
    }
  }
}

// Isentropes of T-v through temperatures, of P-v and P-h through pressures.
void Isentrope(SteamPlotter& p, PropertyPlotType type, Extended value) {
  for (int k = 0; k <= 21; ++k) {
    if (type == PropertyPlotType::TV) {
      // From 920 K down to 300 K in 21 even steps.
      const Extended K = 920 + k / 21.0L * (300 - 920);
      if (!p.Point(false, [&] { return p.FixT(K, IndicatorS, value); })) return;
    } else {
      const Extended P = LogStep(HighPressure, Plo, k / 21.0L);
      if (!p.Point(false, [&] { return p.FixP(P, IndicatorS, value); })) return;
    }
  }
}

void Curve(SteamPlotter& p, SteamNbsFluid& steam, PropertyPlotMode mode, Extended value) {
  switch (mode.item) {
    case PlotItem::SaturatedLiquid:
    case PlotItem::SaturatedVapour: SaturationLine(p, mode); break;
    case PlotItem::FirstFamilyLine:
      // With pressure as an axis an isobar would be a straight line across the plot, so the first
      // family is isotherms there and isobars elsewhere.
      if (mode.PressureAxis()) {
        Isotherm(p, mode.type, value);
      } else {
        Isobar(p, mode.type, value);
      }
      break;
    case PlotItem::QualityLine: ConstantQuality(p, mode.type, value); break;
    case PlotItem::SecondFamilyLine:
      if (mode.type == PropertyPlotType::TS) {
        // Set before the solves, because each Fix copies Quiet into its request.
        steam.Quiet = false;
        Isochore(p, value);
      } else {
        Isentrope(p, mode.type, value);
      }
      break;
    default: break;
  }
}

}  // namespace

void SteamNbsFluid::PlotPoints(std::int32_t code, std::int32_t& count,
                               std::array<Extended, 10>& values, std::int32_t& pointCount,
                               std::vector<Extended>& x, std::vector<Extended>& y) {
  const PropertyPlotMode mode = DecodePlotMode(code);
  // Any other code returns with the arguments and the unit switch untouched.
  if (!OnTheFivePlots(mode)) return;
  // The plotter hands over and reads back user units, so conversion must be on for every solve.
  // The previous setting is restored at the end, which a return added in between would skip.
  const bool conversion = PropUnitConversion;
  PropUnitConversion = true;
  if (mode.item == PlotItem::BasicValues || mode.AsksValues()) {
    // No curve is needed for values; x and y come back empty and pointCount is left alone.
    SteamPlotter plotter(*this, mode, nullptr);
    ValueMode(plotter, *this, mode, count, values);
    x.clear();
    y.clear();
  } else {
    // The liquid lines report their failures.
    if (mode.item == PlotItem::SaturatedLiquid) Quiet = false;
    CurvePoints curve(x, y);
    SteamPlotter plotter(*this, mode, &curve);
    // For a line, count is the 1-based position of its value: 3 selects values[2]. Outside 1 to 10
    // the value is 0, and the saturation lines do not use it.
    const Extended value = count >= 1 && count <= 10 ? values[count - 1] : 0;
    Curve(plotter, *this, mode, value);
    pointCount = curve.Count();
  }
  PropUnitConversion = conversion;
}

}  // namespace zol
