// Air as an ideal gas, called as the evaluator calls it.  The expected values
// were computed independently with 40-digit arithmetic (Python and mpmath)
// from the heat-capacity formulas of Lemmon et al. (2000) and of the
// high-temperature fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/property_units.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "tests/properties/ideal_gas_calls.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

using test::Call;
using test::Near;

// The reference enthalpy and entropy below are given per kmol, so dividing by this gives the value
// per kg: 8702.525767 / 28.9669 = 300.43 kJ/kg. That is why 300.43 stands for 300 K wherever a
// later test passes an enthalpy.
constexpr Extended M = 28.9669L;

// The object is built with the fixture, before a test body runs. A test that changes UnitSettings
// afterwards still holds an object made under the earlier settings, and must make a second one if
// construction itself has to see the change.
class Air : public test::RecordedWarnings {
 protected:
  // Made under the unit settings in force.
  PropertyObjectPtr air = InitIdealGasAir();
};

// Inputs are in Celsius and kPa, results in kJ and kg, so 26.85 stands for 300 K. The rows check
// one another: cp - cv = 0.287029 = 8.31434 / 28.9669, u = h - RT = 300.43 - 86.1087, and the
// pressure row feeds back the volume of the row before it.
TEST_F(Air, StatePropertiesInTheFactoryUnits) {
  struct Case {
    const char* what;
    test::StateOperation op;
    // The array behind a braced list lives as long as the aggregate it initializes, here the cases
    // array. A list assigned to this member later would dangle after that statement.
    std::initializer_list<test::Input> inputs;
    Extended expected;
  };
  // The two entropy rows near 300 K and 1000 K give T and P in opposite orders, because a property
  // must not depend on which slot holds which input. The 50 K rows lie below the correlation's
  // stated range, which costs a warning but must still give a value and no error.
  const Case cases[] = {
      {"h(300 K)", &PropertyObject::Enthalpy, {{IndicatorT, 26.85L}}, 8702.525767L / M},
      {"s(300 K, Pref)",
       &PropertyObject::Entropy,
       {{IndicatorT, 26.85L}, {IndicatorP, 101.325L}},
       165.157677L / M},
      {"h(1000 K)", &PropertyObject::Enthalpy, {{IndicatorT, 726.85L}}, 1046.3101624272811L},
      {"s(1000 K, Pref)",
       &PropertyObject::Entropy,
       {{IndicatorP, 101.325L}, {IndicatorT, 726.85L}},
       6.9669992008635961L},
      {"u(300 K)", &PropertyObject::IntEnergy, {{IndicatorT, 26.85L}}, 214.32130352229614L},
      {"cp(300 K)", &PropertyObject::SpecHeat, {{IndicatorT, 26.85L}}, 1.0047055998571755L},
      {"cv(300 K)", &PropertyObject::Cv, {{IndicatorT, 26.85L}}, 0.71767661159816260L},
      {"c(300 K)", &PropertyObject::SoundSpeed, {{IndicatorT, 26.85L}}, 347.19904525865037L},
      {"beta(300 K, 100 kPa)",
       &PropertyObject::VolExpCoef,
       {{IndicatorT, 26.85L}, {IndicatorP, 100}},
       1 / 300.0L},
      {"v(300 K, 100 kPa)",
       &PropertyObject::Volume,
       {{IndicatorT, 26.85L}, {IndicatorP, 100}},
       1 / 1.1613228871243338L},
      {"P(300 K, v)",
       &PropertyObject::Pressure,
       {{IndicatorT, 26.85L}, {IndicatorV, 0.86108696477703862L}},
       100},
      {"h(50 K)", &PropertyObject::Enthalpy, {{IndicatorT, -223.15L}}, 49.786557156238418L},
      {"s(50 K, Pref)",
       &PropertyObject::Entropy,
       {{IndicatorT, -223.15L}, {IndicatorP, 101.325L}},
       3.9055775361187550L},
      {"fugacity", &PropertyObject::Fugacity, {{IndicatorT, 25}, {IndicatorP, 250}}, 250},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Call(*air, c.op, c.inputs), c.expected, 1E-12L)) << c.what;
    // Checked inside the loop so that a failure names the row that raised the error.
    EXPECT_EQ(ErrorState, 0) << c.what;
  }
  // Through the search for the temperature of s and v, which stops within
  // 1E-10 of the entropy.
  EXPECT_TRUE(Near(Call(*air, &PropertyObject::Pressure,
                        {{IndicatorS, 6.9669992008635961L}, {IndicatorV, 2.8327558673477708L}}),
                   101.325L, 1E-9L));
}

TEST_F(Air, OnAMolarBasisTheReferenceValuesHoldPerKmol) {
  // Must come before the second object is made: the reference values are taken per kmol only by an
  // object constructed on a molar basis.
  UnitSettings.Specific = Molar;
  const PropertyObjectPtr molar = InitIdealGasAir();
  // At 300 K the result is the reference value itself, not divided by M, so the tolerance is far
  // tighter than for the specific heats below.
  EXPECT_TRUE(
      Near(Call(*molar, &PropertyObject::Enthalpy, {{IndicatorT, 26.85L}}), 8702.525767L, 1E-15L));
  EXPECT_TRUE(
      Near(Call(*molar, &PropertyObject::Entropy, {{IndicatorT, 26.85L}, {IndicatorP, 101.325L}}),
           165.157677L, 1E-15L));
  // The specific value times M: 1.0047056 * 28.9669 = 29.1032 kJ/kmol-K. With cv at 20.7889 the
  // difference is again the gas constant, 8.3143.
  EXPECT_TRUE(Near(Call(*molar, &PropertyObject::SpecHeat, {{IndicatorT, 26.85L}}),
                   1.0047055998571755L * M, 1E-12L));
  EXPECT_TRUE(Near(Call(*molar, &PropertyObject::Cv, {{IndicatorT, 26.85L}}),
                   0.71767661159816260L * M, 1E-12L));
}

// Unlike the molar test, this one keeps the object made under the factory units, so it shows that
// energy and temperature units are applied at the call and not frozen at construction.
TEST_F(Air, OtherUnitSystemsConvertInputsAndResults) {
  UnitSettings.EUnits = Joule;
  EXPECT_TRUE(Near(Call(*air, &PropertyObject::SpecHeat, {{IndicatorT, 26.85L}}),
                   1004.7055998571755L, 1E-12L));
  EXPECT_TRUE(Near(Call(*air, &PropertyObject::Enthalpy, {{IndicatorT, 26.85L}}), 8702525.767L / M,
                   1E-12L));
  // Energy goes back to kJ first, so that the temperature unit is the only change in the checks
  // that follow.
  UnitSettings.EUnits = kJoule;
  UnitSettings.TUnits = KR;
  // A temperature alone is enough here, since beta of an ideal gas is 1/T whatever the pressure. T
  // must be absolute in that formula, and with kelvin set the input 300 is used without an offset.
  EXPECT_TRUE(
      Near(Call(*air, &PropertyObject::VolExpCoef, {{IndicatorT, 300}}), 1 / 300.0L, 1E-15L));
  // The conversion also applies to results: the same enthalpy that gives 26.85 in Celsius gives
  // 300 here.
  EXPECT_TRUE(Near(Call(*air, &PropertyObject::Temperature, {{IndicatorH, 300.43L}}), 300, 1E-12L));
}

// The enthalpy joins its two correlations at 2000 K, the entropy at 300 K.
TEST_F(Air, EnthalpyAndEntropyAreContinuousWhereTheirCorrelationsMeet) {
  // These member functions are called directly and take kelvin, so neither unit conversion nor
  // input checking stands between the test and the correlations.
  IdealGasFluid& gas = test::AsIdealGas(air);
  // nextafter gives the closest representable number above 2000, so the slope adds practically
  // nothing to the difference and a gap between the correlations shows. The comparison works only
  // while 2000 itself belongs to the lower one; otherwise both calls would use the upper one.
  EXPECT_NEAR(gas.IdealGasEnthalpyOfT(2000),
              gas.IdealGasEnthalpyOfT(std::nextafter(2000.0L, 3000.0L)), 1E-7L);
  EXPECT_NEAR(gas.IdealGasEntropyOfT(300), gas.IdealGasEntropyOfT(std::nextafter(300.0L, 400.0L)),
              1E-9L);
}

TEST_F(Air, TemperatureFromEachStateItCanBeFoundFrom) {
  EXPECT_TRUE(
      Near(Call(*air, &PropertyObject::Temperature, {{IndicatorH, 300.43L}}), 26.85L, 1E-12L));
  // The temperature whose entropy (or internal energy) matches to 1E-10.
  const Extended T1 =
      Call(*air, &PropertyObject::Temperature, {{IndicatorS, 6.9669992L}, {IndicatorP, 101.325L}});
  // The search stops on the entropy, not on the temperature, so the check puts T1 back into
  // Entropy and compares there. The internal energy and the entropy-volume pair below are checked
  // in the same way.
  EXPECT_NEAR(Call(*air, &PropertyObject::Entropy, {{IndicatorT, T1}, {IndicatorP, 101.325L}}),
              6.9669992L, 1E-10L);
  const Extended T2 = Call(*air, &PropertyObject::Temperature, {{IndicatorU, 500}});
  EXPECT_NEAR(Call(*air, &PropertyObject::IntEnergy, {{IndicatorT, T2}}), 500, 1E-10L);
  const Extended T3 =
      Call(*air, &PropertyObject::Temperature, {{IndicatorS, 6.5L}, {IndicatorV, 2}});
  EXPECT_NEAR(Call(*air, &PropertyObject::Entropy, {{IndicatorT, T3}, {IndicatorV, 2}}), 6.5L,
              1E-10L);
  // Pressure and volume fix the temperature through the gas law: 100 * 0.861087 / 0.287029 = 300
  // K, which can be compared directly.
  EXPECT_NEAR(Call(*air, &PropertyObject::Temperature,
                   {{IndicatorP, 100}, {IndicatorV, 0.86108696477703862L}}),
              26.85L, 1E-12L);
  EXPECT_EQ(ErrorState, 0);
  // The temperatures found here lie within the range of the correlations, so a warning would mean
  // that a search reported a state it only passed through.
  EXPECT_TRUE(Warnings().empty());
}

// A stop request ends a search at its next step.
TEST_F(Air, AUserInterruptEndsATemperatureSearch) {
  // Zero lets no poll pass before the interrupt. It has to be set before the call, since the
  // search polls while it runs.
  test::FakeUI().interruptAfterPolls = 0;
  // An interrupted search answers Tref rather than a half-converged temperature. The target of
  // 1000 is far from the 300.43 that belongs to 300 K, so Tref can't be mistaken for a solution;
  // the error code tells the caller that none was found.
  EXPECT_EQ(Call(*air, &PropertyObject::Temperature, {{IndicatorH, 1000}}),
            test::AsIdealGas(air).Tref);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
}

TEST_F(Air, StatesGoRoundTripFrom200To3000K) {
  // Steps of 50 are exact in binary, so the loop does reach 3000 and covers 57 states on both
  // sides of the joins at 300 K and 2000 K.
  for (Extended kelvin = 200; kelvin <= 3000; kelvin += 50) {
    const Extended T = kelvin - KelvinAtZeroCelsius;
    const Extended h = Call(*air, &PropertyObject::Enthalpy, {{IndicatorT, T}});
    // The tolerance is wider than the search's own because an error in the property becomes a
    // larger one in temperature: dT = T ds / cp, so 1E-10 in entropy at 3000 K is up to about 3E-7
    // K.
    EXPECT_NEAR(Call(*air, &PropertyObject::Temperature, {{IndicatorH, h}}), T, 1E-6L) << kelvin;
    // A pressure other than the reference 101.325 kPa brings the pressure term of the entropy into
    // play in both directions.
    const Extended s = Call(*air, &PropertyObject::Entropy, {{IndicatorT, T}, {IndicatorP, 500}});
    EXPECT_NEAR(Call(*air, &PropertyObject::Temperature, {{IndicatorS, s}, {IndicatorP, 500}}), T,
                1E-6L)
        << kelvin;
    // The same states through the other inputs of Enthalpy and Volume.
    EXPECT_TRUE(
        Near(Call(*air, &PropertyObject::Enthalpy, {{IndicatorS, s}, {IndicatorP, 500}}), h, 1E-9L))
        << kelvin;
    // Volume has to find the temperature from h first and then apply RT/P; at 300 K and 500 kPa
    // that is 0.287029 * 300 / 500 = 0.17222.
    EXPECT_TRUE(Near(Call(*air, &PropertyObject::Volume, {{IndicatorH, h}, {IndicatorP, 500}}),
                     8.31434L / M * kelvin / 500, 1E-9L))
        << kelvin;
  }
  EXPECT_EQ(ErrorState, 0);
}

// Below 2000 K the analytic cp is the enthalpy's derivative; the entropy's
// derivative agrees up to 300 K only, since above it the entropy follows the
// high-temperature fit.
TEST_F(Air, SpecHeatAgreesWithTheDerivativesOfEnthalpyAndEntropy) {
  // The helpers take kelvin and convert for the call, so that the T multiplying ds/dT below is
  // absolute.
  auto h = [&](Extended kelvin) {
    return Call(*air, &PropertyObject::Enthalpy, {{IndicatorT, kelvin - KelvinAtZeroCelsius}});
  };
  auto s = [&](Extended kelvin) {
    return Call(*air, &PropertyObject::Entropy,
                {{IndicatorT, kelvin - KelvinAtZeroCelsius}, {IndicatorP, 101.325L}});
  };
  auto cp = [&](Extended kelvin) {
    return Call(*air, &PropertyObject::SpecHeat, {{IndicatorT, kelvin - KelvinAtZeroCelsius}});
  };
  // The last step is 1910 K, so the central difference, 0.01 K to each side, never reaches across
  // the join at 2000 K.
  for (Extended T = 200; T < 2000; T += 90) {
    EXPECT_TRUE(Near((h(T + 0.01L) - h(T - 0.01L)) / 0.02L, cp(T), 1E-8L)) << T;
  }
  // At constant pressure T ds/dT equals cp. The last point is 299 K because its upper neighbour,
  // 299.01 K, still lies below the join at 300 K.
  for (Extended T : {150.0L, 250.0L, 299.0L}) {
    EXPECT_TRUE(Near(T * (s(T + 0.01L) - s(T - 0.01L)) / 0.02L, cp(T), 1E-8L)) << T;
  }
  struct Above {
    Extended T, relative;
  };
  // These are the expected relative gaps: the entropy's slope gives a cp 0.134 % low at 500 K and
  // 0.050 % low at 1000 K. Pinning them to 1E-9 makes a change to either correlation show up.
  for (Above a : {Above{500, -1.342035002E-3L}, Above{1000, -4.991001726E-4L}}) {
    const Extended TdsdT = a.T * (s(a.T + 0.01L) - s(a.T - 0.01L)) / 0.02L;
    EXPECT_NEAR((TdsdT - cp(a.T)) / cp(a.T), a.relative, 1E-9L) << a.T;
  }
  // Above 2002 K cp is the enthalpy's difference quotient over 0.2 K.
  EXPECT_TRUE(Near(cp(2100), (h(2100.1L) - h(2099.9L)) / 0.2L, 1E-12L));
}

TEST_F(Air, OutsideItsRangeAirWarnsOncePerCall) {
  const std::string range =
      "Air property correlations may not be accurate for temperatures outside of the range ";
  EXPECT_TRUE(Near(Call(*air, &PropertyObject::Enthalpy, {{IndicatorT, -223.15L}}),
                   49.786557156238418L, 1E-12L));
  // Comparing the whole list checks the count as well as the text. The two messages differ at the
  // end: enthalpy writes the unit K, entropy does not.
  EXPECT_EQ(Warnings(), std::vector<std::string>{range + "100<T<3500 K"});
  // Warnings accumulate, so the list is emptied before the next call is judged.
  Warnings().clear();
  Call(*air, &PropertyObject::Entropy, {{IndicatorT, 3726.85L}, {IndicatorP, 100}});
  EXPECT_EQ(Warnings(), std::vector<std::string>{range + "100<T<3500"});
  Warnings().clear();

  FormatInfo.ShowWarnings = false;
  Call(*air, &PropertyObject::Enthalpy, {{IndicatorT, -223.15L}});
  // Turned on again so that Quiet alone has to silence the second call; otherwise the test could
  // not tell the two switches apart.
  FormatInfo.ShowWarnings = true;
  air->Quiet = true;
  Call(*air, &PropertyObject::Enthalpy, {{IndicatorT, -223.15L}});
  EXPECT_TRUE(Warnings().empty());
}

// Rejected inputs, raised also while the compiler primes the object (quiet).
TEST_F(Air, InputsAnOperationCannotUseAreErrors) {
  struct Case {
    const char* what;
    test::StateOperation op;
    std::initializer_list<test::Input> inputs;
    int error;
    const char* arg;
  };
  const Extended t = 25, p = 100;
  // The expected codes follow a pattern: 101 where the property asked for is among its own inputs,
  // 103 where a quality is involved, 102 where an input is given beyond those that already fix the
  // state, as in Enthalpy(T, P). The values of the inputs hardly matter, only their kinds.
  const Case cases[] = {
      {"Pressure(T, P)", &PropertyObject::Pressure, {{IndicatorT, t}, {IndicatorP, p}}, 101, ""},
      {"Pressure(T)", &PropertyObject::Pressure, {{IndicatorT, t}}, 201, ""},
      {"Volume(T, v)", &PropertyObject::Volume, {{IndicatorT, t}, {IndicatorV, 1}}, 101, ""},
      {"Enthalpy(T, P)", &PropertyObject::Enthalpy, {{IndicatorT, t}, {IndicatorP, p}}, 102, ""},
      {"Enthalpy(P)", &PropertyObject::Enthalpy, {{IndicatorP, p}}, 109, ""},
      {"Enthalpy(h)", &PropertyObject::Enthalpy, {{IndicatorH, p}}, 101, ""},
      {"Enthalpy(s)", &PropertyObject::Enthalpy, {{IndicatorS, 1}}, 111, ""},
      {"Enthalpy(v)", &PropertyObject::Enthalpy, {{IndicatorV, 1}}, 112, ""},
      {"Enthalpy(x)", &PropertyObject::Enthalpy, {{IndicatorX, 1}}, 103, ""},
      {"Enthalpy(T, P, v)",
       &PropertyObject::Enthalpy,
       {{IndicatorT, t}, {IndicatorP, p}, {IndicatorV, 1}},
       102,
       ""},
      {"Temperature(T)", &PropertyObject::Temperature, {{IndicatorT, t}}, 101, ""},
      {"Temperature(v)", &PropertyObject::Temperature, {{IndicatorV, 1}}, 104, "volume"},
      {"Temperature(P, h)",
       &PropertyObject::Temperature,
       {{IndicatorP, p}, {IndicatorH, 1}},
       102,
       ""},
      {"IntEnergy(s)", &PropertyObject::IntEnergy, {{IndicatorS, 1}}, 113, "entropy"},
      {"IntEnergy(h, P)", &PropertyObject::IntEnergy, {{IndicatorH, 1}, {IndicatorP, p}}, 102, ""},
      {"Entropy(T)", &PropertyObject::Entropy, {{IndicatorT, t}}, 107, ""},
      {"Entropy(s, T)", &PropertyObject::Entropy, {{IndicatorS, 1}, {IndicatorT, t}}, 101, ""},
      {"Entropy(T, h): two temperatures",
       &PropertyObject::Entropy,
       {{IndicatorT, t}, {IndicatorH, 300}},
       107,
       ""},
      {"Entropy(T, x)", &PropertyObject::Entropy, {{IndicatorT, t}, {IndicatorX, 1}}, 103, ""},
      {"Quality(T, P)", &PropertyObject::Quality, {{IndicatorT, t}, {IndicatorP, p}}, 103, ""},
      {"SpecHeat(T, P)",
       &PropertyObject::SpecHeat,
       {{IndicatorT, t}, {IndicatorP, p}},
       136,
       "ideal gas SpecHeat"},
      {"Cv(T, P)", &PropertyObject::Cv, {{IndicatorT, t}, {IndicatorP, p}}, 136, "Cv (ideal gas)"},
      {"SoundSpeed(P)",
       &PropertyObject::SoundSpeed,
       {{IndicatorP, p}},
       136,
       "ideal gas SoundSpeed"},
      {"SurfaceTension(T)",
       &PropertyObject::SurfaceTension,
       {{IndicatorT, t}},
       216,
       "Surface tension"},
      {"Fugacity(T)", &PropertyObject::Fugacity, {{IndicatorT, t}}, 107, ""},
      // VolExpCoef takes a temperature wherever it stands, but not beside a
      // quality, a second temperature or a third input.
      {"VolExpCoef(T, x)",
       &PropertyObject::VolExpCoef,
       {{IndicatorT, t}, {IndicatorX, 1}},
       103,
       ""},
      {"VolExpCoef(h, T)",
       &PropertyObject::VolExpCoef,
       {{IndicatorH, 300}, {IndicatorT, t}},
       107,
       ""},
      {"VolExpCoef(T, P, v)",
       &PropertyObject::VolExpCoef,
       {{IndicatorT, t}, {IndicatorP, p}, {IndicatorV, 1}},
       102,
       ""},
      {"VolExpCoef(P)", &PropertyObject::VolExpCoef, {{IndicatorP, p}}, 104, "pressure"},
  };
  // Both passes expect the same codes, because a quiet call skips the calculation but not the
  // check of its inputs.
  for (bool quiet : {false, true}) {
    for (const Case& c : cases) {
      // Cleared before the call because rows that expect an empty argument would otherwise see the
      // text left by an earlier row.
      ErrorArgs[1].clear();
      air->Quiet = quiet;
      Call(*air, c.op, c.inputs);
      EXPECT_EQ(ErrorState, c.error) << c.what << (quiet ? ", quiet" : "");
      EXPECT_EQ(ErrorArgs[1], c.arg) << c.what;
      ErrorState = 0;
    }
  }
  // Two-input errors of Temperature carry the help topic of property inputs.
  Call(*air, &PropertyObject::Temperature, {{IndicatorT, t}, {IndicatorP, p}});
  // The object is still quiet from the last pass of the loop, so this error too comes from the
  // input check alone.
  EXPECT_EQ(ErrorState, ErrWrongIndependentVariable);
  EXPECT_EQ(ErrorHelpContext, 129);
}

TEST_F(Air, ANegativeAbsoluteTemperatureIsRefused) {
  // -300 C is -26.85 K. The calls further down use -274 C, just 0.85 K below zero, and put the
  // temperature second to show that the check finds it in either slot.
  for (test::StateOperation op : {&PropertyObject::Enthalpy, &PropertyObject::SpecHeat,
                                  &PropertyObject::IntEnergy, &PropertyObject::SoundSpeed}) {
    Call(*air, op, {{IndicatorT, -300}});
    EXPECT_EQ(ErrorState, ErrNegativeAbsoluteTemperature);
    ErrorState = 0;
  }
  Call(*air, &PropertyObject::Entropy, {{IndicatorP, 100}, {IndicatorT, -274}});
  EXPECT_EQ(ErrorState, ErrNegativeAbsoluteTemperature);
  ErrorState = 0;
  Call(*air, &PropertyObject::VolExpCoef, {{IndicatorP, 100}, {IndicatorT, -274}});
  EXPECT_EQ(ErrorState, ErrNegativeAbsoluteTemperature);
  // An energy so low that the search for its temperature ends below 0 K.
  for (test::StateOperation op : {&PropertyObject::Temperature, &PropertyObject::Enthalpy}) {
    // Reset at the top because the refusals above and the first pass each leave a code behind that
    // could pass for this one.
    ErrorState = 0;
    Call(*air, op, {{IndicatorU, -1000}});
    EXPECT_EQ(ErrorState, ErrEnergyBelowAbsoluteZero);
  }
  ErrorState = 0;
  // The volume needs a temperature from h before it can use the pressure, so the failure of that
  // search must come through here as well.
  Call(*air, &PropertyObject::Volume, {{IndicatorH, -1000}, {IndicatorP, 100}});
  EXPECT_EQ(ErrorState, ErrEnergyBelowAbsoluteZero);
}

// A quiet call (the compiler's priming) checks its inputs and computes nothing.
TEST_F(Air, AQuietCallAnswersItsNeutralValue) {
  air->Quiet = true;
  const IdealGasFluid& gas = test::AsIdealGas(air);
  // 1 C is a valid state whose enthalpy is not href, so getting href shows that nothing was
  // computed. Likewise the pressure below answers 100, where the gas law would give 0.287029 *
  // 274.15 / 1 = 78.69 kPa.
  EXPECT_EQ(Call(*air, &PropertyObject::Enthalpy, {{IndicatorT, 1}}), gas.href);
  EXPECT_EQ(Call(*air, &PropertyObject::Entropy, {{IndicatorT, 1}, {IndicatorP, 1}}), gas.sref);
  EXPECT_EQ(Call(*air, &PropertyObject::Temperature, {{IndicatorH, 1}}), gas.Tref);
  EXPECT_EQ(Call(*air, &PropertyObject::Pressure, {{IndicatorT, 1}, {IndicatorV, 1}}), 100);
  EXPECT_EQ(Call(*air, &PropertyObject::SpecHeat, {{IndicatorT, 1}}), 1);
  EXPECT_EQ(Call(*air, &PropertyObject::Viscosity, {{IndicatorT, 1}}), 1);
  EXPECT_EQ(Call(*air, &PropertyObject::Prandtl, {{IndicatorT, 1}}), UnavailableProperty);
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(Air, ConstantsAndPhase) {
  EXPECT_EQ(air->MolarMass(), M);
  EXPECT_EQ(air->IsIdealGas(), 1);
  // Phase returns a number like the other properties; the text is found by using that number as an
  // index into the string pool.
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(
                Call(*air, &PropertyObject::Phase, {{IndicatorT, 25}, {IndicatorP, 100}}))),
            "ideal gas");
  EXPECT_EQ(
      Call(*air, &PropertyObject::CompressibilityFactor, {{IndicatorT, 25}, {IndicatorP, 100}}), 1);
  EXPECT_EQ(air->ek_LJ(), 103.3L);
  EXPECT_EQ(air->Dipole(), 0);
  // Checked before the two calls below, which raise errors on purpose. Their return values are
  // ignored, and the state is cleared between them so that the second code is its own.
  EXPECT_EQ(ErrorState, 0);
  air->T_crit();
  EXPECT_EQ(ErrorState, ErrSubstancePropertiesUnavailable);
  EXPECT_EQ(ErrorArgs[1], "Critical");
  ErrorState = 0;
  air->Enthalpy_fusion();
  EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable);
  EXPECT_EQ(ErrorArgs[1], "Enthalpy_Fusion");
}

}  // namespace
}  // namespace zol
