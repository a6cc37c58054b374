/*
 * Turns two known properties of water into its full state: StateFromPair checks the request, puts
 * the pair in ascending code order, converts the inputs to SI per kg and calls the solver that
 * SolverFor finds in a table. The result is not returned but left in SteamStateCache in user
 * units, where CacheAnswers can match it to a later request. Errors travel in ErrorState, and a
 * failed solve overwrites the cached state.
 */
#include "properties/idealgas_steam_air/steam_state.h"

#include <cmath>
#include <utility>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/property_caches.h"
#include "core/property_object.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_pair_solvers.h"
#include "properties/idealgas_steam_air/steam_single_phase.h"
#include "properties/idealgas_steam_air/steam_user_units.h"

namespace zol {

std::array<Extended, 13> SteamStateCache{};

namespace {

constexpr int StateInputsHelpTopic = 129;

// Zeros mean an empty cache, because CacheAnswers accepts only a negative valid flag.
void ResetSteamStateCache() { SteamStateCache.fill(0); }
ZOL_RESET_HOOK(ResetSteamStateCache)
ZOL_PROPERTY_CACHE(InvalidateSteamStateCache)

const char* Label(std::int32_t code) {
  // There is no entry for x, whose code 7 would lie past the end; NamesInputsWhenNotConverged
  // keeps pairs with x away.
  static constexpr const char* labels[] = {"", "T", "P", "h", "u", "s", "v"};
  return labels[code];
}

// The solver of each ordered pair: rows T, P, h, u, s, v; columns P to x.
SteamPairSolver SolverFor(std::int32_t a, std::int32_t b) {
  using W = SteamWorkingState;
  // Needs a < b, since the null entries are the pairs in the wrong order. For h and v, codes 3 and
  // 6, it takes row 2, column 4: StateFromEV with h.
  static constexpr SteamPairSolver solvers[6][6] = {
      {StateFromTP, StateFromTH, StateFromTU, StateFromTS, StateFromTV, StateFromTX},
      {nullptr, StateFromPH, StateFromPU, StateFromPS, StateFromPV, StateFromPX},
      {nullptr, nullptr, RejectHU, [](W& w) { StateFromES(w, IndicatorH); },
       [](W& w) { StateFromEV(w, IndicatorH); }, StateFromHX},
      {nullptr, nullptr, nullptr, [](W& w) { StateFromES(w, IndicatorU); },
       [](W& w) { StateFromEV(w, IndicatorU); }, StateFromUX},
      {nullptr, nullptr, nullptr, nullptr, StateFromSV, StateFromSX},
      {nullptr, nullptr, nullptr, nullptr, nullptr, StateFromVX},
  };
  return solvers[a - IndicatorT][b - IndicatorP];
}

// The pairs whose solvers report non-convergence with the inputs named.
bool NamesInputsWhenNotConverged(std::int32_t a, std::int32_t b) {
  return b != IndicatorX && !(a == IndicatorH && b == IndicatorU);
}

// Compares in user units, before any conversion. Stored values have been through SI and back,
// hence NearlyEqual. T and P leave the quality of a wet mixture open, so that pair is answered
// only from a single-phase state, whose x is 100 or -100.
bool CacheAnswers(std::int32_t a, std::int32_t b, Extended inputA, Extended inputB, bool isIce) {
  const std::array<Extended, 13>& c = SteamStateCache;
  if (!(c[SteamCacheValid] < 0) || RoundReal(c[SteamCacheIce]) != (isIce ? 1 : 0)) return false;
  if (!NearlyEqual(inputA, c[a]) || !NearlyEqual(inputB, c[b])) return false;
  // A T and P pair never lands on a saturated state.
  return !(a == IndicatorT && b == IndicatorP) || std::fabs(c[IndicatorX]) > 1;
}

// Ice carries the liquid side's -100 and so reads as liquid.
const char* PhaseText(const SteamWorkingState& w) {
  if (w.x < 0) return "liquid";
  if (w.x < SteamVapourSide) return "saturated";
  if (w.P > SteamCriticalP && w.T > SteamCriticalT) return "supercritical";
  return "superheated";
}

void Store(const SteamWorkingState& w, bool isIce) {
  std::array<Extended, 13>& c = SteamStateCache;
  // Must follow the order of the property codes, T = 1 to v = 6, because the loop picks by code -
  // 1.
  const Extended values[] = {w.T, w.P, w.h, w.u, w.s, w.v};
  for (std::int32_t code = IndicatorT; code <= IndicatorV; ++code) {
    c[code] = SteamValueToUser(code, values[code - 1]);
  }
  c[IndicatorX] = w.x;
  c[SteamCacheValid] = -1;
  c[SteamCacheIce] = isIce ? 1 : 0;
  c[SteamCachePhase] = InternString(PhaseText(w));
}

}  // namespace

void InvalidateSteamStateCache() {
  for (std::int32_t i = 1; i <= SteamCacheValid; ++i) SteamStateCache[i] = UnsetValue;
}

void StateFromPair(const SteamStateRequest& request) {
  // A pending error is set aside so that the checks below see only errors of this request; a cache
  // hit puts it back.
  const int pending = ErrorState;
  ErrorState = 0;
  std::int32_t a = request.codes[0];
  std::int32_t b = request.codes[1];
  if (request.inputCount != 2) {
    ErrorState = a == 0 ? ErrBadPropertyIndicator : ErrTwoIndependentVariables;
    ErrorHelpContext = StateInputsHelpTopic;
    return;
  }
  if (a == b) {
    ErrorState = ErrIdenticalIndependentVariables;
    return;
  }
  if (request.output == a || request.output == b) {
    ErrorState = ErrIndependentIsDependent;
    ErrorHelpContext = StateInputsHelpTopic;
    return;
  }
  // Only T, P, h, u, s, v and x describe a state of water.
  if (a < IndicatorT || a > IndicatorX || b < IndicatorT || b > IndicatorX) {
    ErrorState = ErrBadPropertyIndicator;
    ErrorHelpContext = StateInputsHelpTopic;
    return;
  }
  // A quiet request gets the checks only: nothing is solved and the cache stays as it was.
  if (request.quiet) return;

  Extended inputA = request.inputs[0];
  Extended inputB = request.inputs[1];
  // Inputs move with their codes, so both orders of a pair reach the same solver and cache
  // comparison.
  if (b < a) {
    std::swap(a, b);
    std::swap(inputA, inputB);
  }
  if (CacheAnswers(a, b, inputA, inputB, request.isIce)) {
    ErrorState = pending;
    return;
  }

  SteamWorkingState w;
  w.isIce = request.isIce;
  w.input = {inputA, inputB};
  for (int i = 0; i < 2; ++i) {
    const std::int32_t code = i == 0 ? a : b;
    PropArgToSI(code, w.input[i]);
    // The solvers work per kg.
    if (code >= IndicatorH && code <= IndicatorV && UnitSettings.Specific == Molar) {
      // Molar h, u, s and v become specific ones here; T, P and x lie outside the code range and
      // pass unchanged.
      w.input[i] /= SteamMolarMass;
    }
  }
  // Kept for the error text, since the solver receives w by reference and is free to change its
  // inputs.
  const std::array<Extended, 2> given = w.input;
  SolverFor(a, b)(w);
  if (ErrorState == ErrPropertyNotConverged && NamesInputsWhenNotConverged(a, b)) {
    SetError(ErrPropertyNotConvergedWith, Label(a), SteamValueText(a, given[0]), Label(b),
             SteamValueText(b, given[1]));
  }
  if (ErrorState > 0) {
    // Overwrites the earlier state, so that it cannot be read as the result of this failed
    // request.
    for (std::int32_t i = 1; i <= SteamCacheIce; ++i) SteamStateCache[i] = SteamCacheFailed;
    return;
  }
  Store(w, request.isIce);
}

}  // namespace zol
