// The Martin-Hou sets fitted to ZOL's own reference equations of state: the
// committed reference points are read again and each bar of the fit report
// is recomputed from the built-in record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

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
  // Propane's ideal-gas cv bends more than the five-term form follows: the
  // least largest deviation that form reaches over 0.5 to 2 Tc is 0.243 %.
  Extended cv0Limit = 0.002L;
};

TEST_F(Fits, FittedSetsMeetTheirBars) {
  for (const Fit& fit : {Fit{"reference_R134a.csv", InitMartinHouR134a},
                         Fit{"reference_Ammonia.csv", InitMartinHouAmmonia},
                         Fit{"reference_Propane.csv", InitMartinHouPropane, 0.0025L}}) {
    PropertyObjectPtr obj = fit.make();
    auto& fluid = static_cast<MartinHouFluid&>(*obj);
    fluid.MakeCurrent();
    const Extended tcK = MHCurrent[TCrit] / 1.8L;
    Bar vapourPressure{"vapour pressure", 0.01L}, liquidDensity{"liquid density", 0.003L},
        pvt{"P(T, v)", 0.005L}, cv0{"cv0", fit.cv0Limit}, latent{"latent heat", 0.015L},
        gasConductivity{"dilute conductivity", 0.02L}, gasViscosity{"dilute viscosity", 0.02L},
        liquidConductivity{"liquid conductivity", 0.02L},
        liquidViscosity{"liquid viscosity", 0.03L};
    const auto rows = test::ReadCsvFixture("../../data/martinhou/" + std::string(fit.reference));
    ASSERT_GT(rows.size(), 500u) << fit.reference;
    const Extended tmin = ToExtended(rows.front().at("T_K"));
    // The ends of a transport range are the fitted points' own, rounded in
    // the record: the bars are taken inside.
    std::map<std::string, std::pair<Extended, Extended>> ends;
    for (const auto& row : rows) {
      const Extended TK = ToExtended(row.at("T_K"));
      auto [it, fresh] = ends.try_emplace(row.at("kind"), TK, TK);
      it->second = {std::min(it->second.first, TK), std::max(it->second.second, TK)};
    }
    for (const auto& row : rows) {
      const std::string& kind = row.at("kind");
      const Extended TK = ToExtended(row.at("T_K")), T = 1.8L * TK;
      const Extended a = ToExtended(row.at("a")), b = ToExtended(row.at("b"));
      if (kind == "sat") {
        if (TK >= std::max(tmin, 233.15L) && TK <= 0.98L * tcK) {
          vapourPressure.Add(MHSatPressure(T), a * PsiaPerKPa);
        }
        liquidDensity.Add(MHLiquidDensity(T), b * LbmFt3PerKgM3);
        if (TK >= 0.6L * tcK && TK <= 0.95L * tcK) {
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
      } else if ((kind == "gas" || kind == "liq") && TK > ends[kind].first &&
                 TK < ends[kind].second) {
        const bool gas = kind == "gas";
        if (!row.at("a").empty()) {
          (gas ? gasViscosity : liquidViscosity)
              .Add(gas ? MHGasViscosity(fluid, TK) : MHLiquidViscosity(fluid, TK), a);
        }
        if (!row.at("b").empty()) {
          (gas ? gasConductivity : liquidConductivity)
              .Add(gas ? MHGasConductivity(fluid, TK) : MHLiquidConductivity(fluid, TK), b);
        }
      }
    }
    for (const Bar* bar : {&vapourPressure, &liquidDensity, &pvt, &cv0, &latent, &gasConductivity,
                           &liquidConductivity, &gasViscosity, &liquidViscosity}) {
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
  // Propane_mh likewise, and its fitted viscosity next to its twin's.
  PropertyObjectPtr propane = InitMartinHouPropane();
  PropertyObjectPtr propaneTwin = InitHelmholtzPropane();
  for (const Extended T : {-20.0L, 20.0L}) {
    const Extended v = Call(*propane, &PropertyObject::Volume, {{IndicatorT, T}, {IndicatorX, 1}});
    const Extended vRef =
        Call(*propaneTwin, &PropertyObject::Volume, {{IndicatorT, T}, {IndicatorX, 1}});
    EXPECT_NEAR(vRef / v, 1, 0.01L) << double(T);
  }
  const Extended mu =
      Call(*propane, &PropertyObject::Viscosity, {{IndicatorT, 25}, {IndicatorP, 1}});
  const Extended muRef =
      Call(*propaneTwin, &PropertyObject::Viscosity, {{IndicatorT, 25}, {IndicatorP, 1}});
  // The non-polar dense-gas term adds about 3.5 % even at 1 kPa.
  EXPECT_NEAR(mu / muRef, 1, 0.05L);
  EXPECT_EQ(ErrorState, 0);
  // Without reference viscosities the fits have no viscosity.
  Call(*r134a, &PropertyObject::Viscosity, {{IndicatorT, 25}, {IndicatorP, 100}});
  EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable);
  ErrorState = 0;
}

}  // namespace
}  // namespace zol
