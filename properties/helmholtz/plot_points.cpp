// The property-plot points of a Helmholtz fluid.  Every point is a state
// fixed from two properties through HelmholtzStateFromPair while PlotMode
// keeps the range checks, warnings and phase text out of the way; the two
// coordinates are read back from HelmholtzState in the user's units.
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "properties/helmholtz/helmholtz_fluid.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/plot_point_tools.h"

namespace zol {

namespace {

// Regular points of the saturation lines and of most curves.
constexpr int Regular = 30;
// The saturation lines stop this far short of the critical point (K, kPa).
constexpr Extended ShortOfCritical = 1E-6L;
// The fluid whose default P-h isentropes start lower on a finer step.
constexpr std::int32_t NNonaneSubstance = 100;

class Plotter {
 public:
  Plotter(HelmholtzFluid& fluid, PropertyPlotMode mode) : fluid_(fluid), axes_(AxesOf(mode.type)) {
    Tlo = fluid.PlotTMin;
    Thi = fluid.PlotTMax;
    Tc = fluid.Tcrit;
    Pc = fluid.Pcrit;
    Plo = fluid.SatPressureAnc(Tlo, 0);
  }

  Extended Tlo, Thi, Tc, Pc, Plo;

  Extended TLin(Extended i) const { return Spacing().TLin(i); }
  Extended PLog(Extended i) const { return Spacing().PLog(i); }
  SaturationSpacing Spacing() const { return {Tlo, Tc, Plo, Pc, Regular}; }

  // Fixes the state of two inputs in the user's units; false when it failed.
  bool Fix(std::int32_t code1, Extended value1, std::int32_t code2, Extended value2) {
    const std::int32_t wanted = OutputOtherThan(code1, code2, {IndicatorT, IndicatorP, IndicatorH});
    ErrorState = 0;
    HelmholtzStateFromPair(fluid_, 2, wanted, code1, code2, value1, value2);
    return ErrorState == 0;
  }
  // The same with the temperature or pressure given in K or kPa.
  bool FixT(Extended T, std::int32_t code, Extended value) {
    return Fix(IndicatorT, SIToUser(1, T), code, value);
  }
  bool FixP(Extended P, std::int32_t code, Extended value) {
    return Fix(IndicatorP, SIToUser(2, P), code, value);
  }
  Extended State(std::int32_t position) const { return HelmholtzState[position]; }
  Extended StateTK() const { return UserToSI(1, HelmholtzState[StateT]); }
  Extended StatePkPa() const { return UserToSI(2, HelmholtzState[StateP]); }

  // A curve point: false when the user stopped the curve.  The point is
  // fixed by the callable, and written when kept or when every point is
  // stored.
  template <class FixPoint>
  bool Point(CurvePoints& curve, bool stored, FixPoint fix) {
    if (PlotInterrupted()) return false;
    const bool kept = fix();
    // A stop request seen inside the state's own search ends the curve too.
    if (ErrorState == ErrUserCancelled) return false;
    if (kept || stored) curve.Add(State(axes_.x), State(axes_.y));
    return true;
  }

 private:
  HelmholtzFluid& fluid_;
  PlotAxes axes_;
};

void DefaultIsobars(Plotter& p, HelmholtzFluid& fluid, PlotValues& values) {
  for (int i = 1; i <= 4; ++i) {
    const Extended T = p.Tc - (p.Tc - p.Tlo) * (i - 0.5L) / 4;
    values[i - 1] = SIToUser(2, fluid.SatPressureAnc(T, 0));
  }
}

void DefaultIsochores(Plotter& p, PlotValues& values) {
  p.FixT(p.Tlo, IndicatorX, 0);
  values[0] = p.State(StateV);
  p.FixT(p.Tlo, IndicatorX, 1);
  values[5] = p.State(StateV);
  // Each step starts from values[1] as it stands, the first replaced first.
  for (int k = 1; k <= 5; ++k) values[k - 1] = LogStep(values[0], values[5], k / 6.0L);
}

void DefaultIsotherms(Plotter& p, HelmholtzFluid& fluid, PlotValues& values) {
  for (int i = 0; i < 4; ++i) {
    values[i] = SIToUser(1, fluid.SatTemperatureAnc(LogStep(p.Pc, p.Plo, values[i]), 0));
  }
}

void DefaultHsIsobars(Plotter& p, PlotValues& values) {
  values[0] = SIToUser(2, 0.9L * p.Pc);
  values[5] = SIToUser(2, std::min<Extended>(10, p.Plo));
  for (int i = 2; i <= 5; ++i) values[i - 1] = LogStep(values[0], values[5], (i - 1) / 5.0L);
}

void DefaultIsentropes(Plotter& p, HelmholtzFluid& fluid, PropertyPlotType type, PlotValues& values,
                       std::int32_t m) {
  if (type == PropertyPlotType::TV) {
    p.FixP(0.5L * p.Pc, IndicatorX, 0.9L);
    values[0] = p.State(StateS);
    p.FixP(0.5L * p.Pc, IndicatorT, SIToUser(1, p.Tc));
    values[3] = p.State(StateS);
  } else if (type == PropertyPlotType::PV) {
    p.FixP(0.95L * p.Pc, IndicatorX, 1);
    values[0] = p.State(StateS);
    p.FixP(p.Plo, IndicatorX, 1);
    const Extended v = p.State(StateV);
    p.FixP(p.Plo, IndicatorV, 1.4L * v);
    values[3] = p.State(StateS);
  } else {
    auto pressure = [&](int i) { return LogStep(p.Pc, p.Plo, (i - 0.5L) / 5); };
    Extended h1 = 0, h5 = 0;
    for (int i = 1; i <= 5; ++i) {
      p.FixP(pressure(i), IndicatorX, 1);
      values[i - 1] = p.State(StateS);
      if (i == 1) h1 = p.State(StateH);
      if (i == 5) h5 = p.State(StateH);
    }
    if (h1 > h5) {
      for (int i = 2; i <= 5; ++i) {
        p.FixP(pressure(i), IndicatorH, h1 + (i - 1) / 5.0L * (h1 - h5));
        values[i - 1] = p.State(StateS);
      }
    }
  }
  IsentropeSteps steps = RoundIsentropes(values, m, IsentropeRounding::StepDecimalsUpToFour);
  if (type == PropertyPlotType::PH && fluid.DataSubstanceNo == NNonaneSubstance) {
    steps.first -= 0.2L;
    steps.step /= 2;
  }
  FillIsentropes(values, m, steps);
}

// Saturated liquid by temperature, T-s and h-s: 35 points, skipped.
void SatLiquidTs(Plotter& p, PropertyPlotType type, CurvePoints& curve) {
  const Extended Tm = (p.Tlo + p.Tc) / 2;
  auto temperature = [&](int k) {
    return type == PropertyPlotType::TS ? p.TLin(k - 1) : Tm + k / 35.0L * (p.Tc - Tm);
  };
  const Extended T30 = temperature(30);
  const Extended fractions[] = {0.5L, 0.75L, 0.9L, 0.98L};
  for (int k = 1; k <= 35; ++k) {
    const Extended T = k <= 30  ? temperature(k)
                       : k < 35 ? T30 + fractions[k - 31] * (p.Tc - T30)
                                : p.Tc - ShortOfCritical;
    if (!p.Point(curve, false, [&] { return p.FixT(T, IndicatorX, 0); })) return;
  }
}

// Saturated vapour by temperature, T-s and h-s: 34 points, stored.
void SatVapourTs(Plotter& p, CurvePoints& curve) {
  for (int k = 1; k <= 34; ++k) {
    const Extended T = k == 1   ? p.Tc - ShortOfCritical
                       : k == 2 ? p.Tlo + 0.998L * (p.Tc - p.Tlo)
                       : k == 3 ? p.Tlo + 0.99L * (p.Tc - p.Tlo)
                                : p.TLin(33 - k);
    if (!p.Point(curve, true, [&] { return p.FixT(T, IndicatorX, k == 1 ? 0 : 1); })) return;
  }
}

// Saturated liquid by temperature, T-v and T-h: 36 points, skipped.
void SatLiquidTv(Plotter& p, CurvePoints& curve) {
  for (int k = 1; k <= 36; ++k) {
    const Extended T =
        k <= 30 ? p.TLin(k - 1)
                : p.Tc - Extended((k - 36) * (k - 36)) / 36 * (p.Tc - p.TLin(29)) - ShortOfCritical;
    if (!p.Point(curve, false, [&] { return p.FixT(T, IndicatorX, 0); })) return;
  }
}

// Saturated vapour by temperature, T-v and T-h: 36 points, skipped.
void SatVapourTv(Plotter& p, CurvePoints& curve) {
  for (int k = 1; k <= 36; ++k) {
    const Extended T =
        k <= 6 ? p.Tc - Extended((k - 1) * (k - 1)) / 36 * (p.Tc - p.TLin(29)) - ShortOfCritical
               : p.TLin(36 - k);
    if (!p.Point(curve, false, [&] { return p.FixT(T, IndicatorX, k == 1 ? 0 : 1); })) return;
  }
}

// The pressures near the critical point that end the liquid line and start
// the vapour line, j = 0..5 from the critical point down.
Extended NearCriticalPressure(const Plotter& p, int j) {
  return p.Pc - ShortOfCritical - Extended(j * j) * (p.Pc - p.PLog(29)) / 25;
}

// Saturated liquid and vapour by pressure, P-v and P-h: 36 points, stored.
void SatLiquidByP(Plotter& p, CurvePoints& curve) {
  for (int k = 1; k <= 36; ++k) {
    const Extended P = k <= 30 ? p.PLog(k - 1) : NearCriticalPressure(p, 36 - k);
    if (!p.Point(curve, true, [&] { return p.FixP(P, IndicatorX, 0); })) return;
  }
}

void SatVapourByP(Plotter& p, CurvePoints& curve) {
  for (int k = 1; k <= 36; ++k) {
    const Extended P = k <= 6 ? NearCriticalPressure(p, k - 1) : p.PLog(36 - k);
    if (!p.Point(curve, true, [&] { return p.FixP(P, IndicatorX, k == 1 ? 0 : 1); })) return;
  }
}

// Isobars of T-s, h-s, T-h (the line's coordinate s) and T-v (v).
void Isobar(Plotter& p, PropertyPlotType type, Extended P, CurvePoints& curve) {
  const bool tv = type == PropertyPlotType::TV;
  const std::int32_t along = tv ? IndicatorV : IndicatorS;
  const Extended PkPa = UserToSI(2, P);
  if (PkPa <= p.Pc && type != PropertyPlotType::HS) {
    if (!p.Point(curve, true, [&] { return p.Fix(IndicatorP, P, IndicatorX, 0); })) return;
    if (!p.Point(curve, true, [&] { return p.Fix(IndicatorP, P, IndicatorX, 1); })) return;
    const Extended first = p.State(along);
    p.Fix(IndicatorP, P, IndicatorT, SIToUser(1, p.Thi));
    const Extended last = p.State(along);
    for (int k = 3; k <= Regular; ++k) {
      const Extended value = first + (k - 2) / 28.0L * (last - first);
      if (!p.Point(curve, false, [&] { return p.Fix(IndicatorP, P, along, value); })) return;
    }
    return;
  }
  Extended low = 0;  // the line's far end: the liquid side
  if (PkPa <= p.Pc) {
    if (PlotInterrupted()) return;
    if (!p.Fix(IndicatorP, P, IndicatorX, 0.4L)) return;
    low = p.State(StateS);
  } else {
    Extended T1 = tv ? p.Tc - 0.05L * (p.Tc - p.Tlo) : p.Thi - 0.05L * (p.Thi - p.Tlo);
    if (T1 > p.Tc) T1 = p.Tc - 0.35L * (p.Tc - p.Tlo);
    p.FixT(T1, IndicatorX, 0);
    low = p.State(along);
  }
  p.Fix(IndicatorP, P, IndicatorT, SIToUser(1, p.Thi));
  const Extended high = p.State(along);
  for (int k = 0; k < Regular; ++k) {
    const Extended value = high + k / 29.0L * (low - high) * 1.001L;
    if (!p.Point(curve, false, [&] { return p.Fix(IndicatorP, P, along, value); })) return;
  }
}

Extended TopPressure(const Plotter& p, const HelmholtzFluid& fluid) {
  return std::min(10 * p.Pc, fluid.Pmax);
}

// Isotherm of P-v and P-h.
void Isotherm(Plotter& p, HelmholtzFluid& fluid, PropertyPlotType type, Extended T,
              CurvePoints& curve) {
  const bool pv = type == PropertyPlotType::PV;
  const Extended TK = UserToSI(1, T);
  const Extended Ptop = TopPressure(p, fluid);
  auto fixTP = [&](Extended P) { return p.Fix(IndicatorT, T, IndicatorP, SIToUser(2, P)); };
  if (TK > p.Tc) {
    if (!pv) {
      for (int k = 1; k <= 48; ++k) {
        const Extended P = LogStep(Ptop, p.Plo, k / 48.0L);
        if (!p.Point(curve, false, [&] { return fixTP(P); })) return;
      }
      return;
    }
    p.FixP(p.Pc - 10, IndicatorX, 1);
    const Extended vc1 = p.State(StateV);
    p.FixP(p.Plo, IndicatorX, 1);
    const Extended vlo = p.State(StateV);
    for (int k = 0; k <= 75; ++k) {
      const Extended v = LogStep(vlo, vc1, (75 - k) / 75.0L);
      if (!p.Point(curve, false, [&] { return p.Fix(IndicatorT, T, IndicatorV, v); })) return;
    }
    return;
  }
  if (PlotInterrupted()) return;
  p.Fix(IndicatorT, T, IndicatorX, 0);
  const Extended Pf = p.StatePkPa();
  Extended Pg = Pf;
  if (pv || fluid.IsPseudoPure) {
    p.Fix(IndicatorT, T, IndicatorX, 1);
    Pg = p.StatePkPa();
  }
  // The liquid side: stored on P-v, kept only on P-h.
  for (int k = 1; k <= 16; ++k) {
    const Extended P = LogStep(Ptop, Pf, (k - 1) / 16.0L);
    if (!p.Point(curve, pv, [&] { return fixTP(P); })) return;
  }
  if (!p.Point(curve, true, [&] { return p.Fix(IndicatorT, T, IndicatorX, 0); })) return;
  if (!p.Point(curve, true, [&] { return p.Fix(IndicatorT, T, IndicatorX, 1); })) return;
  const int total = pv ? 76 : 46;
  const int first = curve.Count() + 1;  // position of the first vapour point
  const Extended span = total - first;
  for (int k = first; k <= total; ++k) {
    const Extended f = k == first ? 0.3L / span : (k - first) / span;
    if (!p.Point(curve, true, [&] { return fixTP(LogStep(Pg, p.Plo, f)); })) return;
  }
}

// Isochore of T-s: from Thi down to the saturated vapour, then to Tlo.
void Isochore(Plotter& p, Extended v, CurvePoints& curve) {
  if (PlotInterrupted()) return;
  const Extended Tg = p.Fix(IndicatorV, v, IndicatorX, 1) ? p.StateTK() : p.Thi;
  for (int k = 0; k <= 17; ++k) {
    const Extended T = p.Thi + k / 17.0L * (Tg - p.Thi);
    auto fix = [&] {
      return k == 17 ? p.Fix(IndicatorV, v, IndicatorX, 1) : p.FixT(T, IndicatorV, v);
    };
    if (!p.Point(curve, false, fix)) return;
  }
  for (int i = 1; i <= 18; ++i) {
    const Extended T = Tg + i / 18.0L * (p.Tlo - Tg);
    if (!p.Point(curve, false, [&] { return p.FixT(T, IndicatorV, v); })) return;
  }
}

void ConstantQuality(Plotter& p, PropertyPlotMode mode, Extended x, CurvePoints& curve) {
  for (int i = 0; i <= Regular; ++i) {
    Extended T = 0, P = 0;
    if (mode.type == PropertyPlotType::TS || mode.type == PropertyPlotType::TV) {
      T = p.Thi + i / 30.0L * (p.Tlo - p.Thi);
    } else if (mode.PressureAxis()) {
      P = LogStep(p.Plo + 0.9L * (p.Pc - p.Plo), p.Plo, i / 30.0L);
    } else {
      P = LogStep(0.9L * p.Pc, p.Plo, i / 30.0L);
    }
    auto fix = [&] { return T > 0 ? p.FixT(T, IndicatorX, x) : p.FixP(P, IndicatorX, x); };
    if (!p.Point(curve, false, fix)) return;
  }
}

void Isentrope(Plotter& p, bool byTemperature, Extended s, CurvePoints& curve) {
  for (int i = 0; i <= Regular; ++i) {
    if (byTemperature) {
      const Extended T = 2 * p.Tc + i / 30.0L * (p.Tlo - 2 * p.Tc);
      if (!p.Point(curve, false, [&] { return p.FixT(T, IndicatorS, s); })) return;
      continue;
    }
    const Extended P = LogStep(4 * p.Pc, p.Plo, i / 30.0L);
    auto fix = [&] { return p.FixP(P, IndicatorS, s) && p.StateTK() <= p.Thi; };
    if (!p.Point(curve, false, fix)) return;
  }
}

// Every kind but the psychrometric chart; no default isentropes on h-s and
// T-h and no isentropes on h-s.
bool Handles(PropertyPlotMode mode) {
  using enum PropertyPlotType;
  if (mode.item == PlotItem::BasicValues || mode.item == PlotItem::IsentropeByTemperature) {
    return true;
  }
  if (mode.item == PlotItem::None || mode.type == Psy) return false;
  if (mode.item == PlotItem::SecondFamilyValues) return !mode.Is(mode.item, {HS, TH});
  return !mode.Is(PlotItem::SecondFamilyLine, {HS});
}

void DefaultValues(Plotter& p, HelmholtzFluid& fluid, PropertyPlotMode mode, std::int32_t& which,
                   PlotValues& values) {
  using enum PropertyPlotType;
  if (mode.item == PlotItem::SecondFamilyValues) {
    which = mode.type == PH ? 5 : 4;
    DefaultIsentropes(p, fluid, mode.type, values, which);
  } else if (mode.type == HS) {
    which = 6;
    DefaultHsIsobars(p, values);
  } else {
    which = 4;
    if (mode.PressureAxis()) {
      DefaultIsotherms(p, fluid, values);
    } else {
      DefaultIsobars(p, fluid, values);
    }
  }
}

void Curve(Plotter& p, HelmholtzFluid& fluid, PropertyPlotMode mode, Extended value,
           CurvePoints& curve) {
  using enum PropertyPlotType;
  // The liquid lines and the isochore report their failures.
  switch (mode.item) {
    case PlotItem::SaturatedLiquid:
      fluid.Quiet = false;
      if (mode.type == TS || mode.type == HS) {
        SatLiquidTs(p, mode.type, curve);
      } else if (mode.PressureAxis()) {
        SatLiquidByP(p, curve);
      } else {
        SatLiquidTv(p, curve);
      }
      break;
    case PlotItem::SaturatedVapour:
      if (mode.type == TS || mode.type == HS) {
        SatVapourTs(p, curve);
      } else if (mode.PressureAxis()) {
        SatVapourByP(p, curve);
      } else {
        SatVapourTv(p, curve);
      }
      break;
    case PlotItem::FirstFamilyLine:
      if (mode.PressureAxis()) {
        Isotherm(p, fluid, mode.type, value, curve);
      } else {
        Isobar(p, mode.type, value, curve);
      }
      break;
    case PlotItem::QualityLine: ConstantQuality(p, mode, value, curve); break;
    case PlotItem::SecondFamilyLine:
      if (mode.type == TS) {
        fluid.Quiet = false;
        Isochore(p, value, curve);
      } else {
        Isentrope(p, false, value, curve);
      }
      break;
    default: Isentrope(p, true, value, curve); break;
  }
}

}  // namespace

void HelmholtzFluid::PlotPoints(std::int32_t code, std::int32_t& which,
                                std::array<Extended, 10>& values, std::int32_t& count,
                                std::vector<Extended>& x, std::vector<Extended>& y) {
  const PropertyPlotMode mode = DecodePlotMode(code);
  if (!Handles(mode)) return;
  if (mode.item == PlotItem::BasicValues) {
    which = 4;
    values[0] = Mmolar;
    values[1] = SIToUser(1, Tcrit);
    values[2] = SIToUser(2, Pcrit);
    values[3] = SIToUser(6, vcrit);
    return;
  }
  const bool conversion = PropUnitConversion;
  PropUnitConversion = true;
  PlotMode = true;
  Plotter plotter(*this, mode);
  if (mode.Is(PlotItem::SecondFamilyValues, {PropertyPlotType::TS})) {
    // The isochores leave the caller's vectors as they are.
    which = 6;
    DefaultIsochores(plotter, values);
  } else if (mode.AsksValues()) {
    DefaultValues(plotter, *this, mode, which, values);
    x.clear();
    y.clear();
  } else if (mode.Is(PlotItem::FirstFamilyLine, {PropertyPlotType::PH}) &&
             (UserToSI(1, values[which - 1]) < Tmin || UserToSI(1, values[which - 1]) > Tmax)) {
    // Refused before any point: the caller's vectors stay as they are.
    RefuseTemperatureOutOfRange(*this, UserToSI(1, values[which - 1]));
    count = 0;
  } else {
    CurvePoints curve(x, y);
    Curve(plotter, *this, mode, values[which - 1], curve);
    count = curve.Count();
  }
  PlotMode = false;
  PropUnitConversion = conversion;
}

}  // namespace zol
