// The Martin-Hou sets fitted to ZOL's own reference equations of state: the
// committed reference points are read again and each bar of the fit report
// is recomputed from the built-in record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/refrigerants_brines/family_constructors.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_fluid.h"
#include "properties/refrigerants_brines/martin_hou_transport.h"
#include "tests/properties/refrigerants_brines/martin_hou_fixture.h"
#include "tests/support/csv_fixture.h"

namespace zol {
namespace {

using test::ToExtended;
using Fits = test::MartinHouCalls;

constexpr Extended PsiaPerKPa = 1 / 6.894757293168L;
constexpr Extended LbmFt3PerKgM3 = 0.062427960576145L;

// The largest relative deviation seen, against its bar.
struct Bar {
  const char* what;
  Extended limit;
  Extended worst = 0;
  int points = 0;
  void Add(Extended computed, Extended reference) {
    worst = std::max(worst, std::fabs(computed / reference - 1));
    ++points;
  }
};

struct Fit {
  const char* reference;
  PropertyObjectPtr (*make)();
  // R134a keeps its vapour-pressure fields, 1.5 % off the reference at
  // 0.6 Tc: its Clapeyron latent heat is checked from 233.15 K on.
  Extended latentFrom;  // K
};

TEST_F(Fits, FittedSetsMeetTheirBars) {
  for (const Fit& fit : {Fit{"reference_R134a.csv", InitMartinHouR134a, 233.15L},
                         Fit{"reference_Ammonia.csv", InitMartinHouAmmonia, 0}}) {
    PropertyObjectPtr obj = fit.make();
    auto& fluid = static_cast<MartinHouFluid&>(*obj);
    fluid.MakeCurrent();
    const Extended tcK = MHCurrent[TCrit] / 1.8L;
    Bar vapourPressure{"vapour pressure", 0.01L}, liquidDensity{"liquid density", 0.003L},
        pvt{"P(T, v)", 0.005L}, cv0{"cv0", 0.002L}, latent{"latent heat", 0.015L},
        gasConductivity{"dilute conductivity", 0.02L},
        liquidConductivity{"liquid conductivity", 0.02L};
    const auto rows = test::ReadCsvFixture("../../data/martinhou/" + std::string(fit.reference));
    ASSERT_GT(rows.size(), 500u) << fit.reference;
    const Extended tmin = ToExtended(rows.front().at("T_K"));
    for (const auto& row : rows) {
      const std::string& kind = row.at("kind");
      const Extended TK = ToExtended(row.at("T_K")), T = 1.8L * TK;
      const Extended a = ToExtended(row.at("a")), b = ToExtended(row.at("b"));
      if (kind == "sat") {
        if (TK >= std::max(tmin, 233.15L) && TK <= 0.98L * tcK) {
          vapourPressure.Add(MHSatPressure(T), a * PsiaPerKPa);
        }
        liquidDensity.Add(MHLiquidDensity(T), b * LbmFt3PerKgM3);
        if (TK >= std::max(0.6L * tcK, fit.latentFrom) && TK <= 0.95L * tcK) {
          const Extended P = MHSatPressure(T);
          const Extended hfg = MHLatentHeat(P, 1 / MHLiquidDensity(T), MHVolume(P, T), T);
          latent.Add(hfg * 2.326L, ToExtended(row.at("d")));
        }
      } else if (kind == "pvt") {
        pvt.Add(MHPressure(1 / (a * LbmFt3PerKgM3), T), b * PsiaPerKPa);
      } else if (kind == "cv0") {
        const Extended cv = MHCurrent[Cv0A] +
                            T * (MHCurrent[Cv0B] + T * (MHCurrent[Cv0C] + T * MHCurrent[Cv0D])) +
                            MHCurrent[Cv0F] / (T * T);
        cv0.Add(cv * 4.1868L, a);
      } else if (kind == "gas" && !row.at("b").empty()) {
        gasConductivity.Add(MHGasConductivity(fluid, TK), b);
      } else if (kind == "liq" && !row.at("b").empty()) {
        liquidConductivity.Add(MHLiquidConductivity(fluid, TK), b);
      }
    }
    for (const Bar* bar : {&vapourPressure, &liquidDensity, &pvt, &cv0, &latent, &gasConductivity,
                           &liquidConductivity}) {
      EXPECT_LE(bar->worst, bar->limit) << fit.reference << " " << bar->what;
    }
    EXPECT_GT(pvt.points, 500) << fit.reference;
    EXPECT_EQ(ErrorState, 0);
  }
}

TEST_F(Fits, PropertyCallsOfTheFittedFluids) {
  PropertyObjectPtr r134a = InitMartinHouR134a();
  // h = 0 for the saturated liquid at -40 F (-40 C).
  EXPECT_NEAR(Call(*r134a, &PropertyObject::Enthalpy, {{IndicatorT, -40}, {IndicatorX, 0}}), 0,
              0.01L);
  // The vapour pressure stays the record's own.
  EXPECT_NEAR(Call(*r134a, &PropertyObject::P_sat, {{IndicatorT, 25}}) / 665.7980585L, 1, 1E-7L);
  // Ammonia_mh's saturated vapour against its twin.
  PropertyObjectPtr mh = InitMartinHouAmmonia();
  PropertyObjectPtr twin = InitHelmholtzAmmonia();
  const Extended vMH = Call(*mh, &PropertyObject::Volume, {{IndicatorT, 0}, {IndicatorX, 1}});
  const Extended vTwin = Call(*twin, &PropertyObject::Volume, {{IndicatorT, 0}, {IndicatorX, 1}});
  EXPECT_NEAR(vTwin / vMH, 1, 0.01L);
  // Without reference viscosities the fits have no viscosity.
  Call(*r134a, &PropertyObject::Viscosity, {{IndicatorT, 25}, {IndicatorP, 100}});
  EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable);
  ErrorState = 0;
}

}  // namespace
}  // namespace zol
