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
#include "properties/helmholtz/per_fluid_transport.h"
#include "properties/helmholtz/helmholtz_flash.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/lemmon_jacobsen_transport.h"
#include "properties/helmholtz/real_fluid.h"
#include "tests/properties/helmholtz/real_fluid_test_support.h"

namespace zol {
namespace {

const std::map<std::string, test::FluidInit> kTransportFluids = {
    {"Nitrogen", InitHelmholtzNitrogen},
    {"Argon", InitHelmholtzArgon},
    {"Oxygen", InitHelmholtzOxygen},
    {"Air_ha", InitHelmholtzAir},
    {"Ammonia", InitHelmholtzAmmonia},
    {"Helium", InitHelmholtzHelium},
    {"CarbonDioxide", InitHelmholtzCarbonDioxide},
    {"R134a", InitHelmholtzR134a},
};

std::unique_ptr<RealFluid> MakeTransportFluid(const std::string& name) {
  return test::MakeFluid(kTransportFluids, name);
}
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
    auto f = MakeTransportFluid(c.fluid);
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

// A check value of a correlation at T (K) and a density: the value in the
// paper's unit and the tolerance, absolute.
struct CheckValue {
  Extended T, rho, value;
  double tolerance;
};

TEST_F(RealFluidTransport, AmmoniaAndCarbonDioxideCheckValues) {
  auto ammonia = MakeTransportFluid("Ammonia");
  const CheckValue ammoniaViscosity[] = {// rho in mol/dm^3, micro-Pa s
                                         {200, 0.0039L, 6.95L, 0.005},
                                         {200, 42.7544L, 507.28L, 0.005},
                                         {398, 7.0447L, 17.67L, 0.005},
                                         {398, 21.0667L, 43.95L, 0.005}};
  for (const CheckValue& c : ammoniaViscosity) {
    EXPECT_NEAR(double(AmmoniaViscosityAt(*ammonia, c.T, c.rho) * 1E6L), double(c.value),
                c.tolerance)
        << double(c.T) << " K " << double(c.rho);
  }
  auto co2 = MakeTransportFluid("CarbonDioxide");
  const CheckValue co2Viscosity[] = {// rho in kg/m^3, micro-Pa s
                                     {220, 2.440L, 11.06L, 0.005},
                                     {300, 1.773L, 15.02L, 0.005},
                                     {800, 0.662L, 35.09L, 0.005}};
  for (const CheckValue& c : co2Viscosity) {
    EXPECT_NEAR(double(CarbonDioxideViscosityAt(*co2, c.T, c.rho) * 1E6L), double(c.value),
                c.tolerance)
        << double(c.T) << " K";
  }
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(warnings.lines.empty());
}

// Helium's correlations at states of T (K) and P (kPa), within 1 %.
TEST_F(RealFluidTransport, HeliumCheckValuesAtTemperatureAndPressure) {
  auto helium = MakeTransportFluid("Helium");
  Inputs(*helium, IndicatorT, IndicatorP);
  const CheckValue viscosity[] = {// P in kPa, micro-Pa s
                                  {3.6L, 180, 3.745L, 0},
                                  {50, 180, 6.376L, 0},
                                  {400, 180, 24.29L, 0}};
  for (const CheckValue& c : viscosity) {
    EXPECT_TRUE(Near(helium->Viscosity({c.T - 273.15L, c.rho, 0}) * 1E6L, c.value, 0.01))
        << double(c.T) << " K";
  }
  const CheckValue conductivity[] = {// P in kPa, W/m-K
                                     {800, 100, 0.3085L, 0}, {300, 100, 0.1560L, 0},
                                     {20, 100, 0.0262L, 0},  {8, 100, 0.0145L, 0},
                                     {8, 2000, 0.0308L, 0},  {20, 2000, 0.0328L, 0}};
  for (const CheckValue& c : conductivity) {
    EXPECT_TRUE(Near(helium->Conductivity({c.T - 273.15L, c.rho, 0}), c.value, 0.01))
        << double(c.T) << " K " << double(c.rho) << " kPa";
  }
  EXPECT_EQ(ErrorState, 0);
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
    auto f = MakeTransportFluid(c.fluid);
    Inputs(*f, IndicatorT, IndicatorV);
    const PropertyInputs in{c.T, c.v, 0};
    const std::string at = std::string(c.fluid) + " at " + std::to_string(double(c.T)) + " C";
    EXPECT_TRUE(Near(f->Viscosity(in), c.eta, 1E-7)) << at;
    if (c.lambda != 0) {
      EXPECT_TRUE(Near(f->Conductivity(in), c.lambda, c.lambdaTolerance)) << at;
    }
    EXPECT_EQ(ErrorState, 0) << at;
  }
}

// The saturated densities an object keeps from earlier state fixes change
// no value: one object walked to and fro between states below Tcrit gives
// what a fresh object gives at each, to the last bit.
TEST_F(RealFluidTransport, KeptSaturatedDensitiesChangeNoValue) {
  struct State {
    const char* fluid;
    Extended T, v;
    bool twoPhase;
  };
  const State states[] = {
      {"Nitrogen", -184.8156L, 0.00128990424669L, false},
      {"Nitrogen", -160, 0.0159591445898L, false},
      {"Nitrogen", -184.8156L, 0.01L, true},
      {"CarbonDioxide", -50.475436L, 0.000843311400614L, false},
      {"CarbonDioxide", 0, 0.01L, true},
      {"CarbonDioxide", -50.475436L, 0.03L, true},
  };
  std::map<std::string, std::unique_ptr<RealFluid>> walked;
  for (int round = 0; round < 2; ++round) {
    for (const State& s : states) {
      auto& f = walked[s.fluid];
      if (!f) f = MakeTransportFluid(s.fluid);
      auto fresh = MakeTransportFluid(s.fluid);
      for (RealFluid* g : {f.get(), fresh.get()}) Inputs(*g, IndicatorT, IndicatorV);
      const PropertyInputs in{s.T, s.v, 0};
      const std::string at = std::string(s.fluid) + " at " + std::to_string(double(s.v));
      EXPECT_EQ(f->Pressure(in), fresh->Pressure(in)) << at;
      EXPECT_EQ(f->Quality(in), fresh->Quality(in)) << at;
      if (s.twoPhase) continue;
      EXPECT_EQ(f->Viscosity(in), fresh->Viscosity(in)) << at;
      EXPECT_EQ(f->Conductivity(in), fresh->Conductivity(in)) << at;
      EXPECT_EQ(ErrorState, 0) << at;
    }
  }
}

// A T-v state clear of the saturated volumes skips the second look at them,
// at the state's own Tcrit/(Tcrit/T): its values are still those of the full
// path, bit for bit, also where that temperature differs from T, and a volume
// next to the line still takes the full path (the ancillary pressure).
TEST_F(RealFluidTransport, ClearSinglePhaseStatesAreFixedAsTheFullPathFixesThem) {
  for (const char* name : {"Nitrogen", "CarbonDioxide"}) {
    auto f = MakeTransportFluid(name);
    int roundedTemperatures = 0;
    for (int i = 0; i < 40; ++i) {
      const Extended T = f->Tcrit * (0.6L + 0.0097L * i);
      if (f->Tcrit / (f->Tcrit / T) != T) ++roundedTemperatures;
      const Extended vL = 1 / f->SatLiquidDensityAnc(T);
      const Extended vV = 1 / f->SatVaporDensityAnc(T);
      for (const Extended v : {0.97L * vL, 1.5L * vV, vL * (1 + 5E-10L)}) {
        const std::string at = std::string(name) + " at T = " + std::to_string(double(T)) +
                               ", v/vL = " + std::to_string(double(v / vL));
        FlashState flashed;
        flashed.inputSI = {T, v};
        FlashTV(*f, flashed);
        FlashState full;
        PropertiesFromTauDelta(*f, f->Tcrit / T, f->vcrit / v, full);
        EXPECT_EQ(flashed.T, full.T) << at;
        EXPECT_EQ(flashed.v, full.v) << at;
        EXPECT_EQ(flashed.P, full.P) << at;
        EXPECT_EQ(flashed.u, full.u) << at;
        EXPECT_EQ(flashed.h, full.h) << at;
        EXPECT_EQ(flashed.s, full.s) << at;
        EXPECT_EQ(ErrorState, 0) << at;
      }
    }
    EXPECT_GT(roundedTemperatures, 0) << name;
  }
}

TEST_F(RealFluidTransport, CarbonDioxideEnhancementAtThePaperState) {
  auto f = MakeTransportFluid("CarbonDioxide");
  Inputs(*f, IndicatorT, IndicatorV);
  const Extended T = 310, rho = 400;
  const Extended P = f->Pressure({T - 273.15L, 1 / rho, 0});
  EXPECT_TRUE(Near(CarbonDioxideConductivityAt(*f, T, rho, P), 0.0709426L, 1E-5));
}

// On the saturation line the conductivity steps the pressure off it: 1.01 P
// on the liquid side (x up to 0.001), 0.99 P on the vapour side (from
// 0.999); the density there is the saturated phase's.
TEST_F(RealFluidTransport, CarbonDioxideConductivitySaturatedStates) {
  auto f = MakeTransportFluid("CarbonDioxide");
  const Extended Tc = 0, T = Tc + 273.15L;
  const struct {
    Extended x, phase, factor;
  } sides[] = {{0, 0, 1.01L}, {0.001L, 0, 1.01L}, {0.999L, 1, 0.99L}, {1, 1, 0.99L}};
  for (const auto& side : sides) {
    Inputs(*f, IndicatorT, IndicatorX);
    const PropertyInputs saturated{Tc, side.phase, 0};
    const Extended rho = 1 / f->Volume(saturated), P = f->Pressure(saturated);
    const Extended lambda = f->Conductivity({Tc, side.x, 0});
    EXPECT_EQ(ErrorState, 0) << double(side.x);
    EXPECT_TRUE(Near(lambda, CarbonDioxideConductivityAt(*f, T, rho, side.factor * P), 1E-12))
        << double(side.x);
  }
  // The vapour's enhancement feels the step.
  Inputs(*f, IndicatorT, IndicatorX);
  const Extended rhoV = 1 / f->Volume({Tc, 1, 0}), P = f->Pressure({Tc, 1, 0});
  EXPECT_FALSE(
      Near(f->Conductivity({Tc, 1, 0}), CarbonDioxideConductivityAt(*f, T, rhoV, P), 1E-5));
}

// Which operations of a fluid are its own, and a saturation temperature (C).
struct OwnOperations {
  const char* fluid;
  bool conductivity;
  Extended Tsat;
};
const OwnOperations kOwn[] = {
    {"Nitrogen", true, -190},   {"Argon", true, -180}, {"Oxygen", true, -180},
    {"Air_ha", true, -190},     {"Ammonia", true, 0},  {"Helium", true, -270},
    {"CarbonDioxide", true, 0}, {"R134a", false, 0},
};

using Operation = Extended (PropertyObject::*)(const PropertyInputs&);

// Quiet objects, two-phase states and states next to the saturation line.
TEST_F(RealFluidTransport, FrameOfTheOperations) {
  struct Kind {
    Operation op;
    const char* name;
    int help;
  };
  const Kind kinds[] = {{&PropertyObject::Viscosity, "Viscosity", 144},
                        {&PropertyObject::Conductivity, "Conductivity", 130}};
  for (const OwnOperations& c : kOwn) {
    for (const Kind& k : kinds) {
      if (!c.conductivity && k.op == &PropertyObject::Conductivity) continue;
      const std::string at = std::string(c.fluid) + " " + k.name;
      auto f = MakeTransportFluid(c.fluid);
      Inputs(*f, IndicatorT, IndicatorX);
      f->Quiet = true;
      EXPECT_EQ(((*f).*k.op)({c.Tsat, 0.5L, 0}), -999) << at;
      EXPECT_EQ(ErrorState, 0) << at;
      f->Quiet = false;
      EXPECT_EQ(((*f).*k.op)({c.Tsat, 0.5L, 0}), -999) << at;
      EXPECT_EQ(ErrorState, ErrTwoPhaseUndetermined) << at;
      EXPECT_EQ(ErrorHelpContext, k.help) << at;
      EXPECT_EQ(GetMessageText(ErrorState),
                std::string(k.name) +
                    " can not be determined for a two-phase state with a "
                    "quality of 0.5.")
          << at;
      ErrorState = 0;
      for (const Extended x : {0.0005L, 0.9995L}) {
        EXPECT_GT(((*f).*k.op)({c.Tsat, x, 0}), 0) << at << " " << double(x);
        EXPECT_EQ(ErrorState, 0) << at << " " << double(x);
      }
    }
  }
  EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(RealFluidTransport, EnhancementVanishesFarFromTheCriticalPoint) {
  auto nitrogen = MakeTransportFluid("Nitrogen");
  const ConductivityTerms far = LemmonJacobsenConductivityAt(*nitrogen, 300, 5);
  EXPECT_EQ(far.critical, 0);
  EXPECT_GT(LemmonJacobsenConductivityAt(*nitrogen, 200, 10).critical, 0);
}

TEST_F(RealFluidTransport, CarbonDioxideRangeWarnings) {
  auto co2 = MakeTransportFluid("CarbonDioxide");
  EXPECT_GT(CarbonDioxideViscosityAt(*co2, 150, 1), 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("200 K <= T <= 1500 K"), std::string::npos);
  EXPECT_NE(warnings.lines[0].find(" for the viscosity of CarbonDioxide"), std::string::npos);
  EXPECT_NE(warnings.lines[0].find("The temperature provided to this function is 150 K."),
            std::string::npos);
  warnings.lines.clear();
  // 400 K and 150 MPa: the conductivity warns, the viscosity does not.
  Inputs(*co2, IndicatorT, IndicatorP);
  EXPECT_GT(co2->Viscosity({126.85L, 150000, 0}), 0);
  EXPECT_TRUE(warnings.lines.empty());
  EXPECT_GT(co2->Conductivity({126.85L, 150000, 0}), 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(warnings.lines[0], "Pressure is out of range.  The allowable range is P <= 100 MPa.");
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(RealFluidTransport, R134aReducedDensityLimit) {
  auto r134a = MakeTransportFluid("R134a");
  EXPECT_GT(R134aViscosityAt(*r134a, 250, 2.97L * 511.9L), 0);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(R134aViscosityAt(*r134a, 250, 2.971L * 511.9L), -999);
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_EQ(ErrorMessageText,
            "The R134a viscosity correlation is valid for critical densities between 0 and 2.97. "
            "The critical density for this state is 2.971");
}

TEST_F(RealFluidTransport, HeliumViscosityJoinsItsPieces) {
  for (const Extended rho : {0.5L, 20.0L, 120.0L}) {
    for (const Extended T : {100.0L, 120.0L}) {
      const Extended below = HeliumViscosityAt(std::nextafter(T, 0.0L), rho);
      const Extended above = HeliumViscosityAt(std::nextafter(T, 1000.0L), rho);
      EXPECT_TRUE(Near(above, below, 1E-12)) << double(T) << " K " << double(rho);
    }
    // Above 300 K the density terms stay those of 300 K.
    const Extended dense400 = HeliumViscosityAt(400, rho) - HeliumViscosityAt(400, 0);
    const Extended dense900 = HeliumViscosityAt(900, rho) - HeliumViscosityAt(900, 0);
    EXPECT_TRUE(Near(dense900, dense400, 1E-9)) << double(rho);
    EXPECT_NE(HeliumViscosityAt(900, rho), HeliumViscosityAt(400, rho));
  }
  // The conductivity's rho^2 ln(rho) term goes to 0 with the density.
  EXPECT_TRUE(Near(HeliumConductivityAt(300, 0), HeliumConductivityAt(300, 1E-9L), 1E-9));
}

// The same state on a molar basis gives the same SI value, in English units
// the value times the unit factor.
TEST_F(RealFluidTransport, UnitsOfTheResults) {
  struct Row {
    const char* fluid;
    Extended T, v;  // C, m^3/kg
  };
  const Row rows[] = {
      {"Nitrogen", -184.8156L, 0.00128990424669L},     {"Argon", -167.6691L, 0.000760267407719L},
      {"Oxygen", -164.9433L, 0.000928783266337L},      {"Air_ha", -180.30816L, 0.00120235214063L},
      {"Ammonia", 10.63L, 0.00156353876005L},          {"Helium", -269.51329L, 0.00688871785742L},
      {"CarbonDioxide", 61.39102L, 0.00237619997447L}, {"R134a", -11.224L, 0.000737901079705L},
  };
  for (const Row& r : rows) {
    auto f = MakeTransportFluid(r.fluid);
    Inputs(*f, IndicatorT, IndicatorV);
    const bool conductivity = std::string(r.fluid) != "R134a";
    const Extended mu = f->Viscosity({r.T, r.v, 0});
    const Extended k = conductivity ? f->Conductivity({r.T, r.v, 0}) : 0;
    UnitSettings.Specific = Molar;
    const PropertyInputs molar{r.T, r.v * f->Mmolar, 0};
    EXPECT_TRUE(Near(f->Viscosity(molar), mu, 1E-9)) << r.fluid;
    if (conductivity) {
      EXPECT_TRUE(Near(f->Conductivity(molar), k, 1E-7)) << r.fluid;
    }
    UnitSettings.Specific = Mass;
    UnitSettings.Units = Eng;
    const PropertyInputs english{r.T * 1.8L + 32, r.v * 16.01846337L, 0};
    EXPECT_TRUE(Near(f->Viscosity(english), mu * 2419.1L, 5E-5)) << r.fluid;
    if (conductivity) {
      EXPECT_TRUE(Near(f->Conductivity(english), k * 0.57782L, 5E-5)) << r.fluid;
    }
    UnitSettings.Units = SI;
    EXPECT_EQ(ErrorState, 0) << r.fluid;
  }
}

}  // namespace
}  // namespace zol
