// Every input pair of the steam state solved back to the state it came
// from: single-phase states from T and P, two-phase states from T and x.
// Factory units: C, kPa, kJ, per kg.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_object.h"
#include "core/user_interrupt.h"
#include "properties/idealgas_steam_air/steam_state.h"
#include "tests/properties/steam_checks.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

constexpr Extended Kelvin = 273.15L;

struct State {
  std::array<Extended, 8> value{};  // by indicator code, user units
};

State Solve(std::int32_t a, Extended inputA, std::int32_t b, Extended inputB) {
  ErrorState = 0;
  InvalidateSteamStateCache();
  std::int32_t output = IndicatorT;
  while (output == a || output == b) ++output;
  StateFromPair({false, false, 2, output, {a, b}, {inputA, inputB}});
  State s;
  for (std::int32_t i = IndicatorT; i <= IndicatorX; ++i) s.value[i] = SteamStateCache[i];
  return s;
}

// How close a pair gives T, P and x back, and the refusal it may give.
struct Tolerance {
  Extended T = 1E-5L;  // K
  Extended P = 1E-6L;  // relative
  Extended Pabs = 0;   // kPa, where larger than the relative one
  Extended x = 1E-6L;
  int refusal = 0;  // may stand in place of the state
  bool mustRefuse = false;
  bool anySide = false;     // at x = 0 or 1 the adjacent single phase will do
  bool saturated = false;   // a saturated state will do
  bool sameInputs = false;  // another state with the same two inputs will do
};

enum class Region { Vapour, Liquid, NearCritical, TwoPhase, Edge };

Region RegionOf(const State& s) {
  const Extended x = s.value[IndicatorX];
  const Extended T = s.value[IndicatorT] + Kelvin;
  if (x == 0 || x == 1) return Region::Edge;
  if (std::fabs(x) < 1) return Region::TwoPhase;
  if (T >= 646 && T <= 650) return Region::NearCritical;
  return x < 0 ? Region::Liquid : Region::Vapour;
}

bool Is(std::int32_t a, std::int32_t b, std::int32_t p, std::int32_t q) { return a == p && b == q; }

// The looser entries, each with its reason.  A search ends at a residual of
// 1E-7 in the base unit of the property it matches (kJ/kg, kJ/kg-K, m3/kg);
// where that property changes little with the sought variable, the variable
// is only as close as that allows.
Tolerance ToleranceFor(const State& s, std::int32_t a, std::int32_t b) {
  Tolerance t;
  const Region region = RegionOf(s);
  const bool withT = a == IndicatorT;
  const bool withP = a == IndicatorP;
  // s-v searches P over P-v as h-v and u-v do.
  const bool energyVolume = b == IndicatorV && a != IndicatorT && a != IndicatorP;
  switch (region) {
    case Region::TwoPhase:
    case Region::Edge:
      // By design: T and P of a saturated state are no pair.
      if (Is(a, b, IndicatorT, IndicatorP)) {
        t.refusal = ErrSaturationPressureGiven;
        t.mustRefuse = true;
        return t;
      }
      // The saturation temperature of a pressure stops within 1E-5 of it.
      if (withP) {
        t.T = 5E-4L;
        t.x = 1E-5L;
      }
      // h and u at a high quality have a maximum near 500 K along the line:
      // two temperatures share them.  u-x may step below 0 K from there and
      // then reports that it did not converge.
      if (Is(a, b, IndicatorH, IndicatorX) || Is(a, b, IndicatorU, IndicatorX)) {
        t.sameInputs = true;
        if (a == IndicatorU) t.refusal = ErrPropertyNotConverged;
      }
      if (Is(a, b, IndicatorS, IndicatorX)) t.T = 2E-5L;
      // v of a liquid-rich state changes by little with T; at 640 K the
      // start lies at the critical point.
      if (Is(a, b, IndicatorV, IndicatorX)) {
        t.T = region == Region::Edge ? 0.1L : 1E-3L;
        t.P = 5E-3L;
        t.refusal = ErrPropertyNotConverged;
      }
      if (!withT && !withP && b != IndicatorX) {
        t.T = 2E-5L;
        t.P = 1E-5L;
        // A wet state at 300 K has a thin vapour: as for the vapour, below.
        if (energyVolume) t.refusal = ErrPropertyNotConvergedWith;
      }
      // With T the test against the saturated values at T finds the line:
      // a saturated state's own h, u, s or v lies on it.
      if (region == Region::Edge && b != IndicatorX && !withT) {
        // On the line the pair cannot tell the phases apart, and a search may
        // stall at the jump of the property there.
        // The pressure of the liquid's edge is as loose as in the liquid.
        t.anySide = true;
        t.T = 0.5L;
        t.P = 20;
        t.x = 1E-5L;
        t.refusal = ErrPropertyNotConvergedWith;
      }
      return t;
    case Region::Liquid:
      // By design: T-h gives no compressed liquid; it refuses, or takes the
      // state as saturated.
      if (Is(a, b, IndicatorT, IndicatorH)) {
        t.refusal = ErrPropertyNotConvergedWith;
        t.saturated = true;
        t.P = 1;
        return t;
      }
      // The pressure changes u, s and v of a liquid by little.
      if (withT) t.Pabs = 10;
      if (Is(a, b, IndicatorP, IndicatorV)) t.T = 0.5L;
      if (Is(a, b, IndicatorH, IndicatorS)) {
        t.T = 1E-4L;
        t.Pabs = 0.1L;
      }
      if (Is(a, b, IndicatorU, IndicatorS)) {
        t.T = 0.005L;
        t.Pabs = 50;
        t.refusal = ErrPropertyNotConvergedWith;
      }
      // The volume of a liquid barely moves the pressure search, and at
      // 300 K and high pressures it stalls.
      if (energyVolume) {
        t.T = 0.05L;
        t.Pabs = 150;
        t.refusal = ErrPropertyNotConvergedWith;
      }
      return t;
    case Region::NearCritical:
      t.T = 0.05L;
      t.P = 1E-3L;
      t.refusal = ErrPropertyNotConvergedWith;
      return t;
    case Region::Vapour:
      if (Is(a, b, IndicatorT, IndicatorS) || Is(a, b, IndicatorT, IndicatorV)) t.P = 1E-5L;
      if (Is(a, b, IndicatorP, IndicatorS) || Is(a, b, IndicatorH, IndicatorS) ||
          Is(a, b, IndicatorU, IndicatorS)) {
        t.T = 1E-4L;
      }
      if (Is(a, b, IndicatorP, IndicatorV)) t.T = 1E-3L;
      // h-v, u-v and s-v may stand at 5E-5 of the energy or entropy.  Their
      // search starts at 100 kPa, where the volume of a thin vapour lies
      // beyond the temperatures of the P-v search: refused.
      if (energyVolume) {
        t.T = 1E-3L;
        t.P = 1E-5L;
        if (s.value[IndicatorP] < 50) t.refusal = ErrPropertyNotConvergedWith;
      }
      return t;
  }
  return t;
}

using test::Label;

void ExpectRoundTrip(const State& state, std::int32_t a, std::int32_t b, const std::string& where) {
  const Tolerance tol = ToleranceFor(state, a, b);
  const State got = Solve(a, state.value[a], b, state.value[b]);
  const std::string pair = where + " from " + Label(a) + "-" + Label(b);
  if (tol.refusal != 0 && ErrorState == tol.refusal) return;
  EXPECT_FALSE(tol.mustRefuse) << pair;
  ASSERT_EQ(ErrorState, 0) << pair;
  auto near = [&](std::int32_t code, Extended tolerance) {
    EXPECT_NEAR(static_cast<double>(got.value[code]), static_cast<double>(state.value[code]),
                static_cast<double>(tolerance))
        << pair << " " << Label(code);
  };
  if (tol.sameInputs && std::fabs(got.value[IndicatorT] - state.value[IndicatorT]) > tol.T) {
    near(a, 1E-6L * std::fabs(state.value[a]));
    near(b, 1E-6L);
    return;
  }
  near(IndicatorT, tol.T);
  near(IndicatorP, std::fmax(tol.P * state.value[IndicatorP], tol.Pabs));
  const Extended x = state.value[IndicatorX];
  if (tol.saturated && std::fabs(got.value[IndicatorX]) <= 1) return;
  if (tol.anySide && std::fabs(got.value[IndicatorX]) > 1) {
    // The adjacent single phase: liquid below x = 0, vapour above x = 1.
    EXPECT_EQ(got.value[IndicatorX], x < 0.5L ? -100 : 100) << pair;
  } else {
    near(IndicatorX, tol.x);
  }
}

TEST(SteamPairs, RoundTrips) {
  std::vector<std::pair<State, std::string>> states;
  for (const int T : {300, 400, 500, 600, 640, 646, 648, 650, 700, 800, 1000}) {
    for (const int P : {1, 10, 100, 1000, 5000, 10000, 20000, 22000, 30000, 50000}) {
      const State s = Solve(IndicatorT, T - Kelvin, IndicatorP, P);
      ASSERT_EQ(ErrorState, 0);
      states.push_back({s, "T=" + std::to_string(T) + " K, P=" + std::to_string(P)});
    }
  }
  for (const int T : {300, 400, 500, 600, 640}) {
    for (const Extended x : {0.0L, 0.3L, 0.9L, 1.0L}) {
      states.push_back({Solve(IndicatorT, T - Kelvin, IndicatorX, x),
                        "T=" + std::to_string(T) + " K, x=" + std::to_string(double(x))});
    }
  }
  for (const auto& [state, where] : states) {
    const bool twoPhase = std::fabs(state.value[IndicatorX]) <= 1;
    for (std::int32_t a = IndicatorT; a <= IndicatorV; ++a) {
      for (std::int32_t b = a + 1; b <= IndicatorX; ++b) {
        if (b == IndicatorX && !twoPhase) continue;
        if (Is(a, b, IndicatorH, IndicatorU)) continue;
        ExpectRoundTrip(state, a, b, where);
      }
    }
  }
}

// A user interrupt stops every kind of search and stands as 58, not as a
// failure to converge.
TEST(SteamPairs, AnInterruptStopsTheSearch) {
  const struct {
    std::int32_t a, b;
    Extended inputA, inputB;
  } pairs[] = {
      {IndicatorP, IndicatorH, 1000, 3050.590865L},
      {IndicatorT, IndicatorS, 300, 7.1219403L},
      {IndicatorH, IndicatorS, 3050.590865L, 7.1219403L},
      {IndicatorU, IndicatorV, 2792.664358L, 0.2579265L},
      {IndicatorS, IndicatorV, 7.1219403L, 0.2579265L},
      {IndicatorH, IndicatorX, 1547.394555L, 0.5L},
      {IndicatorV, IndicatorX, 0.8L, 0.5L},
  };
  for (const auto& p : pairs) {
    test::FakeUI().interruptAfterPolls = 0;
    LastInterruptPoll = 0;  // the next poll looks
    Solve(p.a, p.inputA, p.b, p.inputB);
    EXPECT_EQ(ErrorState, ErrUserCancelled) << Label(p.a) << "-" << Label(p.b);
    EXPECT_EQ(SteamStateCache[IndicatorT], 999);
    InterruptRequested = false;
  }
}

}  // namespace
}  // namespace zol
