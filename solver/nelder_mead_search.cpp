#include "solver/nelder_mead_search.h"

#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "solver/minmax_objective.h"
#include "solver/random_values.h"
#include "solver/search_point.h"

namespace zol {

namespace {

constexpr Extended LongestStretch = 2;

// Stretch factor alpha of the point a * base - offset that keeps a clamped
// point inside: the smallest of 2 and (point_j + offset_j) / base_j.
Extended Shortening(const MinMaxPoint& clamped, const MinMaxPoint& offset, const MinMaxPoint& base,
                    int n) {
  Extended alpha = LongestStretch;
  for (int j = 1; j <= n; ++j)
    if (base[j] != 0) alpha = std::min(alpha, (clamped[j] + offset[j]) / base[j]);
  return alpha;
}

// alpha * base - offset, put inside the limits: a vertex holds the point
// its value was found at.
MinMaxPoint Stretched(Extended alpha, const MinMaxPoint& base, const MinMaxPoint& offset, int n) {
  MinMaxPoint point{};
  for (int j = 1; j <= n; ++j) point[j] = alpha * base[j] - offset[j];
  ClampPoint(point);
  return point;
}

// Whether the simplex has closed in on its best vertex: the values agree
// within the tolerance of the best value (absolutely when that is below the
// tolerance), and every vertex lies within the tolerance of the best
// vertex's coordinates (a coordinate near zero does not count).
Extended ValueScale(Extended value, Extended tolerance) {
  return std::fabs(value) >= tolerance ? std::fabs(value) : 1;
}

bool SimplexConverged(const Simplex& s, Extended tolerance) {
  constexpr Extended NearZero = 1E-30L;
  const Extended scale = ValueScale(s.value[s.lo], tolerance);
  if (s.value[s.hi] > s.value[s.lo] + tolerance * scale) return false;
  const MinMaxPoint& lo = s.vertex[s.lo];
  for (int j = 1; j <= s.n; ++j) {
    const Extended allowed = std::fabs(tolerance * lo[j]);
    if (allowed <= NearZero) continue;
    for (int k = 0; k <= s.n; ++k)
      if (std::fabs(s.vertex[k][j] - lo[j]) > allowed) return false;
  }
  return true;
}

// A new simplex around the best vertex: each other vertex a step of a
// twentieth of its variable's range along one axis (of its value, at least
// 1, without limits), inwards at the upper limit.
void RestartSimplex(Simplex& s) {
  const MinMaxPoint best = s.vertex[s.lo];
  const Extended bestValue = s.value[s.lo];
  s.vertex[0] = best;
  s.value[0] = bestValue;
  for (int k = 1; k <= s.n; ++k) {
    const VariableRec& v = IndependentVariable(k);
    const bool limited = std::fabs(v.Lower) < InfinityValue && std::fabs(v.Upper) < InfinityValue;
    const Extended range = limited ? v.Upper - v.Lower : std::max<Extended>(std::fabs(best[k]), 1);
    const Extended step = range / 20;
    s.vertex[k] = best;
    s.vertex[k][k] = best[k] + step <= v.Upper ? best[k] + step : best[k] - step;
    s.value[k] = ObjectiveAtPoint(s.vertex[k]);
  }
  RankSimplex(s);
}

}  // namespace

void RankSimplex(Simplex& s) {
  s.lo = s.hi = 0;
  for (int k = 1; k <= s.n; ++k) {
    if (s.value[k] < s.value[s.lo]) s.lo = k;
    if (s.value[k] > s.value[s.hi]) s.hi = k;
  }
  s.secondBest = s.lo == 0 ? 1 : 0;
  s.secondWorst = s.hi == 0 ? 1 : 0;
  for (int k = 0; k <= s.n; ++k) {
    if (k != s.lo && s.value[k] < s.value[s.secondBest]) s.secondBest = k;
    if (k != s.hi && s.value[k] > s.value[s.secondWorst]) s.secondWorst = k;
  }
}

bool ClampPoint(MinMaxPoint& point) {
  bool moved = false;
  for (int i = 1; i <= MinMaxSettings.NIndependent; ++i) {
    const VariableRec& v = IndependentVariable(i);
    const Extended inside = std::max(v.Lower, std::min(point[i], v.Upper));
    moved = moved || inside != point[i];
    point[i] = inside;
  }
  return moved;
}

MinMaxPoint ReflectWorst(const Simplex& s, MinMaxPoint& centroid) {
  const int n = s.n;
  MinMaxPoint reflected{};
  for (int j = 1; j <= n; ++j) {
    Extended sum = 0;
    for (int k = 0; k <= n; ++k) sum += s.vertex[k][j];
    centroid[j] = (sum - s.vertex[s.hi][j]) / n;
    reflected[j] = 2 * centroid[j] - s.vertex[s.hi][j];
  }
  if (ClampPoint(reflected))
    reflected =
        Stretched(Shortening(reflected, s.vertex[s.hi], centroid, n), centroid, s.vertex[s.hi], n);
  return reflected;
}

void ReplaceWorst(Simplex& s, const MinMaxPoint& point, Extended value) {
  s.vertex[s.hi] = point;
  s.value[s.hi] = value;
}

void ShrinkSimplex(Simplex& s) {
  for (int k = 0; k <= s.n; ++k) {
    if (k == s.lo) continue;
    for (int j = 1; j <= s.n; ++j) s.vertex[k][j] = (s.vertex[k][j] + s.vertex[s.lo][j]) / 2;
    s.value[k] = ObjectiveAtPoint(s.vertex[k]);
  }
}

void NelderMeadStep(Simplex& s, const MinMaxPoint& reflected, Extended reflectedValue,
                    const MinMaxPoint& centroid) {
  const int n = s.n;
  if (reflectedValue >= s.value[s.secondWorst]) {
    if (reflectedValue < s.value[s.hi]) ReplaceWorst(s, reflected, reflectedValue);
    MinMaxPoint contracted{};
    for (int j = 1; j <= n; ++j) contracted[j] = (s.vertex[s.hi][j] + centroid[j]) / 2;
    const Extended contractedValue = ObjectiveAtPoint(contracted);
    if (contractedValue < s.value[s.hi])
      ReplaceWorst(s, contracted, contractedValue);
    else
      ShrinkSimplex(s);
  } else if (reflectedValue <= s.value[s.secondBest]) {
    MinMaxPoint expanded{};
    for (int j = 1; j <= n; ++j) expanded[j] = 2 * reflected[j] - centroid[j];
    if (ClampPoint(expanded))
      expanded = Stretched(Shortening(expanded, centroid, reflected, n), reflected, centroid, n);
    const Extended expandedValue = ObjectiveAtPoint(expanded);
    if (expandedValue < s.value[s.secondBest])
      ReplaceWorst(s, expanded, expandedValue);
    else
      ReplaceWorst(s, reflected, reflectedValue);
  } else {
    ReplaceWorst(s, reflected, reflectedValue);
  }
}

void NelderMeadSearch(int n) {
  MinMaxSettingsRec& settings = MinMaxSettings;
  settings.FunctionCalls = 0;
  Simplex s;
  s.n = n;
  for (int j = 1; j <= n; ++j) {
    const VariableRec& v = IndependentVariable(j);
    s.vertex[0][j] = v.Value;
    for (int k = 1; k <= n; ++k) s.vertex[k][j] = v.Lower + RandomFraction() * (v.Upper - v.Lower);
  }
  for (int k = 0; k <= n; ++k) s.value[k] = ObjectiveAtPoint(s.vertex[k]);
  RankSimplex(s);
  const Extended tolerance = settings.RelConvTolerance;
  auto calls = [&] { return settings.FunctionCalls; };
  bool restarted = false;
  Extended settledValue = 0;
  for (;;) {
    while (((!SimplexConverged(s, tolerance) && calls() < settings.MaxFunctionCalls) ||
            calls() < 5 * n) &&
           !CancelFlag) {
      if (ErrorState > 0 && !settings.StopOnError) ErrorState = 0;
      MinMaxPoint centroid{};
      const MinMaxPoint reflected = ReflectWorst(s, centroid);
      NelderMeadStep(s, reflected, ObjectiveAtPoint(reflected), centroid);
      RankSimplex(s);
      if (ErrorState > 0 && settings.StopOnError) break;
    }
    if (CancelFlag || ErrorState > 0 || calls() >= settings.MaxFunctionCalls) break;
    // A simplex pressed flat against the limits closes in on the best point
    // of a line only: a fresh one around its best vertex must find no better.
    const Extended best = s.value[s.lo];
    if (restarted && best >= settledValue - tolerance * ValueScale(settledValue, tolerance)) break;
    restarted = true;
    settledValue = best;
    RestartSimplex(s);
  }
  // The model holds the best point, not the last trial.
  SolveAtBestPoint();
}

}  // namespace zol
