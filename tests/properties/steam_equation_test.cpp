// The NBS/NRC equation of water, checked against tools/steam_nbs_reference.py,
// which differentiates the Helmholtz function numerically at 40 digits where
// the family writes each derivative out term by term.
#include <gtest/gtest.h>

#include <cmath>

#include "core/error_state.h"
#include "properties/idealgas_steam_air/steam_equation.h"
#include "tests/properties/steam_checks.h"

namespace zol {
namespace {

using test::Relative;

// The base function's constants have 8 to 14 digits, and the family's
// pressure and energy come from closed forms of its derivatives where the
// reference differentiates the function itself: they part by up to 1E-7.
bool Close(Extended got, Extended want) {
  return std::fabs(got - want) < 1E-7L * std::fmax(std::fabs(want), 1);
}

struct EquationCase {
  Extended rho, T;      // g/cm3, K
  Extended P, u, h, s;  // MPa, kJ/kg, kJ/kg, kJ/(kg K)
};

// Liquid, vapour, the near-critical and the cold-liquid additional terms,
// supercritical.
const EquationCase kStates[] = {
    {1, 300, 7.817233796982081L, 111.8439636876277L, 119.6611974846098L, 0.3906347178029371L},
    {0.005L, 500, 1.097221729114431L, 2666.088949556239L, 2885.533295379125L, 6.772238088699243L},
    {0.32L, 645, 21.48734190873705L, 2005.02522018931L, 2072.173163654113L, 4.390728074725482L},
    {1.05L, 275, 112.9529368467472L, 6.60845371332871L, 114.1826792816593L, 0.0148879424777926L},
    {0.6L, 900, 227.7032762617454L, 2362.09234587988L, 2741.597806316123L, 4.729228437014523L},
};

TEST(SteamEquation, PressureEnergiesAndEntropyAtGivenStates) {
  for (const EquationCase& c : kStates) {
    SCOPED_TRACE(testing::Message()
                 << "rho=" << static_cast<double>(c.rho) << " T=" << static_cast<double>(c.T));
    const SteamPressureTerms at = SteamPressure(c.rho, c.T);
    const SteamPhaseValues p = SteamPropertiesAt(c.rho, c.T);
    EXPECT_TRUE(Close(at.P, c.P)) << static_cast<double>(at.P);
    EXPECT_TRUE(Close(p.u, c.u)) << static_cast<double>(p.u);
    EXPECT_TRUE(Close(p.h, c.h)) << static_cast<double>(p.h);
    EXPECT_TRUE(Close(p.s, c.s)) << static_cast<double>(p.s);
    EXPECT_EQ(p.v, 0.001L / c.rho);
    // dP/drho, which only steers the density iteration, against a central
    // difference.
    const Extended step = c.rho * 1E-6L;
    const Extended slope =
        (SteamPressure(c.rho + step, c.T).P - SteamPressure(c.rho - step, c.T).P) / (2 * step);
    EXPECT_LT(Relative(at.dPdRho, slope), 1E-8L);
  }
  EXPECT_EQ(ErrorState, 0);
}

// A cached part answers only for the same key: the state after another
// state's evaluation is the same as a fresh one.
TEST(SteamEquation, CachedPartsAnswerOnlyTheirOwnKey) {
  const SteamPhaseValues fresh = SteamPropertiesAt(0.005L, 500);
  SteamPropertiesAt(0.005L, 501);
  SteamPropertiesAt(0.006L, 500);
  const Extended before = SteamResidualEvaluations;
  const SteamPhaseValues again = SteamPropertiesAt(0.005L, 500);
  EXPECT_EQ(SteamResidualEvaluations, before + 1);
  EXPECT_EQ(again.h, fresh.h);
  EXPECT_EQ(again.s, fresh.s);
  SteamPressure(0.005L, 500);
  EXPECT_EQ(SteamResidualEvaluations, before + 1);
}

struct DensityCase {
  Extended P, rho0, T;
  Extended rho;
};

TEST(SteamEquation, DensityFromLiquidAndVapourStarts) {
  const DensityCase cases[] = {
      {0.101325L, 1, 300, 0.996567428318L},  // liquid
      {0.101325L, 5, 300, 0.996567428318L},  // a start above 1.9 starts at 1.9
      // Vapour at 1 MPa and 300 C, from 0 (1E-8) and from its usual start.
      {1, 0, 573.15L, 0.001L / 0.257926506277L},
      {1, 1 / (0.4L * 573.15L), 573.15L, 0.001L / 0.257926506277L},
  };
  for (const DensityCase& c : cases) {
    const Extended rho = SteamDensity(c.P, c.rho0, c.T).rho;
    EXPECT_LT(Relative(rho, c.rho), 1E-7L) << static_cast<double>(c.rho0);
    // Solved to the arithmetic's resolution, so that (T, v) calls give the
    // pressure of the (T, P) call back.  The sums run in double, and a
    // liquid's pressure moves some 20,000 times as fast as its density, so
    // the last bits (which differ between processors) allow a few 1E-12.
    EXPECT_LT(Relative(SteamPressure(rho, c.T).P, c.P), 1E-10L) << static_cast<double>(c.rho0);
  }
}

// A start inside the two-phase region (dP/drho below 0) moves out on its own
// side and still reaches the phase it started nearer.
TEST(SteamEquation, DensityFromAStartWithANegativeSlope) {
  const Extended T = 573.15L;
  ASSERT_LT(SteamPressure(0.1L, T).dPdRho, 0);
  const Extended vapour = SteamDensity(8, 0.1L, T).rho;
  EXPECT_LT(vapour, 0.1L);
  EXPECT_LT(Relative(SteamPressure(vapour, T).P, 8), 1E-6L);
}

// cp, cv and the speed of sound at the caller's own density, against the
// second derivatives of the Helmholtz function in tools/steam_nbs_reference.py
// (caloric); the states name T (C) and P (kPa) as the reference takes them.
TEST(SteamEquation, HeatCapacitiesAndSoundSpeedFromTheDerivatives) {
  struct CaloricCase {
    Extended rho, T;  // g/cm3, K
    Extended cp, cv, w;
  };
  const CaloricCase cases[] = {
      {0.997061364122312L, 298.15L, 4.18308585093096L, 4.13857939841819L, 1497.27791333018L},
      {0.9880295001255L, 323.15L, 4.18146956917787L, 4.0269026614382L, 1541.45293467L},
      {0.00485663020048008L, 473.15L, 2.40036521911112L, 1.72747150453641L, 517.889266475368L},
      {0.0519521991965144L, 593.15L, 5.72601101255735L, 2.76822173575622L, 491.395119621525L},
      {0.713884582088722L, 593.15L, 5.4240334283517L, 2.98302339490478L, 977.27563965123L},
      {0.16590047537382L, 653.15L, 20.5682280899159L, 3.60216764992044L, 417.786177620137L},
      {0.358054398509466L, 673.15L, 25.079703742993L, 3.40641221636236L, 419.000790796814L},
      {2.80250970298025E-6L, 773.15L, 2.13089971280081L, 1.66935723547661L, 674.887919762293L},
      {0.0260684423076499L, 873.15L, 2.45829887136329L, 1.83552703145149L, 698.879962113076L},
  };
  for (const CaloricCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "T=" << static_cast<double>(c.T));
    const SteamCaloricTerms got = SteamCaloricAt(c.rho, c.T);
    EXPECT_LT(Relative(got.cp, c.cp), 1E-7L) << static_cast<double>(got.cp);
    EXPECT_LT(Relative(got.cv, c.cv), 1E-7L) << static_cast<double>(got.cv);
    EXPECT_LT(Relative(got.w, c.w), 1E-7L) << static_cast<double>(got.w);
  }
  EXPECT_EQ(ErrorState, 0);
}

}  // namespace
}  // namespace zol
