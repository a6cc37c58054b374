#include "properties/helmholtz/helmholtz_newton.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/user_interrupt.h"

namespace zol {

NewtonCount FlashNewtonCount;

namespace {

constexpr int MaxNewtonSteps = 40;
constexpr double NewtonPressureTolerance = 1E-7;  // kPa
// The density of a temperature and pressure stops only below this part of
// the pressure too: a dilute gas's residue is below the absolute tolerance
// from its first step.
constexpr double RelativePressureTolerance = 1E-13;
constexpr double CaloricTolerance = 1E-9;  // kJ/kg or kJ/kg-K, inside the searches' 1E-7
// A step this much smaller than its variable only stirs the last bits:
// converged as far as double resolves.
constexpr double ResolvedStep = 1E-13;  // relative
// The part of the pressure to which a point must meet the fluid's own slot.
constexpr Extended SlotPressureTolerance = 1E-10L;
// A step changes tau by at most this part, delta by at most this part.
constexpr double LargestTauStep = 0.25;
constexpr double LargestDeltaStep = 0.5;
// A state this close to the boiling or dew temperature is left to the
// search, which decides whether it lies on the line.
constexpr double NearSaturation = 1E-5;  // relative
// A warm start: the object's last point, at a pressure within this part.
constexpr double NearPressure = 0.05;

// The fixed-pressure system at one point: p, the caloric value y and their
// derivatives by tau and delta.
struct PointValues {
  double p = 0, y = 0;
  double pTau = 0, pDelta = 0, yTau = 0, yDelta = 0;
};

PointValues Evaluate(HelmholtzFluid& fluid, Caloric kind, double tau, double delta) {
  const FlashTerms t = fluid.FlashTermsAt(tau, delta, kind == Caloric::S);
  const double a0 = static_cast<double>(t.alpha0);
  const double a0t = static_cast<double>(t.alpha0Tau);
  const double ar = static_cast<double>(t.residual.value);
  const double ard = static_cast<double>(t.residual.delta);
  const double ardd = static_cast<double>(t.residual.deltaDelta);
  const double art = static_cast<double>(t.residual.tau);
  const double ardt = static_cast<double>(t.residual.deltaTau);
  const double att = static_cast<double>(t.tauTau);
  const double R = static_cast<double>(fluid.GasConstant());
  const double Tc = static_cast<double>(fluid.Tcrit);
  const double vc = static_cast<double>(fluid.vcrit);
  const double RT = R * Tc / tau;
  const double z = 1 + delta * ard;
  PointValues v;
  v.p = RT * delta / vc * z;
  v.pDelta = RT / vc * (1 + 2 * delta * ard + delta * delta * ardd);
  v.pTau = RT * delta / vc * (delta * ardt - z / tau);
  switch (kind) {
    case Caloric::H:
      v.y = RT * (1 + tau * (a0t + art) + delta * ard);
      v.yTau = R * Tc * (att + (delta * ardt - (1 + delta * ard) / tau) / tau);
      v.yDelta = R * Tc * (ardt + (ard + delta * ardd) / tau);
      break;
    case Caloric::U:
      v.y = R * Tc * (a0t + art);
      v.yTau = R * Tc * att;
      v.yDelta = R * Tc * ardt;
      break;
    case Caloric::S:
      v.y = R * (tau * (a0t + art) - a0 - ar);
      v.yTau = R * tau * att;
      v.yDelta = R * (tau * ardt - 1 / delta - ard);
      break;
  }
  return v;
}

// Keeps ErrorState and the floating-point flags as the caller had them: an
// evaluation that fails ends the iteration without an error of its own, and
// a wild trial point raises no fault the evaluator would report.  The state
// the flash keeps is evaluated again outside.
class QuietIteration {
 public:
  QuietIteration() : pending_(ErrorState) {
    std::fegetexceptflag(&flags_, FE_ALL_EXCEPT);
    ErrorState = 0;
  }
  ~QuietIteration() {
    ErrorState = cancelled_ ? ErrUserCancelled : pending_;
    std::fesetexceptflag(&flags_, FE_ALL_EXCEPT);
  }
  bool Failed() const { return ErrorState > 0; }
  // Looks for the user's stop request, as each step of a search does; a
  // stop ends the iteration and stays the caller's error.
  bool Cancelled() {
    PollUserInterrupt();
    cancelled_ = ErrorState == ErrUserCancelled;
    return cancelled_;
  }

 private:
  std::int32_t pending_;
  std::fexcept_t flags_;
  bool cancelled_ = false;
};

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Whether (T, delta) lies on the branch, clear of the saturation line.
bool OnBranch(const HelmholtzFluid& fluid, const PressureBranch& b, double T, double delta) {
  if (!b.subcritical) return true;
  const bool belowCritical = T < fluid.Tcrit;
  if (b.liquid) {
    return T < b.Tb * (1 - NearSaturation) && delta > 1;
  }
  return T > b.Td * (1 + NearSaturation) && (!belowCritical || delta < 1);
}

std::int32_t PairOf(Caloric kind) {
  switch (kind) {
    case Caloric::H: return 23;
    case Caloric::U: return 24;
    default: return 25;
  }
}

}  // namespace

Extended CaloricAt(HelmholtzFluid& fluid, Caloric kind, Extended tau, Extended delta) {
  QuietIteration quiet;
  const PointValues v = Evaluate(fluid, kind, static_cast<double>(tau), static_cast<double>(delta));
  return quiet.Failed() ? std::numeric_limits<Extended>::quiet_NaN() : v.y;
}

bool WarmStart(const HelmholtzFluid& fluid, Caloric kind, Extended P, bool liquid, Extended& tau,
               Extended& delta) {
  const LastFlashPoint& last = fluid.LastNewtonPoint;
  if (last.pair != PairOf(kind) || last.liquid != liquid ||
      !(std::fabs(last.P - P) <= NearPressure * P)) {
    return false;
  }
  tau = last.tau;
  delta = last.delta;
  return true;
}

int DensityByNewton(HelmholtzFluid& fluid, Extended tauIn, Extended P, Extended delta0,
                    Extended& deltaOut) {
  QuietIteration pending;
  ++FlashNewtonCount.calls;
  const double tau = static_cast<double>(tauIn);
  const double p = static_cast<double>(P);
  const double RTv = static_cast<double>(fluid.GasConstant() * fluid.Tcrit / fluid.vcrit) / tau;
  double delta = static_cast<double>(delta0);
  // The point must also give P by the terms the state takes: to the
  // tolerance, or to the part of P that the double sums resolve where those
  // are summed in 80-bit arithmetic.
  auto confirmed = [&](double d) {
    const Extended r = (1 + d * fluid.StateResidualDelta(tauIn, d)) * fluid.GasConstant() *
                           fluid.Tcrit / tauIn * d / fluid.vcrit -
                       P;
    return !pending.Failed() &&
           std::fabs(r) <= std::max<Extended>(NewtonPressureTolerance, SlotPressureTolerance * P);
  };
  for (int step = 1; step <= MaxNewtonSteps && !pending.Cancelled(); ++step) {
    ++FlashNewtonCount.steps;
    const HelmholtzTerms t = fluid.ResidualAlongDeltaInDouble(tauIn, delta);
    if (pending.Failed()) break;
    const double ard = static_cast<double>(t.delta);
    const double ardd = static_cast<double>(t.deltaDelta);
    const double r = RTv * delta * (1 + delta * ard) - p;
    const double slope = RTv * (1 + 2 * delta * ard + delta * delta * ardd);
    if (!Finite(r, slope) || !(slope > 0)) break;
    double change = -r / slope;
    if (std::fabs(r) < std::min(NewtonPressureTolerance, RelativePressureTolerance * p)) change = 0;
    change = std::clamp(change, -LargestDeltaStep * delta, LargestDeltaStep * delta);
    delta += change;
    if (std::fabs(change) < ResolvedStep * delta) {
      if (!confirmed(delta)) break;
      deltaOut = delta;
      return step;
    }
  }
  ++FlashNewtonCount.failures;
  return 0;
}

bool CaloricByNewton(HelmholtzFluid& fluid, Caloric kind, Extended P, Extended Y,
                     const PressureBranch& branch, Extended& tauOut, Extended& deltaOut) {
  QuietIteration pending;
  ++FlashNewtonCount.calls;
  const double p = static_cast<double>(P);
  const double y = static_cast<double>(Y);
  const double Tc = static_cast<double>(fluid.Tcrit);
  double tau = static_cast<double>(tauOut);
  double delta = static_cast<double>(deltaOut);
  // Iterates stay on the branch's side of the saturation temperature and of
  // the critical density.
  const double tauB = branch.subcritical ? Tc / static_cast<double>(branch.Tb) : 0;
  const double tauD = branch.subcritical ? Tc / static_cast<double>(branch.Td) : 0;
  auto keepOnBranch = [&](double previousTau, double previousDelta, double& t, double& d) {
    if (!branch.subcritical) return;
    if (branch.liquid) {
      if (t < tauB) t = (previousTau + tauB) / 2;
      if (d < 1) d = (previousDelta + 1) / 2;
    } else {
      if (t > tauD) t = (previousTau + tauD) / 2;
      if (t > 1 && d > 1) d = (previousDelta + 1) / 2;
    }
  };
  for (int step = 1; step <= MaxNewtonSteps && !pending.Cancelled(); ++step) {
    ++FlashNewtonCount.steps;
    const PointValues v = Evaluate(fluid, kind, tau, delta);
    if (pending.Failed()) break;
    const double rp = v.p - p;
    const double ry = v.y - y;
    const double det = v.pTau * v.yDelta - v.pDelta * v.yTau;
    if (!Finite(rp, ry) || !std::isfinite(det) || det == 0 || !(v.pDelta > 0)) break;
    double dTau = -(rp * v.yDelta - ry * v.pDelta) / det;
    double dDelta = -(v.pTau * ry - v.yTau * rp) / det;
    const bool converged =
        std::fabs(ry) < CaloricTolerance &&
        (std::fabs(rp) < NewtonPressureTolerance || std::fabs(dDelta) < ResolvedStep * delta);
    if (converged) {
      if (!OnBranch(fluid, branch, Tc / tau, delta)) break;
      tauOut = tau;
      deltaOut = delta;
      fluid.LastNewtonPoint = {PairOf(kind), branch.liquid, P, tau, delta};
      return true;
    }
    // A long step is shortened as a whole, so that it keeps its direction.
    double scale = 1;
    if (std::fabs(dTau) * scale > LargestTauStep * tau)
      scale = LargestTauStep * tau / std::fabs(dTau);
    if (std::fabs(dDelta) * scale > LargestDeltaStep * delta) {
      scale = LargestDeltaStep * delta / std::fabs(dDelta);
    }
    const double previousTau = tau, previousDelta = delta;
    tau += scale * dTau;
    delta += scale * dDelta;
    keepOnBranch(previousTau, previousDelta, tau, delta);
    if (!(tau > 0 && delta > 0)) break;
  }
  ++FlashNewtonCount.failures;
  return false;
}

}  // namespace zol
