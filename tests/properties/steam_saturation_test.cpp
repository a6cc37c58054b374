// The saturation line of water, against tools/steam_nbs_reference.py (which
// solves equal pressures and Gibbs functions of the two phases to full
// precision), and ice.
#include <gtest/gtest.h>

#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "properties/idealgas_steam_air/steam_ice.h"
#include "properties/idealgas_steam_air/steam_saturation.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"
#include "tests/properties/steam_checks.h"

namespace zol {
namespace {

using test::Relative;

Extended SaturationPressure(Extended T) {
  Extended liquid = 0;
  Extended vapour = 0;
  return SteamSaturationPressure(T, liquid, vapour);
}

TEST(SteamSaturation, PressureByThePhaseBalance) {
  const struct {
    Extended T, P;  // K, MPa
  } cases[] = {
      {273.16L, 0.000611731672022L}, {293.15L, 0.00233883359307L}, {373.15L, 0.101321996906L},
      {473.15L, 1.55364993039L},     {573.15L, 8.58378413088L},    {646.3L, 21.8381400574L},
  };
  // The reference differentiates the Helmholtz function, whose base part
  // has constants of 8 to 14 digits where the family's pressure has its own
  // closed form: liquid pressures part near 1E-8.
  for (const auto& c : cases) {
    EXPECT_LT(Relative(SaturationPressure(c.T), c.P), 1E-7L) << static_cast<double>(c.T);
  }
  EXPECT_EQ(ErrorState, 0);
}

// From 646.3 K to the critical point the pressure is the ancillary one and
// the densities come from power laws: the equation is never iterated there.
TEST(SteamSaturation, NearTheCriticalPointNoDensityIterationRuns) {
  const std::int64_t before = SteamResidualEvaluations;
  for (const Extended T : {646.31L, 647.0L, 647.1421L}) {
    Extended liquid = 0;
    Extended vapour = 0;
    EXPECT_EQ(SteamSaturationPressure(T, liquid, vapour), SteamVapourPressure(T));
    EXPECT_GT(liquid, vapour);
  }
  EXPECT_EQ(SteamResidualEvaluations, before);
  EXPECT_LT(Relative(SaturationPressure(646.31L), 21.8433792534L), 1E-9L);
  EXPECT_LT(SaturationPressure(647.1421L), 22.064L);
}

// Every pressure of the line comes back from its saturation temperature
// within the search's own tolerance, right up to the critical pressure.
TEST(SteamSaturation, TemperatureOfAPressure) {
  for (const Extended P : {0.62L, 2.0L, 101.325L, 1000.0L, 1553.65L, 5000.0L, 15000.0L, 21000.0L,
                           22000.0L, 22064.0L}) {
    const Extended T = SteamSaturationTemperature(P);
    ASSERT_EQ(ErrorState, 0) << static_cast<double>(P);
    EXPECT_LT(Relative(SaturationPressure(T) * 1000, P), 1E-5L) << static_cast<double>(P);
  }
  EXPECT_EQ(SteamSaturationTemperature(22064), 647.1421L);
  EXPECT_NEAR(SteamSaturationTemperature(101.325L), 373.150830559L, 3E-4L);
}

// The first guess already lies within 0.05 K of the line.
TEST(SteamSaturation, FirstGuessOfTheTemperature) {
  EXPECT_NEAR(SteamSaturationTemperatureGuess(1.55365L), 473.1262L, 1E-4L);
  EXPECT_NEAR(SteamSaturationTemperatureGuess(0.101325L), 373.1958L, 1E-4L);
}

// Below 0.6109 kPa the temperature lies on the sublimation curve.
TEST(SteamSaturation, TemperatureOnTheSublimationCurve) {
  const Extended T = SteamSaturationTemperature(0.5L);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_NEAR(T, 273.15L - 2.41597627861L, 0.01L);
  EXPECT_NEAR(SteamVapourPressure(T), 0.0005L, 1E-6L);
}

TEST(SteamSaturation, TemperatureErrors) {
  const struct {
    Extended P;
    int error;
  } cases[] = {{-1, ErrNonPositivePressure}, {22064.01L, ErrSupercriticalTwoPhase}};
  for (const auto& c : cases) {
    ErrorState = 0;
    EXPECT_EQ(SteamSaturationTemperature(c.P), SteamSaturationFailed);
    EXPECT_EQ(ErrorState, c.error);
  }
}

TEST(SteamSaturation, StateAboveTheCriticalPointFailsWithEveryValue999) {
  const SteamSaturation sat = SteamSaturationState(647.15L);
  EXPECT_EQ(ErrorState, ErrSupercriticalTwoPhase);
  for (const Extended value : {sat.P, sat.liquid.v, sat.liquid.u, sat.liquid.h, sat.liquid.s,
                               sat.vapour.v, sat.vapour.u, sat.vapour.h, sat.vapour.s}) {
    EXPECT_EQ(value, SteamSaturationFailed);
  }
}

// Below the triple point the condensed phase is ice at the sublimation
// pressure.
TEST(SteamSaturation, StateBelowTheTriplePointIsIceAndVapour) {
  const SteamSaturation sat = SteamSaturationState(263.15L);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_LT(Relative(sat.P, 0.259902867287L), 1E-9L);
  EXPECT_LT(Relative(sat.liquid.h, -354.119926975L), 1E-9L);
  EXPECT_LT(sat.liquid.v, 0.0011L);
  EXPECT_GT(sat.vapour.v, 400);
}

TEST(SteamIce, StateRaisesThePressureToTheSublimationPressure) {
  Extended P = -1;
  SteamPhaseValues ice;
  const Extended sublimation = IceState(263.15L, P, ice);
  EXPECT_LT(Relative(P, 0.259902867287L), 1E-9L);
  EXPECT_EQ(sublimation * 1000, P);

  // At 100 kPa the solid is compressed there, and u = h - P v.
  P = 100;
  IceState(263.15L, P, ice);
  EXPECT_EQ(P, 100);
  EXPECT_LT(Relative(ice.v, 0.00108914486591L), 1E-9L);
  EXPECT_LT(Relative(ice.h, -354.119926975L), 1E-9L);
  EXPECT_LT(Relative(ice.u, -354.228841462L), 1E-9L);
}

}  // namespace
}  // namespace zol
