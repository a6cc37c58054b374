// The transport correlations of Nitrogen, Argon, Oxygen and Air_ha and those
// of Ammonia, Helium, CarbonDioxide and R134a: the published check values at
// the papers' own states, the property calls at the check states of the
// data files, the frame of the operations, warnings, limits and units.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/fluid_specific_transport.h"
#include "properties/helmholtz/lemmon_jacobsen_transport.h"
#include "properties/helmholtz/real_fluid.h"
#include "tests/properties/helmholtz/real_fluid_test_support.h"

namespace zol {
namespace {

const std::map<std::string, test::FluidInit> kFluids = {
    {"Nitrogen", InitHelmholtzNitrogen}, {"Argon", InitHelmholtzArgon},
    {"Oxygen", InitHelmholtzOxygen},     {"Air_ha", InitHelmholtzAir},
    {"Ammonia", InitHelmholtzAmmonia},   {"Helium", InitHelmholtzHelium},
    {"CarbonDioxide", InitHelmholtzCarbonDioxide}, {"R134a", InitHelmholtzR134a},
};

std::unique_ptr<RealFluid> Make(const std::string& name) { return test::MakeFluid(kFluids, name); }
using test::Inputs;
using test::Near;
using RealFluidTransport = test::RealFluidTest;

// Half a unit of the last digit printed with `decimals` decimals.
double HalfUnit(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

// One state of Lemmon and Jacobsen's check tables: T (K), rho (mol/dm^3),
// the viscosity (micro-Pa s, with its decimals) and the conductivity
// (mW/m-K) there.
struct PaperState {
  const char* fluid;
  Extended T, rho, eta;
  int etaDecimals;
  Extended lambda;
  bool nearCritical;
};

TEST_F(RealFluidTransport, LemmonJacobsenCheckValues) {
  constexpr Extended Dilute = 1E-6L / 28.0134L;  // 1E-6 kg/m^3, any M: negligible
  const PaperState states[] = {
      {"Nitrogen", 100, Dilute, 6.90349L, 5, 9.27749L, false},
      {"Nitrogen", 300, Dilute, 17.8771L, 4, 25.9361L, false},
      {"Nitrogen", 100, 25, 79.7418L, 4, 103.834L, false},
      {"Nitrogen", 200, 10, 21.0810L, 4, 36.0099L, false},
      {"Nitrogen", 300, 5, 20.7430L, 4, 32.7694L, false},
      {"Nitrogen", 126.195L, 11.18L, 18.2978L, 4, 675.800L, true},
      {"Argon", 100, Dilute, 8.18940L, 5, 6.36587L, false},
      {"Argon", 300, Dilute, 22.7241L, 4, 17.8042L, false},
      {"Argon", 100, 33, 184.232L, 3, 111.266L, false},
      {"Argon", 200, 10, 25.5662L, 4, 26.1377L, false},
      {"Argon", 300, 5, 26.3706L, 4, 23.2302L, false},
      {"Argon", 150.69L, 13.4L, 27.6101L, 4, 856.793L, true},
      {"Oxygen", 100, Dilute, 7.70243L, 5, 8.94334L, false},
      {"Oxygen", 300, Dilute, 20.6307L, 4, 26.4403L, false},
      {"Oxygen", 100, 35, 172.136L, 3, 146.044L, false},
      {"Oxygen", 200, 10, 22.4445L, 4, 34.6124L, false},
      {"Oxygen", 300, 5, 23.7577L, 4, 32.5491L, false},
      {"Oxygen", 154.6L, 13.6L, 24.7898L, 4, 377.476L, true},
      {"Air_ha", 100, Dilute, 7.09559L, 5, 9.35902L, false},
      {"Air_ha", 300, Dilute, 18.5230L, 4, 26.3529L, false},
      {"Air_ha", 100, 28, 107.923L, 3, 119.221L, false},
      {"Air_ha", 200, 10, 21.1392L, 4, 35.3185L, false},
      {"Air_ha", 300, 5, 21.3241L, 4, 32.6062L, false},
      {"Air_ha", 132.64L, 10.4L, 17.7623L, 4, 75.6231L, true},
  };
  for (const PaperState& c : states) {
    auto f = Make(c.fluid);
    const std::string at = std::string(c.fluid) + " " + std::to_string(double(c.T)) + " K " +
                           std::to_string(double(c.rho));
    // The paper's nitrogen has M = 28.01348 against the fluid's 28.0134:
    // its dilute gas comes out 1.4E-6 lower.
    const double massAllowance = std::string(c.fluid) == "Nitrogen" ? 2E-6 * double(c.eta) : 0;
    EXPECT_NEAR(double(LemmonJacobsenViscosityAt(*f, c.T, c.rho)), double(c.eta),
                HalfUnit(c.etaDecimals) + massAllowance)
        << at;
    EXPECT_TRUE(Near(LemmonJacobsenConductivityAt(*f, c.T, c.rho).Total(), c.lambda,
                     c.nearCritical ? 3E-3 : 2E-5))
        << at;
    EXPECT_EQ(ErrorState, 0) << at;
  }
}

// A property call's state: T (C) and v (m^3/kg), the viscosity (Pa s) and
// the conductivity (W/m-K) there; 0 where another routine answers.
struct CallState {
  const char* fluid;
  Extended T, v, eta, lambda;
  double lambdaTolerance;
};

TEST_F(RealFluidTransport, PropertyCallsAtTheCheckStates) {
  const CallState states[] = {
      {"Nitrogen", -184.8156L, 0.00128990424669L, 1.22396133E-4L, 0.131880059L, 1E-5},
      {"Nitrogen", -83.862L, 0.0159591445898L, 1.33287189E-5L, 0.0200187969L, 1E-5},
      {"Argon", -167.6691L, 0.000760267407719L, 1.79221337E-4L, 0.111288741L, 1E-5},
      {"Argon", -47.1195L, 0.00933532486931L, 1.93908829E-5L, 0.01652599L, 1E-5},
      {"Oxygen", -164.9433L, 0.000928783266337L, 1.42369401E-4L, 0.133936732L, 1E-5},
      {"Oxygen", -41.2785L, 0.0114641129563L, 1.80018489E-5L, 0.0241272517L, 1E-5},
      {"Air_ha", -180.30816L, 0.00120235214063L, 1.2216694E-4L, 0.125635948L, 1E-5},
      {"Air_ha", -74.2032L, 0.016526152219L, 1.40958199E-5L, 0.0206197646L, 1E-5},
      {"Ammonia", 10.63L, 0.00156353876005L, 1.70118783E-4L, 0.562286839L, 1E-7},
      {"Ammonia", 334.95L, 0.0222222222222L, 2.29504362E-5L, 0.0791666315L, 1E-7},
      {"Helium", -269.51329L, 0.00688871785742L, 4.22090802E-6L, 0.0197951308L, 1E-7},
      {"Helium", -265.35705L, 0.0718596963588L, 2.00367179E-6L, 0.0147894038L, 1E-7},
      {"CarbonDioxide", -50.475436L, 0.000843311400614L, 2.57840343E-4L, 0.183656026L, 1E-5},
      {"CarbonDioxide", 183.0423L, 0.0106928998852L, 2.31729679E-5L, 0.0329093928L, 1E-5},
      {"CarbonDioxide", 61.39102L, 0.00237619997447L, 3.12035021E-5L, 0.0516919936L, 1E-5},
      {"R134a", -11.224L, 0.000737901079705L, 3.37421978E-4L, 0, 0},
      {"R134a", 181.85L, 0.00984251968494L, 1.88847477E-5L, 0, 0},
  };
  for (const CallState& c : states) {
    auto f = Make(c.fluid);
    Inputs(*f, IndicatorT, IndicatorV);
    const PropertyInputs in{c.T, c.v, 0};
    const std::string at = std::string(c.fluid) + " at " + std::to_string(double(c.T)) + " C";
    EXPECT_TRUE(Near(f->Viscosity(in), c.eta, 1E-7)) << at;
    if (c.lambda != 0) EXPECT_TRUE(Near(f->Conductivity(in), c.lambda, c.lambdaTolerance)) << at;
    EXPECT_EQ(ErrorState, 0) << at;
  }
}

TEST_F(RealFluidTransport, CarbonDioxideEnhancementAtThePaperState) {
  auto f = Make("CarbonDioxide");
  Inputs(*f, IndicatorT, IndicatorV);
  const Extended T = 310, rho = 400;
  const Extended P = f->Pressure({T - 273.15L, 1 / rho, 0});
  EXPECT_TRUE(Near(CarbonDioxideConductivityAt(*f, T, rho, P), 0.0709426L, 1E-5));
}

}  // namespace
}  // namespace zol
