// The ideal-gas parts of CarbonMonoxide (a fit to the NASA Glenn polynomial)
// and of Ethanol (Schroeder, Penoncello and Schroeder 2014, published with the
// residual equation it is evaluated with).  Heat capacities against the NASA
// Glenn polynomials of data/nasa (McBride, Zehe and Gordon, NASA/TP-2002-
// 211556; fixture nasa_glenn_cp0.csv, cp/R times 8.31451 J/mol-K over the
// database's molar mass), and the helmholtz check values' cv0/R.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "tests/properties/helmholtz/real_fluid_test_support.h"
#include "tests/support/csv_fixture.h"

namespace zol {
namespace {

using test::Near;

const std::map<std::string, test::FluidInit> kIdealGasPartFluids = {
    {"CarbonMonoxide", InitHelmholtzCarbonMonoxide},
    {"Ethanol", InitHelmholtzEthanol},
};

// cp0 (kJ/kg-K) from the ideal part's second tau derivative.
Extended IdealHeatCapacity(RealFluid& f, Extended T) {
  const Extended tau = f.Tcrit / T;
  return (1 - tau * tau * NumDeriv0TauTau(f, tau, 1)) * f.Rmolar / f.Mmolar;
}

using IdealGasParts = test::RealFluidTest;

TEST_F(IdealGasParts, HeatCapacityAgainstNasaGlenn) {
  // CO's fit holds within 1.2E-4 of NASA's cp/R; its molar mass, 28.001
  // against NASA's 28.0101, adds 3.3E-4 per kg.  Ethanol's own ideal part
  // and NASA's part by 0.42 % at 200 K, below 0.17 % from 250 K up.
  int rows = 0;
  for (const test::CsvRow& row : test::ReadCsvFixture("nasa_glenn_cp0.csv")) {
    const std::string name = row.at("fluid");
    const Extended T = test::ToExtended(row.at("T_K"));
    if (name == "Ethanol" && T < 250) continue;
    ++rows;
    auto f = test::MakeFluid(kIdealGasPartFluids, name);
    const double tolerance = name == "Ethanol" ? 2E-3 : 1E-3;
    EXPECT_TRUE(
        Near(IdealHeatCapacity(*f, T), test::ToExtended(row.at("cp0_kJ_per_kgK")), tolerance))
        << name << " at " << static_cast<double>(T) << " K";
  }
  EXPECT_EQ(rows, 14);
}

TEST_F(IdealGasParts, HeatCapacityAgainstTheCheckValues) {
  // Ethanol's is its equation's own; CO's fit is the rigid rotor there.
  const std::map<std::string, double> tolerance = {{"CarbonMonoxide", 1E-3}, {"Ethanol", 1E-6}};
  int rows = 0;
  for (const test::CsvRow& row : test::ReadCsvFixture("check_values.csv")) {
    const std::string name = row.at("fluid");
    if (!kIdealGasPartFluids.contains(name)) continue;
    ++rows;
    auto f = test::MakeFluid(kIdealGasPartFluids, name);
    const Extended T = test::ToExtended(row.at("T_K"));
    const Extended cv0 = IdealHeatCapacity(*f, T) * f->Mmolar / f->Rmolar - 1;
    EXPECT_TRUE(Near(cv0, test::ToExtended(row.at("cv0_over_R")), tolerance.at(name)))
        << name << " " << row.at("point");
  }
  EXPECT_EQ(rows, 6);
}

// alpha0 at delta = 1: the reference offsets at T0 and P0, and the integrals
// of cp0 from T0, in closed form (30-digit Python, mpmath).
TEST_F(IdealGasParts, EnthalpyAndEntropyAreTheIntegralsOfTheHeatCapacity) {
  const struct {
    const char* fluid;
    Extended T, alpha0;
  } cases[] = {
      {"CarbonMonoxide", 100, -13.565863250940767027L},
      {"CarbonMonoxide", 298.15L, -15.868152154735771195L},
      {"CarbonMonoxide", 500, -17.075795327972237859L},
      {"CarbonMonoxide", 1000, -18.790530708343899993L},
      {"Ethanol", 200, 13.723360872740308952L},
      {"Ethanol", 273.15L, 7.0357342610813098302L},
      {"Ethanol", 400, 0.49961133848686060995L},
      {"Ethanol", 650, -6.4756555280163640289L},
  };
  for (const auto& c : cases) {
    auto f = test::MakeFluid(kIdealGasPartFluids, c.fluid);
    EXPECT_TRUE(Near(f->Alpha0(f->Tcrit / c.T, 1), c.alpha0, 1E-15))
        << c.fluid << " at " << static_cast<double>(c.T) << " K";
  }
}

}  // namespace
}  // namespace zol
