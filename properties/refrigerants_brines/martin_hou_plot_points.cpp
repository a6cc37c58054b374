// The property-plot points of a Martin-Hou fluid, built-in or user-defined.
// The working quantities are in English units (R, psia) as the equation is;
// every state is fixed through MHSolveState in the user's units and the
// coordinates are read back from MHStateResults.
#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/property_units.h"
#include "properties/plot_point_tools.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_fluid.h"

namespace zol {

namespace {

// Spacing count of the saturation lines.
constexpr int Spacing = 32;
// A fluid without plot bounds starts at 420 R, or 0.65 Tc when lower.
constexpr Extended DefaultTlo = 420;
// The fraction decides below a critical temperature of about 646 R (420 / 0.65). A fluid with Tc =
// 600 R starts at 390 R, one with Tc = 700 R at 420 R.
constexpr Extended DefaultTloFraction = 0.65L;
// Pressure-spaced curves start at most at one atmosphere, psia.
constexpr Extended HighestPlo = 14.7L;
// A saturation point gives up after this many lowered retries.
constexpr int MaxSatRetries = 50;
constexpr Extended RetryTemperatureStep = 1;  // user's unit
constexpr Extended RetryPressureStep = 5;     // user's unit
// The most points any mode writes.
constexpr std::size_t MaxPoints = 43;

// MHStateResults holds T to x at their indicator codes less one.
constexpr std::int32_t ResultOfCode(std::int32_t code) { return code - 1; }

// Holds the plot range of one fluid and the points of one curve. The range from Tc to Thi is kept
// in English units, while Tcu, Pcu, vcu and the points are in the user's. The curve functions
// below share xs, ys, written and stopped: they number their points themselves or let Kept append,
// and some read earlier points back to place later ones.
class MHPlotter {
 public:
  MHPlotter(MartinHouFluid& fluid, PropertyPlotMode mode)
      : fluid_(fluid), axes_(AxesOf(mode.type)) {
    // MHSatPressure takes just a temperature and works on the current fluid, so this has to come
    // before the default Plo is worked out.
    fluid.MakeCurrent();
    Tc = fluid.Coefficients->Field[TCrit];
    Pc = fluid.Coefficients->Field[PCrit];
    zeotropic = fluid.IsZeotropic;
    // A temperature bound within 1 of -999 counts as not given; for the pressure bounds, zero or
    // less does.
    Tlo = std::fabs(fluid.PlotTMin + 999) > 1 ? fluid.PlotTMin
                                              : std::min(DefaultTlo, DefaultTloFraction * Tc);
    // Needs Tlo, so it follows it. A saturation pressure of 3 psia at Tlo gives Plo = 3, one of 40
    // psia gives 14.7.
    Plo = fluid.PlotPMin > 0 ? fluid.PlotPMin : std::min(MHSatPressure(Tlo), HighestPlo);
    Ptop = fluid.PlotPMax > 0 ? fluid.PlotPMax : 2.5L * Pc;
    Thi = std::fabs(fluid.PlotTMax + 999) > 1 ? fluid.PlotTMax : 1.25L * Tc;
    Tcu = UserT(Tc);
    Pcu = UserP(Pc);
    vcu = fluid.Coefficients->Field[VCrit];
    PropResultFromEnglish(IndicatorV, vcu, fluid.Mmolar);
  }

  Extended Tc, Pc, Tlo, Plo, Ptop, Thi, Tcu, Pcu, vcu;
  bool zeotropic;
  // Points by number from 1; written counts the points written so far.
  std::vector<Extended> xs = std::vector<Extended>(MaxPoints + 1);
  // One element more than MaxPoints, so point k sits at index k. Slot 0 serves as scratch for
  // probe states and is left out by HandOver.
  std::vector<Extended> ys = std::vector<Extended>(MaxPoints + 1);
  int written = 0;
  bool stopped = false;

  // The conversion overwrites its argument, here a by-value copy, so the caller's figure stays in
  // English units.
  Extended UserT(Extended R) const {
    PropResultFromEnglish(IndicatorT, R, fluid_.Mmolar);
    return R;
  }
  Extended UserP(Extended psia) const {
    PropResultFromEnglish(IndicatorP, psia, fluid_.Mmolar);
    return psia;
  }
  Extended EnglishT(Extended T) const {
    PropArgToEnglish(IndicatorT, T, fluid_.Mmolar);
    return T;
  }
  Extended TLin(Extended k) const { return Lines().TLin(k); }
  Extended PLog(Extended k) const { return Lines().PLog(k); }
  SaturationSpacing Lines() const { return {Tlo, Tc, Plo, Pc, Spacing}; }

  // Fixes a state from two inputs in the user's units; true when kept.
  bool Fix(std::int32_t code1, Extended value1, std::int32_t code2, Extended value2) {
    // MHSolveState refuses a call whose output is also an input. With two inputs, one of these
    // three candidates is always free.
    const std::int32_t output = OutputOtherThan(code1, code2, {IndicatorH, IndicatorT, IndicatorP});
    // A positive ErrorState left by an earlier point would make MHSolveState skip the solution of
    // this one.
    ErrorState = 0;
    fluid_.MakeCurrent();
    // The quiet argument is false because a quiet call returns before it solves anything.
    MHSolveState(fluid_.SubstanceNo, false, fluid_.IsZeotropic, fluid_.Mmolar, fluid_.PlotPMax, 2,
                 output, code1, code2, value1, value2);
    // A negative ErrorState also counts as not kept, although the results have been filled in by
    // then.
    return ErrorState == 0;
  }
  Extended Result(std::int32_t position) const { return MHStateResults[position]; }

  // Writes point k from the state.
  void Store(int k) { Set(k, Result(ResultOfCode(axes_.x)), Result(ResultOfCode(axes_.y))); }
  // The highest number wins, so a point can be written again, or slot 0 used, without changing the
  // count. The stopped flag is not looked at here; callers test it where it matters.
  void Set(int k, Extended x, Extended y) {
    xs[k] = x;
    ys[k] = y;
    written = std::max(written, k);
  }

  // Before a point: false, and the curve stopped, on the user's request.
  bool Go() {
    // Once set, stopped stays set, so the remaining calls of a curve fall through without solving
    // and loops need no exit of their own.
    if (stopped) return false;
    ErrorHelpContext = 0;
    if (PlotInterrupted()) stopped = true;
    return !stopped;
  }

  // A stored point of a curve.
  void Stored(int k, std::int32_t c1, Extended v1, std::int32_t c2, Extended v2) {
    if (!Go()) return;
    Fix(c1, v1, c2, v2);
    if (ErrorState == ErrUserCancelled) {
      stopped = true;
      return;
    }
    // Stored even when the solve failed, which keeps the fixed numbering intact. MHStateResults
    // then still has the numbers of the last state that was solved.
    Store(k);
  }
  // A kept-only point: added after the points so far when kept.
  void Kept(std::int32_t c1, Extended v1, std::int32_t c2, Extended v2) {
    if (!Go()) return;
    const bool kept = Fix(c1, v1, c2, v2);
    if (ErrorState == ErrUserCancelled) {
      stopped = true;
      return;
    }
    // Numbering from written leaves no gaps: when the third of four states fails, the fourth
    // becomes point 3.
    if (kept) Store(written + 1);
  }

  // Saturation point k at T (R) and quality x, lowered by 1 degree per retry.
  void SatByT(int k, Extended R, Extended x) { SatByUserT(k, UserT(R), x); }
  // Takes T in the user's unit, so a retry lowers it by 1 of that unit, not by 1 R. The last of
  // the 50 tries is 49 below the request.
  void SatByUserT(int k, Extended T, Extended x) {
    for (int tries = 0; tries < MaxSatRetries; ++tries, T -= RetryTemperatureStep) {
      if (!Go()) return;
      if (Fix(IndicatorT, T, IndicatorX, x)) break;
      if (ErrorState == ErrUserCancelled) {
        stopped = true;
        return;
      }
    }
    // Reached after success and after the last failed try alike; in the second case the point
    // comes from the results of an earlier state.
    Store(k);
  }
  // The same at P (psia), lowered by 5 user units per retry while positive.
  void SatByP(int k, Extended psia, Extended x) {
    Extended P = UserP(psia);
    for (int tries = 0; tries < MaxSatRetries; ++tries) {
      if (!Go()) return;
      if (Fix(IndicatorP, P, IndicatorX, x)) break;
      if (ErrorState == ErrUserCancelled) {
        stopped = true;
        return;
      }
      // Keeps the pressure positive: a request of 12 is tried at 12, 7 and 2, and then the search
      // ends.
      if (P - RetryPressureStep <= 0) break;
      P -= RetryPressureStep;
    }
    // The ordinate is the pressure of the search itself, not a result, so this fits the plots with
    // pressure as the y axis.
    Set(k, Result(ResultOfCode(axes_.x)), P);
  }

  // Hands the points written over to the caller.
  std::int32_t HandOver(std::vector<Extended>& x, std::vector<Extended>& y) const {
    x.assign(xs.begin() + 1, xs.begin() + 1 + written);
    y.assign(ys.begin() + 1, ys.begin() + 1 + written);
    return written;
  }

 private:
  MartinHouFluid& fluid_;
  PlotAxes axes_;
};

// Entropies are found by solving states on or near the dome and reading s back. On the T-v and P-v
// plots just entries 0 and 3, the two ends of the family of four, are set before FillIsentropes
// runs.
void DefaultIsentropes(MHPlotter& p, PropertyPlotType type, PlotValues& values, std::int32_t m) {
  const Extended halfPc = p.UserP(0.5L * p.Pc);
  if (type == PropertyPlotType::TV) {
    p.Fix(IndicatorP, halfPc, IndicatorX, 0.9L);
    values[0] = p.Result(MHResultS);
    p.Fix(IndicatorP, halfPc, IndicatorT, p.Tcu);
    values[3] = p.Result(MHResultS);
  } else if (type == PropertyPlotType::PV) {
    p.Fix(IndicatorP, p.UserP(0.9L * p.Pc), IndicatorX, 1);
    values[0] = p.Result(MHResultS);
    p.Fix(IndicatorP, p.UserP(p.Plo), IndicatorX, 1);
    const Extended v = p.Result(MHResultV);
    p.Fix(IndicatorP, p.UserP(p.Plo), IndicatorV, 1.2L * v);
    values[3] = p.Result(MHResultS);
  } else {
    // The fractions are 0.1, 0.3, 0.5, 0.7 and 0.9 of the way from Pc to Plo, so neither end
    // pressure is used itself.
    auto pressure = [&](int i) { return p.UserP(LogStep(p.Pc, p.Plo, (i - 0.5L) / 5)); };
    Extended h1 = 0, h5 = 0;
    for (int i = 1; i <= 5; ++i) {
      p.Fix(IndicatorX, 1, IndicatorP, pressure(i));
      values[i - 1] = p.Result(MHResultS);
      if (i == 1) h1 = p.Result(MHResultH);
      if (i == 5) h5 = p.Result(MHResultH);
    }
    if (h1 > h5) {
      for (int i = 2; i <= 5; ++i) {
        p.Fix(IndicatorP, pressure(i), IndicatorH, h1 + (i - 1) / 5.0L * (h1 - h5));
        values[i - 1] = p.Result(MHResultS);
      }
    }
  }
  FillIsentropes(values, m, RoundIsentropes(values, m, IsentropeRounding::FirstAtOneDecimal));
}

// Here which is an output: the number of values proposed.
void DefaultValues(MHPlotter& p, MartinHouFluid& fluid, PropertyPlotMode mode, std::int32_t& which,
                   PlotValues& values) {
  using enum PropertyPlotType;
  if (mode.Is(PlotItem::SecondFamilyValues, {TS})) {
    which = 6;
    fluid.Quiet = false;
    const Extended T = p.UserT(p.Tlo);
    // Quality 0.01 and saturated vapour, both at the coldest plot temperature, give the volumes
    // from which the family is spaced.
    p.Fix(IndicatorX, 0.01L, IndicatorT, T);
    values[0] = p.Result(MHResultV);
    p.Fix(IndicatorX, 1, IndicatorT, T);
    values[5] = p.Result(MHResultV);
    for (int i = 1; i <= 5; ++i) values[i - 1] = LogStep(values[0], values[5], i / 6.0L);
  } else if (mode.item == PlotItem::SecondFamilyValues) {
    which = mode.type == PH ? 5 : 4;
    DefaultIsentropes(p, mode.type, values, which);
  } else if (mode.type == HS) {
    which = 6;
    values[0] = p.UserP(0.9L * p.Pc);
    values[5] = p.UserP(std::min<Extended>(1, MHSatPressure(p.Tlo)));
    // Both ends are already set; this fills the four between at fractions 0.2 to 0.8 and leaves
    // the ends alone.
    for (int i = 2; i <= 5; ++i) values[i - 1] = LogStep(values[0], values[5], (i - 1) / 5.0L);
  } else if (mode.PressureAxis()) {
    which = 4;
    for (int i = 0; i < 4; ++i) {
      // On entry values holds fractions of the logarithmic distance from Pc down to Plo, and each
      // is replaced by a saturation temperature. With Pc = 600, Plo = 6 and a fraction of 0.5, P
      // is 60 psia. Within 1 psi of Pc the critical temperature is taken without a saturation
      // solve.
      const Extended P = std::exp(std::log(p.Pc) - values[i] * (std::log(p.Pc) - std::log(p.Plo)));
      values[i] = p.UserT(std::fabs(P - p.Pc) < 1 ? p.Tc : MHSatTemperature(P));
    }
  } else {
    which = 4;
    // Even temperature steps below Tc, ending at Tlo: Tc = 700 and Tlo = 420 give the saturation
    // pressures at 630, 560, 490 and 420 R.
    for (int i = 1; i <= 4; ++i)
      values[i - 1] = p.UserP(MHSatPressure(p.Tc - i / 4.0L * (p.Tc - p.Tlo)));
  }
}

// On the T-s plot the line starts at Tlo, otherwise just above the midpoint Tm. In that case point
// 32 lies at about 0.957 of the range from Tlo to Tc, right below point 33 at 0.96, so the
// temperatures keep rising.
void SaturatedLiquidByT(MHPlotter& p, PropertyPlotType type) {
  const Extended Tm = (p.Tlo + p.Tc) / 2;
  for (int k = 1; k <= Spacing; ++k) {
    p.SatByT(k, type == PropertyPlotType::TS ? p.TLin(k - 1) : Tm + k / 35.0L * (p.Tc - Tm), 0);
  }
  p.SatByT(33, p.Tlo + 0.96L * (p.Tc - p.Tlo), 0);
  p.SatByT(34, p.Tlo + 0.98L * (p.Tc - p.Tlo), 0);
  // The line ends just below Tc instead of asking for a saturated state at Tc itself; a zeotropic
  // blend stays a further degree away.
  p.SatByT(35, p.Tc - (p.zeotropic ? 1.001L : 0.001L), 0);
}

void SaturatedVapourByT(MHPlotter& p, PropertyPlotType type) {
  const Extended T1 = p.Tc - (p.zeotropic ? 1.0001L : 0.0001L);
  p.SatByT(1, T1, 0);
  if (type == PropertyPlotType::TS) {
    // Point 2 is first solved at TLin(31) just to learn its temperature, then replaced. With Ty1 =
    // 240 and Ty2 = 220, points 2 and 3 go to 235 and 230. The ordinates are already in the user's
    // unit, hence SatByUserT.
    p.SatByT(2, p.TLin(31), 1);
    const Extended Ty1 = p.ys[1], Ty2 = p.ys[2];
    p.SatByUserT(2, Ty1 + 0.25L * (Ty2 - Ty1), 1);
    p.SatByUserT(3, Ty1 + 0.5L * (Ty2 - Ty1), 1);
  } else {
    p.SatByT(2, T1, 1);
    p.SatByT(3, T1 - 0.001L, 1);
  }
  // Runs downwards from TLin(31) to TLin(0) as points 4 to 35.
  for (int i = 1; i <= Spacing; ++i) p.SatByT(3 + i, p.TLin(Spacing - i), 1);
}

void SaturationTv(MHPlotter& p, PlotItem item) {
  if (item == PlotItem::SaturatedLiquid) {
    for (int k = 1; k <= Spacing; ++k) p.SatByT(k, p.TLin(k - 1), 0);
    p.SatByT(33, 0.99L * p.Tc, 0);
    // The critical point is written without a solve, and Set would add it to an interrupted curve
    // too, hence the test.
    if (!p.stopped) p.Set(34, p.vcu, p.Tcu);
    return;
  }
  p.Set(1, p.vcu, p.Tcu);
  p.SatByT(2, p.TLin(31), 1);
  if (p.stopped) return;
  if (p.Go()) {
    // Point 2 has served to find the volume at TLin(31); it is now replaced by the state halfway
    // between that volume and the critical one. The loop below solves TLin(31) again as point 3.
    p.Fix(IndicatorX, 1, IndicatorV, (p.xs[2] + p.vcu) / 2);
    // The cap keeps the point from rising above the critical temperature.
    p.Set(2, p.Result(MHResultV), std::min(p.Result(MHResultT), p.Tcu));
  }
  for (int i = 1; i <= Spacing; ++i) p.SatByT(2 + i, p.TLin(Spacing - i), 1);
}

void SaturatedLiquidByP(MHPlotter& p, PropertyPlotType type, PlotValues& values) {
  for (int k = 1; k <= Spacing; ++k) p.SatByP(k, p.PLog(k - 1), 0);
  p.SatByP(33, 0.985L * p.Pc, 0);
  if (type == PropertyPlotType::PV) {
    if (!p.stopped) p.Set(34, p.vcu, p.Pcu);
    return;
  }
  p.SatByP(34, 0.995L * p.Pc, 1);
  // Passes the abscissa near the critical point on to SaturatedVapourByP, which starts its line
  // there. The liquid line therefore has to be asked for first, with the same values array.
  if (!p.stopped) values[9] = p.xs[34];
}

void SaturatedVapourByP(MHPlotter& p, PropertyPlotType type, const PlotValues& values) {
  const bool pv = type == PropertyPlotType::PV;
  const Extended X1 = pv ? p.vcu : values[9];
  p.Set(1, X1, p.Pcu);
  p.SatByP(2, p.PLog(31), 1);
  if (p.stopped) return;
  // Copied because the points found below overwrite slot 2.
  const Extended X2 = p.xs[2], P2 = p.ys[2];
  int next = 2;
  for (int j = 1; j <= 2; ++j) {
    // Targets at one and two thirds of the gap: X1 = 90 and X2 = 120 give 100 and 110.
    const Extended target = X1 - j * (X1 - X2) / 3;
    bool kept = false;
    if (pv) {
      if (!p.Go()) return;
      kept = p.Fix(IndicatorV, target, IndicatorX, 1);
      if (kept) p.Set(next, p.Result(MHResultV), std::min(p.Result(MHResultP), p.Pcu));
    } else {
      // Walks down from just under Pcu until the vapour enthalpy passes the target. With Pcu = 600
      // and P2 = 500 it tries 599.94, 589.94 and so on to 509.94.
      for (Extended P = 0.9999L * p.Pcu; P > P2; P -= 0.1L * (p.Pcu - P2)) {
        if (!p.Go()) return;
        if (p.Fix(IndicatorP, P, IndicatorX, 1) && p.Result(MHResultH) > target) {
          kept = true;
          p.Store(next);
          break;
        }
      }
    }
    if (kept) ++next;
  }
  // Takes the probe in slot 2 out of the count when no point replaced it. The rest of the line
  // then follows directly, from point 2, 3 or 4.
  p.written = next - 1;
  for (int i = 1; i <= Spacing; ++i) p.SatByP(next - 1 + i, p.PLog(Spacing - i), 1);
}

void Isobar(MHPlotter& p, PropertyPlotType type, Extended P) {
  const Extended Thi2 = p.UserT(p.Tc + 0.25L * (p.Tc - p.Tlo));
  // P is in the user's unit here, so it is compared with Pcu, not Pc.
  const bool subcritical = P <= p.Pcu;
  if (type == PropertyPlotType::TV) {
    if (!subcritical) {
      for (int i = 1; i <= Spacing; ++i) {
        // Falls from the hot end to 5 R above Tc: with Tc = 700 and Tlo = 420, from 775 to 705 R.
        const Extended R =
            p.Tc + 5 + (Spacing - i) / 31.0L * (p.Tc + 0.25L * (p.Tc - p.Tlo) - p.Tc);
        p.Kept(IndicatorP, P, IndicatorT, p.UserT(R));
      }
      return;
    }
    p.Stored(1, IndicatorP, P, IndicatorX, 0);
    p.Stored(2, IndicatorP, P, IndicatorX, 1);
    const Extended Tg = p.ys[2];
    for (int k = 3; k <= Spacing; ++k) {
      p.Stored(k, IndicatorP, P, IndicatorT, Tg + (k - 2) / 30.0L * (Thi2 - Tg));
    }
    return;
  }
  if (type == PropertyPlotType::TS && subcritical) {
    p.Stored(1, IndicatorP, P, IndicatorX, 0);
    p.Stored(2, IndicatorP, P, IndicatorX, 1);
    if (p.stopped) return;
    // Has to be read before the next Fix, which overwrites MHStateResults.
    const Extended sg = p.Result(MHResultS);
    // The right-hand end does not depend on P: it is the larger entropy of a superheated state at
    // 0.9 Pc and of saturated vapour at Tlo, so these isobars reach equally far.
    p.Fix(IndicatorP, 0.9L * p.Pcu, IndicatorT, p.UserT(p.Tc + 0.3L * (p.Tc - p.Tlo)));
    const Extended sHot = p.Result(MHResultS);
    p.Fix(IndicatorT, p.UserT(p.Tlo), IndicatorX, 1);
    const Extended shi = std::max(sHot, p.Result(MHResultS));
    for (int k = 3; k <= Spacing; ++k) {
      p.Stored(k, IndicatorP, P, IndicatorS, sg + (k - 2) / 30.0L * (shi - sg));
    }
    return;
  }
  // Kept-only lines from the cold end s1 towards s0; the saturation points
  // that fix the ends are not points of the line.
  const bool wet = type == PropertyPlotType::HS && subcritical;
  Extended s0 = 0;
  if (wet) {
    p.Fix(IndicatorP, P, IndicatorX, 0.4L);
    s0 = p.Result(MHResultS);
  } else {
    p.SatByT(0, p.Tc - 0.0001L, 1);
    s0 = p.Result(MHResultS);
  }
  p.SatByT(0, p.Tlo, wet ? 0.4L : 1);
  Extended s1 = p.Result(MHResultS);
  p.Fix(IndicatorP, P, IndicatorT, p.UserT(p.Tc + 0.25L * (p.Tc - p.Tlo)));
  // When the hot state can't be solved, s1 stays at the saturation value.
  if (ErrorState == 0) s1 = std::max(s1, p.Result(MHResultS));
  p.written = 0;
  // The fractions run from 0 to 31/32, so the line starts at s1 itself and stops one step short of
  // s0.
  for (int i = 1; i <= Spacing; ++i) {
    p.Kept(IndicatorP, P, IndicatorS, s1 + (i - 1) / 32.0L * (s0 - s1));
  }
}

void Isotherm(MHPlotter& p, PropertyPlotType type, Extended T) {
  const Extended Ptop = p.UserP(p.Ptop), Plo = p.UserP(p.Plo);
  if (p.EnglishT(T) > p.Tc) {
    if (type == PropertyPlotType::PH) {
      for (int i = 1; i <= 40; ++i) {
        // The exponent 1.2 takes the line beyond the critical pressure: Plo = 6 and Pc = 600 start
        // it at about 1507 psia, and point 40 is at Plo.
        const Extended P = std::exp(std::log(p.Plo) +
                                    (40 - i) / 39.0L * 1.2L * (std::log(p.Pc) - std::log(p.Plo)));
        p.Kept(IndicatorT, T, IndicatorP, p.UserP(P));
      }
      return;
    }
    // The two saturated vapour volumes, 1 psi below Pc and at Plo, bound a sweep in volume from
    // the dense end to the thin one.
    p.SatByP(0, p.Pc - 1, 1);
    const Extended Xa = p.Result(MHResultV);
    p.SatByP(0, p.Plo, 1);
    const Extended Xb = p.Result(MHResultV);
    p.written = 0;
    for (int i = 1; i <= 40; ++i)
      p.Kept(IndicatorT, T, IndicatorV, LogStep(Xb, Xa, (40 - i) / 39.0L));
    return;
  }
  if (!p.Go()) return;
  p.Fix(IndicatorT, T, IndicatorX, 0);
  const Extended Pf = p.Result(MHResultP);
  // The fractions stop at 15/16, so Pf is not reached here; point 17 is the saturated liquid
  // itself.
  for (int k = 1; k <= 16; ++k)
    p.Stored(k, IndicatorT, T, IndicatorP, LogStep(Ptop, Pf, (k - 1) / 16.0L));
  p.Stored(17, IndicatorT, T, IndicatorX, 0);
  p.Stored(18, IndicatorT, T, IndicatorX, 1);
  // A zeotropic blend has a dew pressure different from its bubble pressure at the same
  // temperature, so it is read from point 18. Other fluids use the one saturation pressure.
  const Extended Pv = p.zeotropic ? p.Result(MHResultP) : Pf;
  // An extra point close to the vapour line, before the even steps of 1/21 that end at Plo.
  p.Stored(19, IndicatorT, T, IndicatorP, LogStep(Pv, Plo, 0.3L / 21));
  for (int k = 20; k <= 40; ++k)
    p.Stored(k, IndicatorT, T, IndicatorP, LogStep(Pv, Plo, (k - 19) / 21.0L));
}

void Isochore(MHPlotter& p, MartinHouFluid& fluid, Extended v) {
  fluid.Quiet = false;
  Extended Tg = 1.25L * p.Tc;
  if (!p.Go()) return;
  // If v has a saturated vapour state, the line has two runs that meet at its temperature Tg.
  // Otherwise the run below alone covers the range from 1.25 Tc to Tlo.
  if (p.Fix(IndicatorX, 1, IndicatorV, v)) {
    Tg = p.EnglishT(p.Result(MHResultT));
    for (int i = 1; i <= 16; ++i) {
      p.Kept(IndicatorT, p.UserT(p.Thi + (i - 1) / 15.0L * (Tg - p.Thi)), IndicatorV, v);
    }
  }
  // Starts one step below Tg, so the meeting point is not written twice.
  for (int i = 1; i <= 16; ++i) {
    p.Kept(IndicatorT, p.UserT(Tg + i / 16.0L * (p.Tlo - Tg)), IndicatorV, v);
  }
}

void ConstantQuality(MHPlotter& p, PropertyPlotType type, Extended x) {
  if (type == PropertyPlotType::TS || type == PropertyPlotType::TV) {
    for (int i = 0; i <= Spacing; ++i) {
      p.Kept(IndicatorX, x, IndicatorT, p.UserT(0.95L * p.Tc + i / 32.0L * (p.Tlo - 0.95L * p.Tc)));
    }
  } else if (type == PropertyPlotType::HS) {
    const Extended Pb = std::min<Extended>(1, MHSatPressure(p.Tlo));
    for (int i = 0; i <= Spacing; ++i) {
      p.Kept(IndicatorX, x, IndicatorP, p.UserP(LogStep(0.9L * p.Pc, Pb, i / 32.0L)));
    }
  } else {
    // Starts below the critical pressure: Pc = 600 and Plo = 6 give 540.6 psia. The 42 points down
    // to Plo fit within MaxPoints.
    const Extended Pt = p.Plo + 0.9L * (p.Pc - p.Plo);
    for (int i = 0; i <= 41; ++i)
      p.Kept(IndicatorX, x, IndicatorP, p.UserP(LogStep(Pt, p.Plo, i / 41.0L)));
  }
}

// Pressures without a solution are dropped and the later points move up, so the line may have
// fewer than 42 points.
void Isentrope(MHPlotter& p, Extended s) {
  for (int i = 0; i <= 41; ++i) {
    p.Kept(IndicatorS, s, IndicatorP, p.UserP(LogStep(p.Ptop, p.Plo, i / 41.0L)));
  }
}

void Curve(MHPlotter& p, MartinHouFluid& fluid, PropertyPlotMode mode, PlotValues& values,
           Extended value) {
  using enum PropertyPlotType;
  const PropertyPlotType type = mode.type;
  switch (mode.item) {
    case PlotItem::SaturatedLiquid:
    case PlotItem::SaturatedVapour:
      if (type == TV) {
        SaturationTv(p, mode.item);
      } else if (mode.PressureAxis() && mode.item == PlotItem::SaturatedLiquid) {
        SaturatedLiquidByP(p, type, values);
      } else if (mode.PressureAxis()) {
        SaturatedVapourByP(p, type, values);
      } else if (mode.item == PlotItem::SaturatedLiquid) {
        SaturatedLiquidByT(p, type);
      } else {
        SaturatedVapourByT(p, type);
      }
      break;
    case PlotItem::FirstFamilyLine:
      // Matches DefaultValues, which proposes temperatures for the plots with a pressure axis and
      // pressures for the others.
      if (mode.PressureAxis()) {
        Isotherm(p, type, value);
      } else {
        Isobar(p, type, value);
      }
      break;
    case PlotItem::QualityLine: ConstantQuality(p, type, value); break;
    case PlotItem::SecondFamilyLine:
      if (type == TS) {
        Isochore(p, fluid, value);
      } else {
        Isentrope(p, value);
      }
      break;
    default: break;
  }
}

}  // namespace

void MartinHouFluid::PlotPoints(std::int32_t code, std::int32_t& which,
                                std::array<Extended, 10>& values, std::int32_t& count,
                                std::vector<Extended>& x, std::vector<Extended>& y) {
  const PropertyPlotMode mode = DecodePlotMode(code);
  if (!HasEquation() || !OnTheFivePlots(mode)) return;
  const bool conversion = PropUnitConversion;
  // Must be on before the plotter is built, since its constructor already converts. The caller's
  // setting is put back at the end, and no return lies between.
  PropUnitConversion = true;
  MHPlotter plotter(*this, mode);
  if (mode.item == PlotItem::BasicValues) {
    which = 4;
    values[0] = Mmolar;
    values[1] = plotter.Tcu;
    values[2] = plotter.Pcu;
    // The critical compressibility factor. It is dimensionless because the raw English
    // coefficients are used throughout, not the converted vcu.
    values[3] =
        plotter.Pc * Coefficients->Field[VCrit] / (plotter.Tc * Coefficients->Field[GasConstR]);
  } else if (mode.AsksValues()) {
    DefaultValues(plotter, *this, mode, which, values);
    // The isochores leave the caller's vectors as they are.
    if (!mode.Is(PlotItem::SecondFamilyValues, {PropertyPlotType::TS})) {
      x.clear();
      y.clear();
    }
  } else {
    // For a curve, which is the number of the value to draw, counted from 1: 3 picks values[2].
    // Outside 1 to 10 the value is 0, which the saturation lines don't use.
    const Extended value = which >= 1 && which <= 10 ? values[which - 1] : 0;
    Curve(plotter, *this, mode, values, value);
    count = plotter.HandOver(x, y);
  }
  // Negative states are cleared; a positive error stays for the caller.
  if (ErrorState < 0) {
    ErrorState = 0;
    ErrorHelpContext = 0;
  }
  PropUnitConversion = conversion;
}

}  // namespace zol
