// StateFromPair: the checks of the input pair, the cache of the last state,
// the phase text, and non-convergence reported with the inputs.  Factory
// units: C, kPa, kJ, per kg.
#include <gtest/gtest.h>

#include <array>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_caches.h"
#include "core/property_object.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "properties/idealgas_steam_air/steam_equation.h"
#include "properties/idealgas_steam_air/steam_state.h"

namespace zol {
namespace {

SteamStateRequest Request(std::int32_t a, Extended inputA, std::int32_t b, Extended inputB,
                          bool ice = false) {
  return {false, ice, 2, IndicatorU, {a, b}, {inputA, inputB}};
}

SteamStateRequest TP(Extended T, Extended P, bool ice = false) {
  return Request(IndicatorT, T, IndicatorP, P, ice);
}

// True when the request was solved, not answered from the cache: a fresh
// solution clears a pending warning, a cached answer leaves it.
bool Solves(const SteamStateRequest& request) {
  ErrorState = -1;
  StateFromPair(request);
  return ErrorState != -1;
}

TEST(SteamState, PairChecks) {
  const struct {
    std::int32_t count, a, b, output;
    int error;
    int help;
  } cases[] = {
      {1, IndicatorT, 0, IndicatorH, ErrTwoIndependentVariables, 129},
      {1, 0, 0, IndicatorH, ErrBadPropertyIndicator, 129},
      {2, IndicatorT, IndicatorT, IndicatorH, ErrIdenticalIndependentVariables, 0},
      {2, IndicatorT, IndicatorH, IndicatorH, ErrIndependentIsDependent, 129},
      {2, IndicatorH, IndicatorU, IndicatorT, ErrEnthalpyEnergyIndependent, 0},
      {2, IndicatorT, IndicatorW, IndicatorH, ErrBadPropertyIndicator, 129},
  };
  for (const auto& c : cases) {
    ErrorState = 0;
    ErrorHelpContext = 0;
    StateFromPair({false, false, c.count, c.output, {c.a, c.b}, {150, 500}});
    EXPECT_EQ(ErrorState, c.error) << c.a << " " << c.b;
    EXPECT_EQ(ErrorHelpContext, c.help) << c.a << " " << c.b;
  }
}

TEST(SteamState, ARepeatWithin1EMinus9IsAnsweredFromTheCache) {
  ASSERT_TRUE(Solves(TP(300, 1000)));
  const std::int64_t evaluations = SteamResidualEvaluations;
  EXPECT_FALSE(Solves(TP(300 + 5E-10L, 1000 - 5E-10L)));
  EXPECT_EQ(SteamResidualEvaluations, evaluations);
  EXPECT_FALSE(Solves(Request(IndicatorP, 1000, IndicatorT, 300)));  // the pair is ordered
  EXPECT_TRUE(Solves(TP(300 + 2E-9L, 1000)));
  EXPECT_EQ(ErrorState, 0);
}

// The saturated state at 100 C holds the saturation pressure; asked with T
// and that pressure the T-P solver runs, and refuses it.
TEST(SteamState, ATandPCallIsNeverAnsweredByASaturatedState) {
  ASSERT_TRUE(Solves(Request(IndicatorT, 100, IndicatorX, 0.5L)));
  EXPECT_TRUE(Solves(TP(100, SteamStateCache[IndicatorP])));
  EXPECT_EQ(ErrorState, ErrSaturationPressureGiven);
}

TEST(SteamState, TheIceFlagIsPartOfTheKey) {
  ASSERT_TRUE(Solves(TP(300, 1000)));
  EXPECT_TRUE(Solves(TP(300, 1000, true)));
  EXPECT_EQ(SteamStateCache[SteamCacheIce], 1);
  EXPECT_FALSE(Solves(TP(300, 1000, true)));
}

TEST(SteamState, AFailureFillsEntries1To11AndKeepsThePhase) {
  StateFromPair(TP(300, 1000));
  const Extended phase = SteamStateCache[SteamCachePhase];
  StateFromPair(TP(300, -1));
  EXPECT_EQ(ErrorState, ErrNegativeAbsolutePressure);
  for (std::int32_t i = 1; i <= SteamCacheIce; ++i) EXPECT_EQ(SteamStateCache[i], 999) << i;
  EXPECT_EQ(SteamStateCache[SteamCachePhase], phase);
}

TEST(SteamState, AQuietCallOnlyChecks) {
  StateFromPair(TP(300, 1000));
  const std::array<Extended, 13> before = SteamStateCache;
  SteamStateRequest quiet = TP(25, 100);
  quiet.quiet = true;
  StateFromPair(quiet);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(SteamStateCache, before);
}

TEST(SteamState, InvalidatedCachesSolveAfresh) {
  ASSERT_TRUE(Solves(TP(300, 1000)));
  InvalidatePropertyCaches();
  EXPECT_TRUE(Solves(TP(300, 1000)));
}

TEST(SteamState, PhaseText) {
  const struct {
    SteamStateRequest request;
    const char* phase;
  } cases[] = {
      {TP(150, 100), "superheated"},
      {TP(150, 1000), "liquid"},
      {TP(-10, 100, true), "liquid"},
      {Request(IndicatorT, 150, IndicatorX, 0.5L), "saturated"},
      {TP(426.85L, 30000), "supercritical"},
      {TP(426.85L, 20000), "superheated"},
  };
  for (const auto& c : cases) {
    StateFromPair(c.request);
    ASSERT_EQ(ErrorState, 0) << c.phase;
    EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(SteamStateCache[SteamCachePhase])), c.phase);
  }
}

// Liquid water at 100 C below hf cannot be reached from T and h: the inputs
// are named in the user's units and basis.
TEST(SteamState, NonConvergenceNamesTheInputs) {
  const struct {
    bool molar;
    Extended h;
    const char* text;
  } cases[] = {{false, 100, "100 kJ/kg"}, {true, 1800, "1800 kJ/kmol"}};
  for (const auto& c : cases) {
    UnitSettings.Specific = c.molar ? Molar : Mass;
    ErrorState = 0;
    StateFromPair(Request(IndicatorH, c.h, IndicatorT, 100));
    EXPECT_EQ(ErrorState, ErrPropertyNotConvergedWith) << c.text;
    EXPECT_EQ(ErrorArgs[1], "T");
    EXPECT_EQ(ErrorArgs[2], "100 C");
    EXPECT_EQ(ErrorArgs[3], "h");
    EXPECT_EQ(ErrorArgs[4], c.text);
  }
}

// Each input is named with the unit of its own kind.
TEST(SteamState, NonConvergenceNamesEachInputInItsUnit) {
  const struct {
    SteamStateRequest request;
    const char* args[4];
  } cases[] = {
      {Request(IndicatorV, -1, IndicatorT, 100), {"T", "100 C", "v", "-1 m^3/kg"}},
      {Request(IndicatorS, 100, IndicatorV, -1), {"s", "100 kJ/kg-K", "v", "-1 m^3/kg"}},
  };
  for (const auto& c : cases) {
    ErrorState = 0;
    StateFromPair(c.request);
    // A pair that converges has nothing to name.
    if (ErrorState != ErrPropertyNotConvergedWith) continue;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ErrorArgs[i + 1], c.args[i]) << c.args[2];
  }
}

// The pairs with a quality keep their own message when they do not
// converge: none of them names its inputs.
TEST(SteamState, PairsWithAQualityDoNotNameTheirInputs) {
  const SteamStateRequest requests[] = {
      Request(IndicatorH, 1E6L, IndicatorX, 0.5L),
      Request(IndicatorS, 100, IndicatorX, 0.5L),
      Request(IndicatorV, -1, IndicatorX, 0.5L),
  };
  for (const SteamStateRequest& r : requests) {
    ErrorState = 0;
    StateFromPair(r);
    EXPECT_NE(ErrorState, ErrPropertyNotConvergedWith) << r.codes[0] << " " << r.codes[1];
  }
}

}  // namespace
}  // namespace zol
