/*
 * Searches for a minimum along a line through the space of the independent variables. LineMinimize
 * puts its base and direction into the shared LineBase and LineDirection, lets BracketMinimum
 * enclose a minimum and QuadraticSearch refine it, then moves the base there. ClipStep reads the
 * same shared pair, so both must be set before a step is clipped or bracketed.
 */
#include "solver/line_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/error_state.h"
#include "core/user_interrupt.h"
#include "solver/minmax_objective.h"
#include "solver/one_variable_search.h"
#include "solver/random_values.h"

namespace zol {

namespace {

constexpr Extended BracketGrowth = 1.618034L;
constexpr Extended BracketLimit = 100;
constexpr Extended TinyDenominator = 1E-20L;
constexpr Extended NearZero = 1E-30L;

int Independents() { return MinMaxSettings.NIndependent; }

}  // namespace

bool LineConverged(Extended step) {
  const Extended tolerance = MinMaxSettings.RelConvTolerance;
  if (Independents() == 1) return std::fabs(tolerance * SearchStartValue) >= std::fabs(step);
  for (int i = 1; i <= Independents(); ++i) {
    const Extended allowed = std::fabs(tolerance * LineBase[i]);
    if (allowed > NearZero && std::fabs(step * LineDirection[i]) > allowed) return false;
  }
  return true;
}

Extended ClipStep(Extended a, Extended b) {
  const Extended t = a + b;
  for (int i = 1; i <= Independents(); ++i) {
    const VariableRec& v = IndependentVariable(i);
    const Extended y = LineBase[i] + t * LineDirection[i];
    // With the base inside the limits, only a variable with a nonzero direction can get here, so
    // the division holds. Base 2, direction 4, Upper 10 and t = 3 reach 14, and the step becomes
    // (10 - 2) / 4 = 2.
    if (y < v.Lower) return (v.Lower - LineBase[i]) / LineDirection[i];
    if (y > v.Upper) return (v.Upper - LineBase[i]) / LineDirection[i];
  }
  return t;
}

void BracketMinimum(Extended& a, Extended& b, Extended& middle) {
  a = ClipStep(a, 0);
  b = ClipStep(b, 0);
  // Clipping can bring both steps to the same limit, and the next step out is a multiple of b - a,
  // which must not be zero.
  if (b == a) b = a + RandomFraction();
  Extended fa = ObjectiveAlongLine(a);
  Extended fb = ObjectiveAlongLine(b);
  // From here on a to b runs downhill, so c is sought beyond b.
  if (fb > fa) {
    std::swap(a, b);
    std::swap(fa, fb);
  }
  Extended c = ClipStep(BracketGrowth * (b - a), b);
  Extended fc = ObjectiveAlongLine(c);
  while (fb >= fc && ErrorState <= 0 && !InterruptRequested) {
    // The parabola through a, b and c, its step limited to BracketLimit times c - b.
    const Extended r = (b - a) * (fb - fc);
    const Extended q = (b - c) * (fb - fa);
    // q - r is zero when the three values lie on a straight line; the floor keeps the division
    // defined.
    const Extended den = SignOf(std::max(std::fabs(q - r), TinyDenominator), q - r);
    // For (t - 3)^2 with a = 0, b = 1 and c = 2.618 this gives u = 3.
    Extended u = ClipStep(-((b - c) * q - (b - a) * r) / (2 * den), b);
    const Extended ulim = ClipStep(BracketLimit * (c - b), b);
    Extended fu;
    if ((b - u) * (u - c) > 0) {
      fu = ObjectiveAlongLine(u);
      if (fu < fc) {
        a = b, fa = fb;
        b = u, fb = fu;
        break;
      }
      if (fu > fb) {
        c = u, fc = fu;
        break;
      }
      u = ClipStep(BracketGrowth * (c - b), c);
      fu = ObjectiveAlongLine(u);
    } else if ((c - u) * (u - ulim) > 0) {
      fu = ObjectiveAlongLine(u);
      if (fu < fc) {
        b = c, fb = fc;
        c = u, fc = fu;
        u = ClipStep(BracketGrowth * (c - b), c);
        fu = ObjectiveAlongLine(u);
      }
    } else if ((u - ulim) * (ulim - c) >= 0) {
      // The limits leave no room beyond c, so the search settles for the steps it has.
      if (ulim == b || ulim == c) break;
      u = ulim;
      fu = ObjectiveAlongLine(u);
    } else {
      u = ClipStep(BracketGrowth * (c - b), c);
      fu = ObjectiveAlongLine(u);
    }
    a = b, fa = fb;
    b = c, fb = fc;
    c = u, fc = fu;
  }
  const Extended low = std::min({a, b, c}), high = std::max({a, b, c});
  a = low;
  b = high;
  middle = a < 0 && 0 < b ? 0 : (a + b) / 2;
}

Extended LineMinimize(MinMaxPoint& direction, MinMaxPoint& base) {
  const int n = Independents();
  Extended sum = 0;
  for (int i = 1; i <= n; ++i) sum += direction[i] * direction[i];
  const Extended length = std::sqrt(sum);
  if (length == 0) return BestValue + 1;
  LineBase = base;
  LineDirection = direction;
  // The first trial moves a distance of 1: direction (3, 4) has length 5, so b = 0.2.
  Extended a = 0, b = 1 / length, middle = 0, step = 0;
  BracketMinimum(a, b, middle);
  const Extended value = QuadraticSearch(a, b, middle, step);
  for (int i = 1; i <= n; ++i) {
    const VariableRec& v = IndependentVariable(i);
    direction[i] *= step;
    base[i] = std::max(v.Lower, std::min(base[i] + direction[i], v.Upper));
  }
  LineBase = base;
  LineDirection = direction;
  return value;
}

}  // namespace zol
