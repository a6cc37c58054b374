// The viscosity and conductivity routines of their own of Benzene, Toluene,
// Isopentane, Fluorine, Methanol, n-Dodecane, ParaHydrogen, R23, R123 and
// R125: the correlations against published values, the operations against
// an independent evaluation at single-phase states, their refusals, the
// R123 range warning, the zero-density limits and the unit bases.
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
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/transport_benzene_to_parahydrogen.h"
#include "properties/helmholtz/transport_r23_r123_r125.h"
#include "tests/properties/helmholtz/real_fluid_test_support.h"

namespace zol {
namespace {

const std::map<std::string, test::FluidInit> kOwnTransportFluids = {
    {"Benzene", InitHelmholtzBenzene},
    {"Toluene", InitHelmholtzToluene},
    {"Isopentane", InitHelmholtzIsopentane},
    {"Fluorine", InitHelmholtzFluorine},
    {"Methanol", InitHelmholtzMethanol},
    {"n-Dodecane", InitHelmholtzNDodecane},
    {"ParaHydrogen", InitHelmholtzParaHydrogen},
    {"R23", InitHelmholtzR23},
    {"R123", InitHelmholtzR123},
    {"R125", InitHelmholtzR125},
};

std::unique_ptr<RealFluid> MakeOwnTransportFluid(const std::string& name) {
  return test::MakeFluid(kOwnTransportFluids, name);
}

using test::Inputs;
using test::Near;

class OwnTransport : public test::RealFluidTest {
 protected:
  void TearDown() override {
    UnitSettings = UnitInfoRec{};
    test::RealFluidTest::TearDown();
  }
};

Extended Call(RealFluid& f, bool viscosity, const PropertyInputs& in) {
  return viscosity ? f.Viscosity(in) : f.Conductivity(in);
}

// The papers' own check values at their (T, rho), within half a unit of the
// last digit printed, or the relative tolerance given.
TEST_F(OwnTransport, PublishedCheckValues) {
  auto dodecane = MakeOwnTransportFluid("n-Dodecane");
  EXPECT_NEAR(double(DodecaneViscosityAt(*dodecane, 300, 4.4115L) * 1E6), 1484.8, 0.05);
  EXPECT_NEAR(double(DodecaneViscosityAt(*dodecane, 500, 3.4447L) * 1E6), 183.76, 0.005);
  EXPECT_NEAR(double(DodecaneConductivityAt(*dodecane, 300, 4.4115L) * 1E3), 138.29, 0.005);

  struct Point {
    Extended T, rho, mu, k;  // K, mol/dm3, uPa-s, mW/m-K
  };
  auto r23 = MakeOwnTransportFluid("R23");
  for (const Point& p : {Point{180, 21.097L, 353.88L, 143.19L}, Point{420, 7.564L, 39.459L, 50.19L},
                         Point{370, 0.03262L, 18.213L, 17.455L}}) {
    EXPECT_TRUE(Near(R23ViscosityAt(*r23, p.T, p.rho) * 1E6L, p.mu, 2E-4)) << double(p.T);
    EXPECT_TRUE(Near(R23ConductivityAt(p.T, p.rho) * 1E3L, p.k, 2E-4)) << double(p.T);
  }
  // R123 in kg/m3.
  for (const Point& p : {Point{265, 1545.8L, 627.1L, 0}, Point{265, 1.614L, 9.534L, 0},
                         Point{415, 1079.4L, 121.3L, 0}, Point{415, 118.9L, 15.82L, 0}}) {
    EXPECT_TRUE(Near(R123ViscosityAt(p.T, p.rho) * 1E6L, p.mu, 2E-4)) << double(p.rho);
  }
}

// Property calls from T (C) and v (m3/kg) at single-phase liquid and gas
// states, against an independent evaluation of the correlations at the same
// T and 1/v (Methanol's at the pressure of ZOL's equation, 16431.85 kPa).
// A value of 0 marks a slot that is not one of these routines.  The same
// call on a molar basis gives the same SI value; in English units the value
// times 2419.1 (viscosity) or 0.57782 (conductivity).
TEST_F(OwnTransport, SinglePhaseStatesInEveryBasis) {
  struct Case {
    const char* fluid;
    Extended T, v, mu, k;
  };
  const Case cases[] = {
      {"Benzene", 120.264L, 0.00127875952907L, 0, 0.115165613L},
      {"Benzene", 451.85L, 0.0164046169317L, 0, 0.0557825487L},
      {"Toluene", 141.075L, 0.0013152973485L, 0, 0.10456175L},
      {"Toluene", 426.85L, 0.0171240703949L, 0, 0.05528536L},
      {"Isopentane", 49.095L, 0.00166464244671L, 0, 0.105542158L},
      {"Isopentane", 226.85L, 0.0211865610302L, 0, 0.038008L},
      {"Fluorine", -56.529L, 0.00843363417305L, 1.95610809E-5L, 0},
      {"Methanol", 86.216L, 0.00133904583876L, 2.92617727E-4L, 0},
      {"n-Dodecane", 187.52L, 0.00159420870454L, 2.58287459E-4L, 0.103193625L},
      {"n-Dodecane", 426.85L, 0.0220706374353L, 1.13059602E-5L, 0.0522461764L},
      {"ParaHydrogen", -250.0934L, 0.0140929579075L, 1.28795456E-5L, 0},
      {"ParaHydrogen", -223.743L, 0.159628418551L, 2.64041543E-6L, 0},
      {"R23", -63.6449L, 0.000713216364817L, 2.54067844E-4L, 0.125520551L},
      {"R23", 175.7895L, 0.00949660127277L, 2.26187965E-5L, 0.027258428L},
      {"R123", 46.6317L, 0.000698574848021L, 3.63505026E-4L, 0.0744779623L},
      {"R123", 326.85L, 0.00909084879007L, 2.16952051E-5L, 0.0280997905L},
      {"R125", -35.7289L, 0.000669361877161L, 3.70626154E-4L, 0.0899699119L},
      {"R125", 226.85L, 0.0087171453099L, 2.22792726E-5L, 0.0333448909L},
  };
  constexpr Extended CubicFeetPerPound = 16.01846337L;  // (ft3/lbm) per (m3/kg)
  for (const Case& c : cases) {
    auto f = MakeOwnTransportFluid(c.fluid);
    Inputs(*f, IndicatorT, IndicatorV);
    for (const bool viscosity : {true, false}) {
      const Extended want = viscosity ? c.mu : c.k;
      if (want == 0) continue;
      const std::string at = std::string(c.fluid) + " " + std::to_string(double(c.T)) +
                             (viscosity ? " viscosity" : " conductivity");
      UnitSettings = UnitInfoRec{};
      const Extended mass = Call(*f, viscosity, {c.T, c.v, 0});
      EXPECT_TRUE(Near(mass, want, 1E-7)) << at;
      UnitSettings.Specific = Molar;
      EXPECT_TRUE(Near(Call(*f, viscosity, {c.T, c.v * f->Mmolar, 0}), mass, 1E-12)) << at;
      UnitSettings = UnitInfoRec{};
      UnitSettings.Units = Eng;
      const Extended english = Call(*f, viscosity, {c.T * 1.8L + 32, c.v * CubicFeetPerPound, 0});
      EXPECT_TRUE(Near(english, mass * (viscosity ? 2419.1L : 0.57782L), 1E-4)) << at;
      EXPECT_EQ(ErrorState, 0) << at;
    }
  }
  // Only R123's gas, at 600 K, lies outside its correlations' 253 K to 425 K
  // (and its equation's 525 K): two warnings per call.
  ASSERT_EQ(warnings.lines.size(), 12u);
  EXPECT_NE(warnings.lines[1].find("253 K <= T <= 425 K"), std::string::npos);
}

// Saturated states from T (C) and x, and a quiet object: the two-phase
// refusal with its help topic, the liquid side of Fluorine and the states
// off Methanol's liquid refused, the rest computing next to the dome.
TEST_F(OwnTransport, FramesAndRefusals) {
  struct Op {
    const char* fluid;
    bool viscosity;
    Extended T;
  };
  const Op ops[] = {
      {"Benzene", false, 100},    {"Toluene", false, 100},      {"Isopentane", false, 20},
      {"Fluorine", true, -190},   {"Methanol", true, 50},       {"n-Dodecane", true, 200},
      {"n-Dodecane", false, 200}, {"ParaHydrogen", true, -250}, {"R23", true, -50},
      {"R23", false, -50},        {"R123", true, 20},           {"R123", false, 20},
      {"R125", true, 0},          {"R125", false, 0},
  };
  for (const Op& op : ops) {
    const std::string name = op.fluid;
    const char* property = op.viscosity ? "Viscosity" : "Conductivity";
    SCOPED_TRACE(name + " " + property);
    auto f = MakeOwnTransportFluid(name);
    Inputs(*f, IndicatorT, IndicatorX);

    f->Quiet = true;
    ErrorState = 0;
    EXPECT_EQ(Call(*f, op.viscosity, {op.T, 0.5L, 0}), -999);
    EXPECT_EQ(ErrorState, 0);
    f->Quiet = false;

    ErrorHelpContext = 0;
    EXPECT_EQ(Call(*f, op.viscosity, {op.T, 0.5L, 0}), -999);
    if (name == "Methanol") {
      EXPECT_EQ(GetMessageText(ErrorState),
                "Viscosity data are not available for these conditions.");
    } else {
      EXPECT_EQ(ErrorState, ErrTwoPhaseUndetermined);
      EXPECT_EQ(GetMessageText(ErrorState),
                std::string(property) +
                    " can not be determined for a two-phase state with a "
                    "quality of 0.5.");
      EXPECT_EQ(ErrorHelpContext, op.viscosity ? 144 : 130);
    }

    for (const Extended x : {0.0L, 0.0005L, 0.999L, 0.9995L, 1.0L}) {
      ErrorState = 0;
      const Extended got = Call(*f, op.viscosity, {op.T, x, 0});
      const std::string at = "x = " + std::to_string(double(x));
      if (name == "Fluorine" && x < 1) {
        EXPECT_EQ(got, -999) << at;
        EXPECT_EQ(GetMessageText(ErrorState),
                  "Liquid viscosity data are not available for this substance or the substance "
                  "does not exist in the database.")
            << at;
      } else if (name == "Methanol" && x > 0) {
        EXPECT_EQ(got, -999) << at;
        EXPECT_EQ(ErrorState, ErrDataUnavailableForConditions) << at;
      } else {
        EXPECT_GT(got, 0) << at;
        EXPECT_EQ(ErrorState, 0) << at;
      }
    }
  }
  ErrorState = 0;
  EXPECT_TRUE(warnings.lines.empty());
}

// With an error pending, n-Dodecane's conductivity and R23's and R123's
// operations return at once: the last state stays as it was.
TEST_F(OwnTransport, PendingErrorFixesNoState) {
  const std::pair<const char*, bool> ops[] = {
      {"n-Dodecane", false}, {"R23", true}, {"R23", false}, {"R123", true}, {"R123", false}};
  for (const auto& [name, viscosity] : ops) {
    auto f = MakeOwnTransportFluid(name);
    Inputs(*f, IndicatorT, IndicatorX);
    HelmholtzState[StateSubstance] = -5;
    ErrorState = ErrInvalidOperation;
    EXPECT_EQ(Call(*f, viscosity, {20, 0, 0}), -999) << name;
    EXPECT_EQ(ErrorState, ErrInvalidOperation) << name;
    EXPECT_EQ(HelmholtzState[StateSubstance], -5) << name;
  }
}

// The liquid formula up to x = 0.999, the vapour polynomial beyond: the
// saturated vapour and a superheated state take the polynomial.
TEST_F(OwnTransport, BenzeneSidesOfTheSaturationLine) {
  auto benzene = MakeOwnTransportFluid("Benzene");
  const Extended T = 373.15L;
  const Extended liquid = std::pow(10.0L, 1.052L * std::pow(1 - T / 562.16L, 2 / 7.0L) - 1.6846L);
  const Extended vapour = 6.9298E-8L * T * T + 3.44935E-5L * T - 0.00565L;
  Inputs(*benzene, IndicatorT, IndicatorX);
  EXPECT_TRUE(Near(benzene->Conductivity({100, 0.999L, 0}), liquid, 1E-15));
  EXPECT_TRUE(Near(benzene->Conductivity({100, 1, 0}), vapour, 1E-15));
  Inputs(*benzene, IndicatorT, IndicatorP);
  EXPECT_TRUE(Near(benzene->Conductivity({100, 10, 0}), vapour, 1E-15));
  EXPECT_EQ(HelmholtzState[StateX], 100);
  EXPECT_EQ(ErrorState, 0);
}

// Message 137 as a warning with R123's own range; the value still returns.
TEST_F(OwnTransport, R123RangeWarning) {
  auto r123 = MakeOwnTransportFluid("R123");
  Inputs(*r123, IndicatorT, IndicatorX);
  const Extended mu = r123->Viscosity({-23.15L, 0, 0});
  EXPECT_GT(mu, 0);
  EXPECT_EQ(ErrorState, 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(warnings.lines[0],
            "Temperature is out of range for the viscosity of R123.  The allowable range is 253 K "
            "<= T <= 425 K. The temperature provided to this function is 250 K.");
  EXPECT_GT(r123->Conductivity({-23.15L, 0, 0}), 0);
  ASSERT_EQ(warnings.lines.size(), 2u);
  EXPECT_NE(warnings.lines[1].find(" for the thermal conductivity of R123."), std::string::npos);
  r123->Viscosity({-20, 0, 0});  // 253.15 K
  EXPECT_EQ(warnings.lines.size(), 2u);
}

// At zero density: R123's viscosity and R23's conductivity keep only their
// dilute terms, R23's and R125's viscosity their dilute gas (the values of
// an independent evaluation).
TEST_F(OwnTransport, ZeroDensityLimits) {
  for (const Extended T : {250.0L, 300.0L, 420.0L}) {
    EXPECT_TRUE(Near(R123ViscosityAt(T, 0),
                     (0.05099859L * T - 2.273638L - 2.402786E-5L * T * T) * 1E-6L, 1E-13))
        << double(T);
    EXPECT_TRUE(Near(R23ConductivityAt(T, 0), (0.05366L * T - 2.537L) * 0.001L, 1E-15))
        << double(T);
  }
  EXPECT_TRUE(
      Near(R23ViscosityAt(*MakeOwnTransportFluid("R23"), 300, 0), 1.500738647311E-5L, 1E-11));
  EXPECT_TRUE(
      Near(R23ViscosityAt(*MakeOwnTransportFluid("R23"), 200, 0), 9.949563247241E-6L, 1E-11));
  EXPECT_TRUE(
      Near(R125ViscosityAt(*MakeOwnTransportFluid("R125"), 300, 0), 1.313689663110E-5L, 1E-11));
}

}  // namespace
}  // namespace zol
