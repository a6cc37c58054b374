// The 22 built-in gas species and their coefficient records.  The expected
// values were computed independently (Python and mpmath, 40 digits) from the
// heat-capacity forms and coefficients as published for the program; the
// constants of the first table are typed here a second time on purpose, so
// that a slipped digit in data/ideal_gas shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/gas_records.h"
#include "tests/properties/ideal_gas_calls.h"

namespace zol {
namespace {

using test::Call;
using test::Near;

// Checks each built-in gas along one path: its constructor builds an object, the property calls or
// the gas's own enthalpy and entropy functions evaluate it, and the result is held against
// typed-in figures. Calls through the property interface take Celsius, while the gas functions
// called directly take kelvin. UnitSettings, ErrorState and the recorded warnings are shared
// state, so a test sets them before the call that depends on them. Besides values, the tests pin
// warning texts, error codes and the sharing of coefficient records.
constexpr Extended TrefCelsius = 25;

// One expected row. href and sref are per kmol whatever the unit setting, and pref is the pressure
// at which sref holds, which is 101.3 rather than 100 for four of the gases.
struct Species {
  PropertyObjectPtr (*make)();
  const char* name;
  std::int32_t code;
  Extended molarMass, href, sref, pref;
};

const Species kSpecies[] = {
    {InitIdealGasCH4, "CH4", 202, 16.043L, -74595.4L, 186.36L, 100},
    {InitIdealGasC2H6, "C2H6", 203, 30.07L, -83846.37L, 229.207L, 100},
    {InitIdealGasC3H8, "C3H8", 204, 44.097L, -104673.5L, 270.298L, 100},
    {InitIdealGasC4H10, "C4H10", 205, 58.124L, -125782.2L, 309.862L, 100},
    {InitIdealGasC5H12, "C5H12", 220, 72.15L, -146751, 349.539L, 100},
    {InitIdealGasC6H14, "C6H14", 218, 86.172L, -166910, 388.826L, 100},
    {InitIdealGasC8H18, "C8H18", 217, 114.23L, -208737, 467.321L, 100},
    {InitIdealGasC2H4, "C2H4", 215, 28.043L, 52496.8L, 219.309L, 100},
    {InitIdealGasC2H2, "C2H2", 216, 26.038L, 228186, 200.904L, 100},
    {InitIdealGasC2H5OH, "C2H5OH", 219, 46.069L, -234935.6L, 280.576L, 101.3L},
    {InitIdealGasCH3OH, "CH3OH", 223, 32.042L, -200927.7L, 239.795L, 101.3L},
    {InitIdealGasN2, "N2", 206, 28.013L, 0, 191.598L, 100},
    {InitIdealGasO2, "O2", 207, 31.999L, 0, 205.137L, 100},
    {InitIdealGasCO2, "CO2", 208, 44.01L, -393486, 213.774L, 100},
    {InitIdealGasCO, "CO", 209, 28.01L, -110528.4L, 197.648L, 100},
    {InitIdealGasH2, "H2", 210, 2.016L, 0, 130.673L, 100},
    {InitIdealGasH2O, "H2O", 211, 18.016L, -241811.2L, 188.818L, 100},
    {InitIdealGasNO2, "NO2", 212, 46.006L, 34191, 240.156L, 100},
    {InitIdealGasSO2, "SO2", 213, 64.063L, -296791.8L, 248.207L, 100},
    {InitIdealGasNO, "NO", 214, 30.006L, 91265.7L, 210.735L, 100},
    {InitIdealGasHe, "He", 221, 4.003L, 0, 126.146L, 101.3L},
    {InitIdealGasAr, "Ar", 222, 39.948L, 0, 154.837L, 101.3L},
};

class IdealGasSpecies : public test::RecordedWarnings {};

// At 25 C every species has its enthalpy of formation and its absolute
// entropy at its reference pressure, per kg and per kmol.
TEST_F(IdealGasSpecies, EachSpeciesHasItsReferenceValues) {
  for (bool molar : {false, true}) {
    UnitSettings.Specific = molar ? Molar : Mass;
    for (const Species& sp : kSpecies) {
      const PropertyObjectPtr obj = sp.make();
      const IdealGasFluid& gas = test::AsIdealGas(obj);
      EXPECT_EQ(gas.SpeciesCode, sp.code) << sp.name;
      EXPECT_STREQ(gas.Gas->Name, sp.name);
      // ASSERT rather than EXPECT, because the next line dereferences the pointer.
      ASSERT_NE(gas.Coefficients, nullptr) << sp.name;
      EXPECT_STREQ(gas.Coefficients->SpeciesName, sp.name);
      // Compared without a tolerance, so a difference in the last digit fails.
      EXPECT_EQ(obj->MolarMass(), sp.molarMass) << sp.name;
      // Converts the per-kmol figures to the basis in force: for CH4 on a mass basis, -74595.4 /
      // 16.043 gives about -4649.7 per kg.
      const Extended perAmount = molar ? 1 : sp.molarMass;
      const Extended h = Call(*obj, &PropertyObject::Enthalpy, {{IndicatorT, TrefCelsius}});
      // The 1 in the tolerance keeps it above zero for elements such as N2, whose enthalpy of
      // formation is 0 and for which a purely relative bound would allow no rounding at all.
      EXPECT_NEAR(h, sp.href / perAmount, 1E-9L * (1 + std::fabs(sp.href))) << sp.name;
      // Evaluated at the species' own reference pressure, so the pressure term of the ideal-gas
      // entropy vanishes and sref must come back unchanged.
      const Extended s =
          Call(*obj, &PropertyObject::Entropy, {{IndicatorT, TrefCelsius}, {IndicatorP, sp.pref}});
      EXPECT_TRUE(Near(s, sp.sref / perAmount, 1E-14L)) << sp.name;
    }
  }
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(IdealGasSpecies, HeatCapacitiesOfTheThreeForms) {
  UnitSettings.Specific = Molar;
  // Builds a new object on each call, so the result follows the unit settings in force at that
  // moment; the last check of this test relies on that.
  const auto cp = [](PropertyObjectPtr (*make)(), Extended T) {
    const PropertyObjectPtr obj = make();
    return Call(*obj, &PropertyObject::SpecHeat, {{IndicatorT, T}});
  };
  // A polynomial species by the enthalpy's difference over +-2 K.
  EXPECT_TRUE(Near(cp(InitIdealGasCH4, TrefCelsius), 35.91947085944599L, 1E-5L));
  // The two CH4 figures differ by 1.3E-4, about 3.7E-6 of the value. The check above accepts
  // either, but this one accepts only the second, so changing the difference step would show here.
  EXPECT_TRUE(Near(cp(InitIdealGasCH4, TrefCelsius), 35.91960532964719L, 1E-12L));
  // The hyperbolic form analytically.
  EXPECT_TRUE(Near(cp(InitIdealGasC8H18, TrefCelsius), 187.77977281058133L, 1E-12L));
  EXPECT_TRUE(Near(cp(InitIdealGasC6H14, TrefCelsius), 142.58879629275160L, 1E-12L));

  // 726.85 C is 1000 K. The expected value is the enthalpy of formation, -393486, plus about
  // 33400.15 of heating from 25 C.
  const PropertyObjectPtr co2 = InitIdealGasCO2();
  EXPECT_TRUE(Near(Call(*co2, &PropertyObject::Enthalpy, {{IndicatorT, 726.85L}}),
                   -360085.84982765847L, 1E-13L));
  // The same state per kg: -360085.85 / 44.01 = -8181.91.
  UnitSettings.Specific = Mass;
  const PropertyObjectPtr co2PerKg = InitIdealGasCO2();
  EXPECT_TRUE(Near(Call(*co2PerKg, &PropertyObject::Enthalpy, {{IndicatorT, 726.85L}}),
                   -8181.9097893128487L, 1E-13L));
  // The mass basis set above still applies, so the expected figure is both multiplied by 1000 for
  // joules and divided by the molar mass, giving about 1643.87.
  UnitSettings.EUnits = Joule;
  EXPECT_TRUE(Near(cp(InitIdealGasC8H18, TrefCelsius), 187779.77281058133L / 114.23L, 1E-12L));
}

// The species inherit the state solution of the ideal gas.
TEST_F(IdealGasSpecies, StatesGoRoundTrip) {
  for (auto make : {InitIdealGasCO2, InitIdealGasC8H18, InitIdealGasHe}) {
    const PropertyObjectPtr obj = make();
    for (Extended T : {-50.0L, 25.0L, 400.0L, 700.0L}) {
      const Extended h = Call(*obj, &PropertyObject::Enthalpy, {{IndicatorT, T}});
      // Enthalpy alone is enough to find the temperature, since an ideal gas's enthalpy does not
      // depend on pressure.
      EXPECT_NEAR(Call(*obj, &PropertyObject::Temperature, {{IndicatorH, h}}), T, 1E-6L);
      // 300 differs from the reference pressure of all three gases, so the pressure term is not
      // zero here and the inverse call must undo it correctly.
      const Extended s = Call(*obj, &PropertyObject::Entropy, {{IndicatorT, T}, {IndicatorP, 300}});
      EXPECT_NEAR(Call(*obj, &PropertyObject::Temperature, {{IndicatorS, s}, {IndicatorP, 300}}), T,
                  1E-6L);
    }
  }
  EXPECT_EQ(ErrorState, 0);
}

// N2's enthalpy and entropy come from two coefficient rows.
TEST_F(IdealGasSpecies, NitrogenEntropyFollowsItsOwnRow) {
  UnitSettings.Specific = Molar;
  const PropertyObjectPtr n2 = InitIdealGasN2();
  IdealGasFluid& gas = test::AsIdealGas(n2);
  // In kelvin, as the gas functions are called directly.
  const Extended T = 300;
  // Central difference over 0.01 K either side. For one consistent heat capacity, T ds/dT equals
  // dh/dT, so the two slopes can be compared directly.
  const Extended TdsdT =
      T * (gas.IdealGasEntropyOfT(T + 0.01L) - gas.IdealGasEntropyOfT(T - 0.01L)) / 0.02L;
  const Extended cp =
      (gas.IdealGasEnthalpyOfT(T + 0.01L) - gas.IdealGasEnthalpyOfT(T - 0.01L)) / 0.02L;
  // Pins the gap between the two rows: the entropy row implies a heat capacity about 0.047 %
  // lower. Using one row for both properties would bring this to zero and fail the test.
  EXPECT_NEAR((TdsdT - cp) / cp, -4.7187032406E-4L, 1E-9L);
}

TEST_F(IdealGasSpecies, HeliumAndArgonHaveAConstantHeatCapacity) {
  UnitSettings.Specific = Molar;
  struct Case {
    PropertyObjectPtr (*make)();
    Extended cp;
  };
  for (Case c : {Case{InitIdealGasHe, 20.78603L}, Case{InitIdealGasAr, 20.786L}}) {
    const PropertyObjectPtr obj = c.make();
    IdealGasFluid& gas = test::AsIdealGas(obj);
    for (Extended T : {100.0L, 298.15L, 1000.0L, 4000.0L}) {
      // With a zero enthalpy of formation only cp (T - 298.15) remains: for helium at 1000 K,
      // 20.78603 * 701.85 = 14588.68. The tolerance is absolute because the expected value at
      // 298.15 K is 0.
      EXPECT_NEAR(gas.IdealGasEnthalpyOfT(T), c.cp * (T - 298.15L), 1E-12L) << T;
    }
    // Taking a difference cancels the reference entropy and leaves cp ln(900/300), about 22.836
    // for helium.
    EXPECT_NEAR(gas.IdealGasEntropyOfT(900) - gas.IdealGasEntropyOfT(300), c.cp * std::log(3.0L),
                1E-12L);
    EXPECT_TRUE(Near(Call(*obj, &PropertyObject::SpecHeat, {{IndicatorT, 500}}), c.cp, 1E-14L));
  }
}

// Each enthalpy or entropy call outside a species' range adds one warning.
TEST_F(IdealGasSpecies, RangeWarnings) {
  // Only this middle part is common. The range that follows is spelled differently between
  // species, and even between C2H6's enthalpy and entropy, and must match to the character.
  const std::string middle =
      " property correlations may not be accurate for temperatures outside of the range ";
  struct Case {
    PropertyObjectPtr (*make)();
    bool entropy;
    Extended kelvin;
    // quiet goes into the object's Quiet flag; errorPending presets ErrorState before the call.
    bool quiet, errorPending;
    std::string warning;  // empty: none
  };
  // The C2H6 rows bracket a small slack at the limits: 0.05 K outside gives no warning, 0.15 K
  // below does. The Ar and SO2 rows show that enthalpy and entropy of one gas can differ in
  // whether they warn at the same temperature.
  const Case cases[] = {
      {InitIdealGasC2H6, false, 199.95L, false, false, ""},
      {InitIdealGasC2H6, true, 199.95L, false, false, ""},
      {InitIdealGasC2H6, false, 199.85L, false, false, "C2H6" + middle + "200 K < T < 2000 K."},
      {InitIdealGasC2H6, true, 199.85L, false, false, "C2H6" + middle + "200<T<2000"},
      {InitIdealGasC2H6, false, 2000.05L, false, false, ""},
      {InitIdealGasNO, false, 100, false, false, ""},
      {InitIdealGasNO, true, 100, false, false, ""},
      {InitIdealGasAr, false, 75, false, false, ""},
      {InitIdealGasAr, true, 75, false, false, "Ar" + middle + "100<T<6000 K"},
      {InitIdealGasSO2, false, 2000, false, false, ""},
      {InitIdealGasSO2, true, 2000, false, false, "SO2" + middle + "200<T<1500 K"},
      {InitIdealGasC6H14, false, 150, false, false, "C6H14" + middle + "200<T<1000 K"},
      {InitIdealGasCH4, false, 4000, false, false, "CH4" + middle + "200 K< T < 3500 K."},
      // Below its range a group-B species warns even when quiet or with an
      // error pending; a group-A species, and any species above its range, not.
      {InitIdealGasCO2, false, 150, true, false, "CO2" + middle + "200<T<3500 K"},
      {InitIdealGasCO2, true, 150, false, true, "CO2" + middle + "200<T<3500 K"},
      {InitIdealGasCO2, false, 4000, true, false, ""},
      {InitIdealGasCO2, false, 4000, false, true, ""},
      {InitIdealGasCH4, false, 150, true, false, ""},
      {InitIdealGasCH4, false, 150, false, true, ""},
  };
  for (const Case& c : cases) {
    const PropertyObjectPtr obj = c.make();
    IdealGasFluid& gas = test::AsIdealGas(obj);
    gas.Quiet = c.quiet;
    ErrorState = c.errorPending ? ErrLogOfNonPositive : 0;
    // Cleared for each case, so that the comparison below sees only the message of this one call.
    Warnings().clear();
    if (c.entropy) {
      gas.IdealGasEntropyOfT(c.kelvin);
    } else {
      gas.IdealGasEnthalpyOfT(c.kelvin);
    }
    // An empty text means an empty list, not a list holding one empty string. Comparing whole
    // lists also catches a warning issued twice.
    const std::vector<std::string> expected =
        c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning};
    EXPECT_EQ(Warnings(), expected) << gas.Gas->Name << " at " << static_cast<double>(c.kelvin)
                                    << (c.entropy ? " K, entropy" : " K, enthalpy");
  }
  // The last case leaves an error pending, which can itself suppress warnings; it is reset so that
  // the check below depends on ShowWarnings alone.
  ErrorState = 0;
  // With warnings off, none.
  FormatInfo.ShowWarnings = false;
  Warnings().clear();
  const PropertyObjectPtr co2 = InitIdealGasCO2();
  // CO2 below its range warns even when quiet, as the cases above show, so silence at 100 K comes
  // from ShowWarnings.
  test::AsIdealGas(co2).IdealGasEnthalpyOfT(100);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(IdealGasSpecies, ObjectsOfOneSpeciesShareItsRecord) {
  const PropertyObjectPtr a = InitIdealGasCH4();
  const PropertyObjectPtr b = InitIdealGasCH4();
  // Compares addresses, not contents: a change made through one object's record would be seen by
  // the other.
  EXPECT_EQ(test::AsIdealGas(a).Coefficients, test::AsIdealGas(b).Coefficients);
  EXPECT_EQ(test::AsIdealGas(a).Coefficients, GetSpeciesRecord(202));
  // Air has a record under 201 although it is not among the 22 species, whose codes fill 202 to
  // 223. The codes just outside, 200 and 224, must give null.
  const IdealGasCoefficientRec* air = GetSpeciesRecord(201);
  ASSERT_NE(air, nullptr);
  EXPECT_STREQ(air->SpeciesName, "Air");
  EXPECT_EQ(air->ViscForm, 5);
  EXPECT_EQ(air->CondTmax, 1500);
  EXPECT_EQ(GetSpeciesRecord(200), nullptr);
  EXPECT_EQ(GetSpeciesRecord(224), nullptr);
}

TEST_F(IdealGasSpecies, CriticalAndOtherConstants) {
  struct Case {
    const char* what;
    PropertyObjectPtr (*make)();
    Extended (PropertyObject::*op)();
    Extended expected;
  };
  // T_crit and T_triple come back in Celsius, hence 33.19 - 273.15 = -239.96 for H2, while ek_LJ
  // stays at 809.1 without that offset. Fusion enthalpy is a molar figure divided by the molar
  // mass, about 204.95 for CO2.
  const Case cases[] = {
      {"T_crit(H2)", InitIdealGasH2, &PropertyObject::T_crit, 33.19L - 273.15L},
      {"AcentricFactor(H2)", InitIdealGasH2, &PropertyObject::AcentricFactor, -0.2136L},
      {"AcentricFactor(Ar)", InitIdealGasAr, &PropertyObject::AcentricFactor, 0},
      {"P_crit(CO2)", InitIdealGasCO2, &PropertyObject::P_crit, 7377.3L},
      {"v_crit(CH4)", InitIdealGasCH4, &PropertyObject::v_crit, 0.0061477929L},
      {"T_triple(H2O)", InitIdealGasH2O, &PropertyObject::T_triple, 0.01L},
      {"ek_LJ(H2O)", InitIdealGasH2O, &PropertyObject::ek_LJ, 809.1L},
      {"sigma_LJ(H2O)", InitIdealGasH2O, &PropertyObject::sigma_LJ, 2.641E-10L},
      {"Dipole(CO)", InitIdealGasCO, &PropertyObject::Dipole, 0.1L},
      {"Enthalpy_fusion(CO2)", InitIdealGasCO2, &PropertyObject::Enthalpy_fusion, 9020 / 44.01L},
  };
  for (const Case& c : cases) {
    const PropertyObjectPtr obj = c.make();
    EXPECT_TRUE(Near(((*obj).*c.op)(), c.expected, 1E-12L)) << c.what;
  }
  // Argon's acentric factor of 0 is real data, so it must not raise the error that a missing value
  // does.
  EXPECT_EQ(ErrorState, 0);

  UnitSettings.Specific = Molar;
  EXPECT_TRUE(Near(InitIdealGasCH4()->v_crit(), 0.0061477929L * 16.043L, 1E-15L));
  // ek_LJ is only scaled by 1.8, 809.1 * 1.8 = 1456.38, with no Fahrenheit offset.
  UnitSettings.Units = Eng;
  EXPECT_TRUE(Near(InitIdealGasH2O()->ek_LJ(), 1456.38L, 1E-15L));

  // For a missing constant the call returns 0 and sets ErrorState. The 0 alone is ambiguous, so
  // callers have to look at ErrorState to tell it from a true zero.
  const PropertyObjectPtr no2 = InitIdealGasNO2();
  EXPECT_EQ(no2->Dipole(), 0);
  EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable);
  EXPECT_EQ(GetMessageText(ErrorState),
            "Dipole data are not available for this substance or the substance does not exist "
            "in the database.");
}

}  // namespace
}  // namespace zol
