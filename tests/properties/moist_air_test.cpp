// The correlations of moist air and the life of the temporary objects that
// its operations make.  Saturation pressures were computed independently
// (Python) from the Hyland-Wexler equations.
#include <gtest/gtest.h>

#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_object.h"
#include "core/ticks.h"
#include "core/user_interrupt.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/moist_air_correlations.h"
#include "properties/idealgas_steam_air/temporary_object.h"
#include "tests/properties/ideal_gas_calls.h"

namespace zol {
namespace {

using test::Call;
using test::Near;

TEST(MoistAirCorrelations, SaturationPressureOverWaterAndIce) {
  struct Case {
    Extended T, pws;
  };
  const Case cases[] = {
      {273.15L, 0.6112128546048001L},  // the liquid branch starts here
      {373.15L, 101.41871469638753L},
      {263.15L, 0.25990286728666245L},  // ice, T^4 coefficient -9.4840240E-13
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(WaterSatPressure(c.T), c.pws, 1E-12L)) << c.T;
    EXPECT_NEAR(WaterSatTemperature(c.T + 5, c.pws), c.T, 1E-6L) << c.T;
  }
  EXPECT_EQ(ErrorState, 0);
}

class MoistAir : public test::RecordedWarnings {};

// Above 373 K the saturation state comes from steam and stays quiet; the
// liquid keeps its linear fit once steam has found the state, and warns.
TEST_F(MoistAir, AboveTheCorrelationsSteamAnswers) {
  const VapourSat sat = VapourSatProps(150);
  TemporaryObject steam(InitSteamNbs);
  EXPECT_EQ(sat.pws, steam.Call(&PropertyObject::Pressure, {{IndicatorT, 150}, {IndicatorX, 1}}));
  EXPECT_TRUE(Warnings().empty());
  EXPECT_TRUE(Near(LiquidWaterEnthalpy(150), 4.18689213L * 150, 1E-15L));
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0].substr(0, 40), "The psychrometric routines in ZOL are ac");
  EXPECT_EQ(ErrorState, 0);
}

// Every path frees what it made, failures included: a steam state beyond
// the critical point, vapour at the total pressure.
TEST_F(MoistAir, NoTemporaryObjectOutlivesItsOperation) {
  const PropertyObjectPtr air = InitMoistAir();
  const std::int64_t live = LivePropertyObjects();
  struct Case {
    test::StateOperation op;
    std::initializer_list<test::Input> inputs;
    int error;
  };
  const Case cases[] = {
      {&PropertyObject::Entropy, {{IndicatorT, 25}, {IndicatorP, 101.325L}, {IndicatorR, 0.5L}}, 0},
      {&PropertyObject::Viscosity,
       {{IndicatorT, 25}, {IndicatorP, 101.325L}, {IndicatorW, 0.01L}},
       0},
      {&PropertyObject::WetBulb, {{IndicatorT, 150}, {IndicatorP, 500}, {IndicatorR, 0.5L}}, 0},
      {&PropertyObject::Entropy,
       {{IndicatorT, 25}, {IndicatorP, 101.325L}, {IndicatorW, 1E30L}},
       ErrVaporPressureAboveTotal},
      {&PropertyObject::Enthalpy,
       {{IndicatorT, 700}, {IndicatorP, 101.325L}, {IndicatorW, 0.01L}},
       -1},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    Call(*air, c.op, c.inputs);
    if (c.error >= 0) {
      EXPECT_EQ(ErrorState, c.error);
    } else {
      EXPECT_GT(ErrorState, 0);
    }
    EXPECT_EQ(LivePropertyObjects(), live);
  }
}

// A stop request ends a search with 58, which no retry clears.
TEST_F(MoistAir, AUserInterruptEndsTheSearches) {
  const PropertyObjectPtr air = InitMoistAir();
  // The next poll looks at the request at once.
  auto requestStop = [] {
    InterruptRequested = true;
    LastInterruptPoll = TickCount() + 1000;
  };
  struct Case {
    test::StateOperation op;
    std::initializer_list<test::Input> inputs;
  };
  const Case cases[] = {
      {&PropertyObject::Temperature,
       {{IndicatorH, 50.3355L}, {IndicatorP, 101.325L}, {IndicatorR, 0.5L}}},
      {&PropertyObject::WetBulb, {{IndicatorT, 25}, {IndicatorP, 101.325L}, {IndicatorR, 0.5L}}},
      {&PropertyObject::Temperature,
       {{IndicatorV, 0.858L}, {IndicatorP, 101.325L}, {IndicatorW, 0.01L}}},
      {&PropertyObject::Temperature,
       {{IndicatorB, 17.891L}, {IndicatorP, 101.325L}, {IndicatorR, 0.5L}}},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    requestStop();
    Call(*air, c.op, c.inputs);
    EXPECT_EQ(ErrorState, ErrUserCancelled);
  }
}

}  // namespace
}  // namespace zol
