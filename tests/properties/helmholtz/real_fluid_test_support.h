// What the tests of the real fluids share: a fluid object by name from a
// table of constructors, the two input codes of a call, a comparison
// within a relative or an absolute tolerance, the check of one row of the
// data files' check values, and a fixture that records the warnings.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/error_state.h"
#include "core/property_object.h"
#include "core/windows/warnings_window.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/real_fluid.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/recording_windows.h"

namespace zol::test {

using FluidInit = PropertyObjectPtr (*)();

// The factory units are C, kPa, kJ, kg: C plus this is K.
inline constexpr Extended KelvinOffset = 273.15L;

template <typename Fluid = RealFluid>
std::unique_ptr<Fluid> MakeFluid(const std::map<std::string, FluidInit>& fluids,
                                 const std::string& name) {
  PropertyObjectPtr object = fluids.at(name)();
  return std::unique_ptr<Fluid>(static_cast<Fluid*>(object.release()));
}

inline void Inputs(PropertyObject& fluid, std::int32_t code1, std::int32_t code2) {
  fluid.NInputs = 2;
  fluid.Indicator = {code1, code2, 0};
}

// |got/want - 1| within relative, or |got - want| within absolute.
inline ::testing::AssertionResult Near(Extended got, Extended want, double relative,
                                       double absolute = 0) {
  const Extended diff = std::fabs(got - want);
  if (diff <= absolute || diff <= relative * std::fabs(want)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << double(got) << " != " << double(want) << " (relative "
                                       << double(diff / std::fabs(want)) << ")";
}

// Tolerances of one check row: the first derivatives (relative), the second
// derivative by tau (relative, or 1E-9 absolute) and the ideal-gas cv0/R.
struct CheckTolerances {
  double first = 1E-12;
  double tautau = 1E-5;
  double cv0 = 1E-5;
};

// The reduced products do not depend on the reducing state, so ZOL's tau
// and delta reproduce the file's columns.  The file's tau and delta carry
// more digits than its T and rho: ZOL's are taken from them.
inline void ExpectCheckRow(RealFluid& f, const CsvRow& row, const CheckTolerances& tolerance) {
  const std::string at = row.at("fluid") + " " + row.at("point");
  auto col = [&](const char* c) { return ToExtended(row.at(c)); };
  const Extended te = col("tau"), de = col("delta");
  const Extended tau = te * f.Tcrit / f.Equation->T_red;
  const Extended delta = de * f.vcrit * f.Equation->rho_red;
  const double first = tolerance.first;
  EXPECT_TRUE(Near(f.AlphaR(tau, delta), col("alphar"), 1E-12)) << at;
  EXPECT_TRUE(Near(delta * f.AlphaR_delta(tau, delta), de * col("alphar_delta"), first)) << at;
  EXPECT_TRUE(Near(tau * f.AlphaR_tau(tau, delta), te * col("alphar_tau"), first)) << at;
  EXPECT_TRUE(Near(delta * delta * f.AlphaR_deltadelta(tau, delta),
                   de * de * col("alphar_deltadelta"), 1E-5, 1E-9))
      << at;
  EXPECT_TRUE(Near(tau * tau * f.AlphaR_tautau(tau, delta), te * te * col("alphar_tautau"),
                   tolerance.tautau, 1E-9))
      << at;
  EXPECT_TRUE(Near(delta * tau * NumDerivDeltaTau(f, tau, delta), de * te * col("alphar_deltatau"),
                   1E-5, 1E-9))
      << at;
  EXPECT_TRUE(Near(-tau * tau * NumDeriv0TauTau(f, tau, delta), col("cv0_over_R"), tolerance.cv0))
      << at;
}

// A single-phase state: T (C) and v (m3/kg), and P (kPa), h (kJ/kg),
// s (kJ/kg-K), cp (kJ/kg-K) and w (m/s) there.
struct TvState {
  const char* fluid;
  Extended T, v, P, h, s, cp, w;
};

// The tolerances of a state: P, cp and w relative, h and s absolute.
struct StateTolerances {
  double P = 1E-9;
  double hs = 1E-6;
  double cpw = 2E-6;
};

// The properties of a state from T and v, with no error.
inline void ExpectTvState(RealFluid& f, const TvState& c, const StateTolerances& tolerance) {
  Inputs(f, IndicatorT, IndicatorV);
  const PropertyInputs in{c.T, c.v, 0};
  EXPECT_TRUE(Near(f.Pressure(in), c.P, tolerance.P)) << c.fluid;
  EXPECT_NEAR(double(f.Enthalpy(in)), double(c.h), tolerance.hs) << c.fluid;
  EXPECT_NEAR(double(f.Entropy(in)), double(c.s), tolerance.hs) << c.fluid;
  EXPECT_TRUE(Near(f.SpecHeat(in), c.cp, tolerance.cpw)) << c.fluid;
  EXPECT_TRUE(Near(f.SoundSpeed(in), c.w, tolerance.cpw)) << c.fluid;
  EXPECT_EQ(ErrorState, 0) << c.fluid;
}

// A fluid's saturated liquid and vapour transport at T (C), to 1E-7; a
// liquid viscosity of 0 marks a fluid whose viscosity another set gives.
// The values were computed at the ancillary saturated states, the fluid's
// refined ancillary densities: the fluid is taken as pseudo-pure here, whose
// saturated states are its ancillaries', so that the correlations are
// checked at the states their values belong to.
struct SaturatedTransport {
  const char* fluid;
  Extended T, mu0, mu1, k0, k1;
};

inline void ExpectSaturatedTransport(RealFluid& f, const SaturatedTransport& c) {
  f.IsPseudoPure = true;
  Inputs(f, IndicatorT, IndicatorX);
  if (c.mu0 != 0) {
    EXPECT_TRUE(Near(f.Viscosity({c.T, 0, 0}), c.mu0, 1E-7)) << c.fluid;
    EXPECT_TRUE(Near(f.Viscosity({c.T, 1, 0}), c.mu1, 1E-7)) << c.fluid;
  }
  EXPECT_TRUE(Near(f.Conductivity({c.T, 0, 0}), c.k0, 1E-7)) << c.fluid;
  EXPECT_TRUE(Near(f.Conductivity({c.T, 1, 0}), c.k1, 1E-7)) << c.fluid;
  EXPECT_EQ(ErrorState, 0) << c.fluid;
}

class RealFluidTest : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  void TearDown() override {
    SetWindow<WarningsWindow>(nullptr);
    ErrorState = 0;
  }
  RecordingWarningsWindow warnings;
};

}  // namespace zol::test
