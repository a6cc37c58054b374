// The NBS/NRC steam object against identities that any sound equation of
// state meets, through its own calls by central differences: cp = (dh/dT)_P,
// cv = (du/dT)_v and w^2 = (dP/drho)_s; and (T, v) calls that give the
// pressure of the (T, P) call back.  No published tables of this equation
// are at hand, so these identities are the oracle.  Factory units: C, kPa,
// kJ, per kg.
#include <gtest/gtest.h>

#include <cmath>

#include "core/error_state.h"
#include "core/property_object.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/steam_state.h"
#include "tests/properties/ideal_gas_calls.h"

namespace zol {
namespace {

using test::Call;
using test::Near;

// One call, solved afresh.
Extended At(PropertyObject& obj, test::StateOperation op, std::int32_t a, Extended inputA,
            std::int32_t b, Extended inputB) {
  ErrorState = 0;
  InvalidateSteamStateCache();
  const Extended value = Call(obj, op, {{a, inputA}, {b, inputB}});
  EXPECT_EQ(ErrorState, 0);
  return value;
}

TEST(SteamIdentities, HeatCapacitiesAndSoundSpeedMeetTheirDefinitions) {
  struct State {
    Extended T, P;  // C, kPa
  };
  const State states[] = {{25, 100},    {50, 100},    {200, 1000}, {320, 10000}, {320, 30000},
                          {380, 22064}, {400, 30000}, {500, 1},    {600, 10000}};
  const PropertyObjectPtr steam = InitSteamNbs();
  PropertyObject& obj = *steam;
  for (const State& c : states) {
    SCOPED_TRACE(testing::Message()
                 << "T=" << static_cast<double>(c.T) << " P=" << static_cast<double>(c.P));
    const Extended cp = At(obj, &PropertyObject::SpecHeat, IndicatorT, c.T, IndicatorP, c.P);
    const Extended cv = At(obj, &PropertyObject::Cv, IndicatorT, c.T, IndicatorP, c.P);
    const Extended w = At(obj, &PropertyObject::SoundSpeed, IndicatorT, c.T, IndicatorP, c.P);
    const Extended v = At(obj, &PropertyObject::Volume, IndicatorT, c.T, IndicatorP, c.P);
    constexpr Extended dT = 0.01L;
    const Extended dhdT =
        (At(obj, &PropertyObject::Enthalpy, IndicatorT, c.T + dT, IndicatorP, c.P) -
         At(obj, &PropertyObject::Enthalpy, IndicatorT, c.T - dT, IndicatorP, c.P)) /
        (2 * dT);
    const Extended dudT =
        (At(obj, &PropertyObject::IntEnergy, IndicatorT, c.T + dT, IndicatorV, v) -
         At(obj, &PropertyObject::IntEnergy, IndicatorT, c.T - dT, IndicatorV, v)) /
        (2 * dT);
    // (dP/drho)_s = (dP/drho)_T - (dP/dT)_rho (ds/drho)_T / (ds/dT)_rho, from
    // (T, v) calls, which evaluate the equation at their density: the P-s
    // search stops within 1E-7 kJ/kg-K, too coarse for a liquid's densities.
    auto volumeStep = [&](test::StateOperation op, Extended factor) {
      return At(obj, op, IndicatorT, c.T, IndicatorV, v / (1 + factor)) -
             At(obj, op, IndicatorT, c.T, IndicatorV, v / (1 - factor));
    };
    auto temperatureStep = [&](test::StateOperation op) {
      return At(obj, op, IndicatorT, c.T + dT, IndicatorV, v) -
             At(obj, op, IndicatorT, c.T - dT, IndicatorV, v);
    };
    constexpr Extended dRho = 1E-5L;  // relative
    const Extended drho = 2 * dRho / v;
    const Extended dPdRhoT = volumeStep(&PropertyObject::Pressure, dRho) / drho;
    const Extended dsdRhoT = volumeStep(&PropertyObject::Entropy, dRho) / drho;
    const Extended dPdTRho = temperatureStep(&PropertyObject::Pressure) / (2 * dT);
    const Extended dsdTRho = temperatureStep(&PropertyObject::Entropy) / (2 * dT);
    const Extended dPdRho = dPdRhoT - dPdTRho * dsdRhoT / dsdTRho;  // kPa m3/kg = kJ/kg
    EXPECT_TRUE(Near(cp, dhdT, 1E-5L));
    EXPECT_TRUE(Near(cv, dudT, 1E-5L));
    EXPECT_TRUE(Near(w * w, 1000 * dPdRho, 1E-5L));
  }
}

// A single-phase (T, v) state is the equation's at rho = 1/v, at every
// density up to 700 MPa.
TEST(SteamIdentities, TemperatureAndVolumeGiveThePressureBack) {
  const PropertyObjectPtr steam = InitSteamNbs();
  PropertyObject& obj = *steam;
  for (const Extended T : {300.0L, 526.85L, 626.85L, 1000.0L}) {
    for (const Extended P : {100.0L, 10000.0L, 100000.0L, 300000.0L, 400000.0L, 700000.0L}) {
      SCOPED_TRACE(testing::Message()
                   << "T=" << static_cast<double>(T) << " P=" << static_cast<double>(P));
      const Extended v = At(obj, &PropertyObject::Volume, IndicatorT, T, IndicatorP, P);
      EXPECT_TRUE(Near(At(obj, &PropertyObject::Pressure, IndicatorT, T, IndicatorV, v), P, 1E-9L));
      // A state the (T, P) call has not solved: lower, and the same state.
      const Extended lower =
          At(obj, &PropertyObject::Pressure, IndicatorT, T, IndicatorV, 1.001L * v);
      EXPECT_LT(lower, P);
      EXPECT_TRUE(Near(At(obj, &PropertyObject::Volume, IndicatorT, T, IndicatorP, lower),
                       1.001L * v, 1E-9L));
    }
  }
}

}  // namespace
}  // namespace zol
