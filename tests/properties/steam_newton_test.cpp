// The Newton iterations of the steam pairs against the searches they spare:
// the same state to far below the printed digits, the same side, the same
// refusals; and the states they leave to the search.  Factory units: C, kPa,
// kJ, per kg.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/property_object.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/steam_equation.h"
#include "properties/idealgas_steam_air/steam_newton.h"
#include "properties/idealgas_steam_air/steam_saturation.h"
#include "properties/idealgas_steam_air/steam_state.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"
#include "tests/properties/steam_checks.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

using Values = std::array<Extended, 8>;  // by indicator code

struct SolveOutcome {
  int error = 0;
  Values value{};
};

SolveOutcome Solve(std::int32_t a, Extended inputA, std::int32_t b, Extended inputB, bool newton) {
  SteamNewtonEnabled = newton;
  ErrorState = 0;
  InvalidateSteamStateCache();
  std::int32_t output = IndicatorT;
  while (output == a || output == b) ++output;
  StateFromPair({false, false, 2, output, {a, b}, {inputA, inputB}});
  SolveOutcome o;
  o.error = ErrorState;
  for (std::int32_t i = IndicatorT; i <= IndicatorX; ++i) o.value[i] = SteamStateCache[i];
  SteamNewtonEnabled = true;
  return o;
}

using test::Label;

// A state the iteration answers is the one the inputs came from, far inside
// the printed digits (the searches stop at a residual of 1E-7, which leaves
// the pressure of a liquid loose), on the side the search finds; where the
// search refuses, the iteration may answer.  A state it leaves to the search
// is the search's.  True when the iteration answered.
bool ExpectSameState(std::int32_t a, std::int32_t b, const Values& from, const std::string& where) {
  const std::int64_t failures = SteamNewtonFailures;
  const SolveOutcome newton = Solve(a, from[a], b, from[b], true);
  const bool answered = SteamNewtonFailures == failures && newton.error == 0;
  const SolveOutcome search = Solve(a, from[a], b, from[b], false);
  const std::string pair = where + " from " + Label(a) + "-" + Label(b);
  if (!answered || search.error == 0) {
    EXPECT_EQ(newton.error, search.error) << pair;
    if (newton.error != 0 || search.error != 0) return answered;
    EXPECT_EQ(newton.value[IndicatorX], search.value[IndicatorX]) << pair;
  }
  const bool singlePhase = std::fabs(from[IndicatorX]) > 1;
  // u and s of a cold liquid hardly depend on the pressure (near 4 C not at
  // all): the pair fixes it only to some 0.1 kPa, h with it.
  const bool loosePressure = a == IndicatorU && b == IndicatorS && from[IndicatorX] < 0;
  for (std::int32_t code = IndicatorT; code <= IndicatorV; ++code) {
    // The search's state where the iteration gave up (its inner pressure
    // pairs may be the iteration's), the inputs' where it answered.
    const Extended want = answered && singlePhase ? from[code] : search.value[code];
    const Extended tolerance = loosePressure        ? 1E-4L
                               : !answered          ? 1E-6L
                               : code == IndicatorP ? 1E-7L
                                                    : 1E-9L;
    const Extended scale = std::fmax(std::fabs(want), code == IndicatorP ? 1000 : 1);
    EXPECT_LT(std::fabs(newton.value[code] - want) / scale, tolerance)
        << pair << " " << Label(code) << ": " << static_cast<double>(newton.value[code])
        << " against " << static_cast<double>(want);
  }
  return answered;
}

TEST(SteamNewton, GivesTheStatesBack) {
  int states = 0;
  int answered = 0;
  // Vapour, compressed liquid and supercritical states, near the critical
  // point too, at pressures below and above the critical one.
  for (const Extended T : {280.0L, 300.0L, 400.0L, 550.0L, 640.0L, 650.0L, 700.0L, 1000.0L}) {
    for (const Extended P : {1.0L, 100.0L, 3000.0L, 20000.0L, 23000.0L, 50000.0L}) {
      const SolveOutcome tp = Solve(IndicatorT, T - 273.15L, IndicatorP, P, true);
      if (tp.error != 0) continue;
      ++states;
      const std::string where =
          "T=" + std::to_string(double(T)) + " K, P=" + std::to_string(double(P));
      for (const std::int32_t code : {IndicatorH, IndicatorU, IndicatorS}) {
        answered += ExpectSameState(IndicatorP, code, tp.value, where);
      }
      answered += ExpectSameState(IndicatorH, IndicatorS, tp.value, where);
      answered += ExpectSameState(IndicatorU, IndicatorS, tp.value, where);
    }
  }
  EXPECT_GT(states, 40);
  // Single-phase states off the saturation line are the iterations' own:
  // few go to the search.
  EXPECT_GT(answered, 4 * states);
}

// Two-phase states, states on the saturation line and ice: the iteration
// gives up and the search answers as before, with the same state.
TEST(SteamNewton, LeavesTwoPhaseStatesAndIceToTheSearch) {
  struct Case {
    std::int32_t a, b;
    Extended inputA, inputB;
  };
  const SolveOutcome wet = Solve(IndicatorT, 150, IndicatorX, 0.4L, true);
  ASSERT_EQ(wet.error, 0);
  const SolveOutcome vapour = Solve(IndicatorT, 150, IndicatorX, 1, true);
  ASSERT_EQ(vapour.error, 0);
  const Case cases[] = {
      {IndicatorP, IndicatorH, wet.value[IndicatorP], wet.value[IndicatorH]},
      {IndicatorP, IndicatorS, wet.value[IndicatorP], wet.value[IndicatorS]},
      {IndicatorH, IndicatorS, wet.value[IndicatorH], wet.value[IndicatorS]},
      {IndicatorP, IndicatorH, vapour.value[IndicatorP], vapour.value[IndicatorH] + 1E-6L},
      {IndicatorP, IndicatorH, 100, -340},  // ice
  };
  for (const Case& c : cases) {
    Values from{};
    from[c.a] = c.inputA;
    from[c.b] = c.inputB;
    const std::string where =
        std::to_string(double(c.inputA)) + ", " + std::to_string(double(c.inputB));
    EXPECT_FALSE(ExpectSameState(c.a, c.b, from, where)) << where;
  }
  const SolveOutcome mixed =
      Solve(IndicatorH, wet.value[IndicatorH], IndicatorS, wet.value[IndicatorS], true);
  EXPECT_NEAR(static_cast<double>(mixed.value[IndicatorX]), 0.4, 1E-5);
}

// A state is placed on its side of the saturation line by the ancillary
// vapour pressure when it lies more than 1 % from it, and left to the phase
// balance otherwise: the ancillary lies much closer than that to the
// balance.
TEST(SteamNewton, AncillaryVapourPressureLiesNearThePhaseBalance) {
  for (Extended T = 273.16L; T < 647.1L; T += 0.5L) {
    Extended liquid = 0, vapour = 0;
    const Extended balance = SteamSaturationPressure(T, liquid, vapour);
    ASSERT_EQ(ErrorState, 0);
    EXPECT_LT(std::fabs(SteamVapourPressure(T) / balance - 1), 2E-3L) << static_cast<double>(T);
  }
}

// The sound speed of a state costs the state and one more evaluation of the
// equation, at the state's own density.
TEST(SteamNewton, SoundSpeedCostsTheStateAndOneEvaluation) {
  PropertyObjectPtr steam = InitSteamNbs();
  steam->NInputs = 2;
  steam->Indicator = {IndicatorT, IndicatorP, 0};
  for (const PropertyInputs in :
       {PropertyInputs{25, 100, 0}, PropertyInputs{400, 1000, 0}, PropertyInputs{380, 30000, 0}}) {
    InvalidateSteamStateCache();
    std::int64_t before = SteamResidualEvaluations;
    steam->Enthalpy(in);
    const std::int64_t state = SteamResidualEvaluations - before;
    InvalidateSteamStateCache();
    before = SteamResidualEvaluations;
    const Extended w = steam->SoundSpeed(in);
    EXPECT_EQ(ErrorState, 0);
    EXPECT_GT(w, 100);
    EXPECT_LE(SteamResidualEvaluations - before, state + 1) << static_cast<double>(in[0]);
  }
}

}  // namespace
}  // namespace zol
