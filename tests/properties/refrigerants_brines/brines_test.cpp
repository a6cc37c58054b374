// The brines.  Expected values were computed independently (Python) from the
// polynomials of data/brines.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "properties/property_factory.h"
#include "properties/refrigerants_brines/brine_coefficients.h"
#include "properties/refrigerants_brines/brines.h"
#include "properties/refrigerants_brines/family_constructors.h"
#include "tests/properties/ideal_gas_calls.h"

namespace zol {
namespace {

using test::Call;
using test::Near;

enum class Units { SIkJ, SIJ, SIK, EngF, EngR };

// Sets the three global unit settings that the calls read, so it comes before the object is made
// and called.
void Select(Units units) {
  UnitSettings.Units = units == Units::EngF || units == Units::EngR ? Eng : SI;
  UnitSettings.EUnits = units == Units::SIJ ? Joule : kJoule;
  UnitSettings.TUnits = units == Units::SIK || units == Units::EngR ? KR : CF;
}

// The temperature t (C) in the unit of units.
Extended UserTemperature(Extended t, Units units) {
  // For example -52 C becomes -52 * 1.8 + 32 = -61.6 F, or (-52 + 273.15) * 1.8 = 398.07 R.
  switch (units) {
    case Units::SIK: return t + 273.15L;
    case Units::EngF: return t * 1.8L + 32;
    case Units::EngR: return (t + 273.15L) * 1.8L;
    default: return t;
  }
}

// The centring point of EG. With both differences zero only the constant terms of the polynomials
// remain, which gives the round values below, such as a density of 1034 and a cp of 3.737.
constexpr Extended EGTm = 31.728L;
constexpr Extended EGXm = 30.8462L;

class Brines : public test::RecordedWarnings {};

TEST_F(Brines, PropertiesInEveryUnitSystem) {
  struct Case {
    PropertyObjectPtr (*make)();
    Extended t, c;  // t in C
    Units units;
    test::StateOperation op;
    Extended expected;
  };
  const auto V = &PropertyObject::Volume;
  const auto Cp = &PropertyObject::SpecHeat;
  const auto K = &PropertyObject::Conductivity;
  const auto Mu = &PropertyObject::Viscosity;
  const auto Pr = &PropertyObject::Prandtl;
  const auto Tf = &PropertyObject::FamilyOperation;
  // Volume is the reciprocal of the density polynomial and viscosity the exponential of its own:
  // exp(0.4705) / 1000 = 1.6008E-3. Prandtl then follows as cp x mu / k = 3737 * 1.6008E-3 / 0.472
  // = 12.674.
  const Case cases[] = {
      {InitBrineEG, EGTm, EGXm, Units::SIkJ, V, 1 / 1034.0L},
      {InitBrineEG, EGTm, EGXm, Units::SIkJ, Cp, 3.737L},
      {InitBrineEG, EGTm, EGXm, Units::SIkJ, K, 0.472L},
      {InitBrineEG, EGTm, EGXm, Units::SIkJ, Mu, 1.60079439E-3L},
      {InitBrineEG, EGTm, EGXm, Units::SIkJ, Pr, 12.67408609L},
      {InitBrineEG, EGTm, EGXm, Units::SIkJ, Tf, -15.2500014L},
      {InitBrineEG, 0, 40, Units::SIkJ, V, 9.430524865E-4L},
      {InitBrineEG, 0, 40, Units::SIkJ, Cp, 3.43421027L},
      {InitBrineEG, 0, 40, Units::SIkJ, K, 0.4099018912L},
      {InitBrineEG, 0, 40, Units::SIkJ, Mu, 5.810660208E-3L},
      {InitBrineEG, 0, 40, Units::SIkJ, Pr, 48.68245155L},
      {InitBrineEG, 0, 40, Units::SIkJ, Tf, -23.81280533L},
      {InitBrineEG, -20, 50, Units::SIkJ, V, 1 / 1082.195542L},
      {InitBrineEG, -20, 50, Units::SIkJ, Cp, 3.086974785L},
      {InitBrineEG, -20, 50, Units::SIkJ, K, 0.3647380513L},
      {InitBrineEG, -20, 50, Units::SIkJ, Mu, 0.02217839633L},
      {InitBrineEG, -20, 50, Units::SIkJ, Pr, 187.7077262L},
      {InitBrineEG, -20, 50, Units::SIkJ, Tf, -35.9944069L},
      {InitBrinePG, 20, 30, Units::SIkJ, V, 1 / 1023.784966L},
      {InitBrinePG, 20, 30, Units::SIkJ, Cp, 3.85700401L},
      {InitBrinePG, 20, 30, Units::SIkJ, K, 0.444428829L},
      {InitBrinePG, 20, 30, Units::SIkJ, Mu, 2.964974689E-3L},
      {InitBrinePG, 20, 30, Units::SIkJ, Pr, 25.73172243L},
      {InitBrinePG, 20, 30, Units::SIkJ, Tf, -12.78872337L},
      {InitBrineNaCl, -10, 20, Units::SIkJ, V, 1 / 1160.729058L},
      {InitBrineNaCl, -10, 20, Units::SIkJ, Cp, 3.364225127L},
      {InitBrineNaCl, -10, 20, Units::SIkJ, K, 0.5327445667L},
      {InitBrineNaCl, -10, 20, Units::SIkJ, Mu, 3.832633823E-3L},
      {InitBrineNaCl, -10, 20, Units::SIkJ, Pr, 24.20267388L},
      {InitBrineNaCl, -10, 20, Units::SIkJ, Tf, -16.45610202L},
      {InitBrineCaCl2, -20, 25, Units::SIkJ, V, 1 / 1243.615107L},
      {InitBrineCaCl2, -20, 25, Units::SIkJ, Cp, 2.802663295L},
      {InitBrineCaCl2, -20, 25, Units::SIkJ, K, 0.5110067296L},
      {InitBrineCaCl2, -20, 25, Units::SIkJ, Mu, 7.894295685E-3L},
      {InitBrineCaCl2, -20, 25, Units::SIkJ, Pr, 43.29698901L},
      {InitBrineCaCl2, -20, 25, Units::SIkJ, Tf, -29.04625785L},
      {InitBrineMA, -30, 40, Units::SIkJ, V, 1 / 960.4973019L},
      {InitBrineMA, -30, 40, Units::SIkJ, Cp, 3.312152023L},
      {InitBrineMA, -30, 40, Units::SIkJ, K, 0.3619642897L},
      {InitBrineMA, -30, 40, Units::SIkJ, Mu, 0.01540022555L},
      {InitBrineMA, -30, 40, Units::SIkJ, Pr, 140.9196698L},
      {InitBrineMA, -30, 40, Units::SIkJ, Tf, -38.70328402L},
      // Other unit systems, EG at its centring point.
      {InitBrineEG, EGTm, EGXm, Units::EngF, V, 0.01549174174L},
      {InitBrineEG, EGTm, EGXm, Units::EngF, Cp, 0.8925479294L},
      {InitBrineEG, EGTm, EGXm, Units::EngF, Mu, 3.872481709L},
      {InitBrineEG, EGTm, EGXm, Units::EngF, K, 0.27273104L},
      // cp x mu / k of the three English values above.
      {InitBrineEG, EGTm, EGXm, Units::EngF, Pr, 12.67320189L},
      {InitBrineEG, EGTm, EGXm, Units::SIJ, Cp, 3737},
      {InitBrineEG, EGTm, EGXm, Units::SIJ, Pr, 12.67408609L},
      {InitBrineEG, EGTm, EGXm, Units::SIK, Tf, 257.8999986L},
      {InitBrineEG, EGTm, EGXm, Units::EngF, Tf, 4.54999748L},
      {InitBrineEG, EGTm, EGXm, Units::EngR, Tf, 464.21999748L},
      {InitBrineEG, 0, 40, Units::SIK, V, 9.430524865E-4L},
      {InitBrineEG, 0, 40, Units::EngR, Cp, 3.43421027L / 4.18689L},
      // The limits are accepted (at 60 % EG freezes below TLow).
      {InitBrineEG, -51, 60, Units::SIkJ, K, 0.3247461739818L},
      {InitBrineEG, 100, 40, Units::SIkJ, K, 0.4832613643L},
      {InitBrineEG, 20, 0, Units::SIkJ, V, 1 / 997.3492877L},
      {InitBrineEG, 20, 60, Units::SIkJ, V, 1 / 1077.137781L},
  };
  for (const Case& c : cases) {
    Select(c.units);
    const PropertyObjectPtr brine = c.make();
    const Extended got =
        Call(*brine, c.op, {{IndicatorT, UserTemperature(c.t, c.units)}, {BrineIndicator, c.c}});
    EXPECT_EQ(ErrorState, 0);
    EXPECT_TRUE(Near(got, c.expected, 1E-9L))
        << static_cast<int>(c.units) << " T=" << static_cast<double>(c.t)
        << " C=" << static_cast<double>(c.c);
  }
  // Calls on the limits themselves must not even warn.
  EXPECT_TRUE(Warnings().empty());
}

// At its centring point each polynomial gives its first coefficient, as
// brines.csv gives it, whichever order T and C come in.
TEST_F(Brines, EveryBrineAtItsCentringPointGivesItsFirstRow) {
  std::ifstream file(ZOL_SOURCE_DIR "/data/brines/brine_coefficients.csv");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // One heading line and then a block of BrineTerms lines for each brine. The count is asserted
  // because the loop indexes lines without a further check.
  ASSERT_EQ(lines.size(), 1u + BrineCount * BrineTerms);
  std::ifstream centres(ZOL_SOURCE_DIR "/data/brines/brines.csv");
  std::string centre;
  std::getline(centres, centre);
  for (int n = 0; n < BrineCount; ++n) {
    std::istringstream fields(lines[1 + n * BrineTerms]);
    std::vector<std::string> f;
    for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
    ASSERT_EQ(f.size(), 9u);
    SCOPED_TRACE(f[0]);
    // The brines hold consecutive substance numbers from 112, in the order of the files. Adding or
    // moving one means keeping the csv rows, the numbers and the generated tables in step.
    const PropertyObjectPtr obj = BuiltinConstructor(112 + n)();
    // The cast to a reference throws when the constructor makes something other than a brine,
    // which fails the test.
    auto& brine = dynamic_cast<BrineFluid&>(*obj);
    EXPECT_EQ(UpperCase(f[0]), brine.BrineName);
    EXPECT_EQ(SubstanceTable[112 + n].SubstanceType, BrineType);
    std::getline(centres, centre);
    std::istringstream centreFields(centre);
    std::vector<std::string> g;
    for (std::string field; std::getline(centreFields, field, ',');) g.push_back(field);
    ASSERT_EQ(g.size(), 6u);
    const Extended Tm = std::stold(g[3]);
    const Extended Xm = std::stold(g[4]);
    auto at = [&](test::StateOperation op) {
      // C is given before T here, the reverse of the other tests, so the fluid has to find its
      // inputs by indicator and not by position.
      return Call(brine, op, {{BrineIndicator, Xm}, {IndicatorT, Tm}});
    };
    // The tolerance can be this tight because no sum is left at the centre, just one coefficient.
    // The freezing point is not compared here: it is evaluated at the middle of the temperature
    // range, not at Tm, so its first coefficient is not met exactly.
    EXPECT_TRUE(Near(at(&PropertyObject::Volume), 1 / std::stold(f[5]), 1E-15L));
    EXPECT_TRUE(Near(at(&PropertyObject::SpecHeat), std::stold(f[6]) / 1000, 1E-15L));
    EXPECT_TRUE(Near(at(&PropertyObject::Conductivity), std::stold(f[7]), 1E-15L));
    EXPECT_TRUE(Near(at(&PropertyObject::Viscosity), std::exp(std::stold(f[8])) / 1000, 1E-15L));
    EXPECT_EQ(ErrorState, 0);
  }
}

// Melinder's correlations hold for the liquid only: 0.1 K below the freezing
// point every property is refused with the range starting there, 0.1 K above
// it each is the polynomial of data/brines/brine_coefficients.csv, evaluated
// here from the file (Melinder 2010).
TEST_F(Brines, EveryBrineIsALiquidFromItsFreezingPointUp) {
  // One line of the coefficient file: the exponents i of (x - Xm) and j of (t - Tm), with a
  // coefficient for each of the five properties.
  struct Term {
    int i = 0, j = 0;
    std::array<Extended, 5> c{};  // Tf, rho, cp, k, ln mu
  };
  std::ifstream file(ZOL_SOURCE_DIR "/data/brines/brine_coefficients.csv");
  std::ifstream centres(ZOL_SOURCE_DIR "/data/brines/brines.csv");
  std::string line;
  // Both files are read in step, so their headings are skipped here. After that each pass of the
  // loop must take exactly BrineTerms lines from the one and one line from the other.
  std::getline(file, line);
  std::getline(centres, line);
  auto fields = [](const std::string& text) {
    std::vector<std::string> f;
    std::istringstream in(text);
    for (std::string field; std::getline(in, field, ',');) f.push_back(field);
    return f;
  };
  // Prandtl is refused by its first part, the viscosity.
  const char* const names[] = {"Density", "SpecHeat", "Viscosity", "Conductivity", "Viscosity"};
  const test::StateOperation ops[] = {&PropertyObject::Volume, &PropertyObject::SpecHeat,
                                      &PropertyObject::Viscosity, &PropertyObject::Conductivity,
                                      &PropertyObject::Prandtl};
  for (int n = 0; n < BrineCount; ++n) {
    std::vector<Term> terms(BrineTerms);
    for (Term& term : terms) {
      std::getline(file, line);
      const std::vector<std::string> f = fields(line);
      term.i = std::stoi(f[2]);
      term.j = std::stoi(f[3]);
      for (int k = 0; k < 5; ++k) term.c[k] = std::stold(f[4 + k]);
    }
    std::getline(centres, line);
    const std::vector<std::string> g = fields(line);
    const Extended Tm = std::stold(g[3]), Xm = std::stold(g[4]);
    // Evaluates one column of the file independently of the fluid's code. std::pow gives 1 for an
    // exponent of 0 whatever the base, so the constant term counts even where x equals Xm or t
    // equals Tm.
    auto melinder = [&](int column, Extended x, Extended t) {
      Extended sum = 0;
      for (const Term& term : terms)
        sum += term.c[column] * std::pow(x - Xm, term.i) * std::pow(t - Tm, term.j);
      return sum;
    };
    const PropertyObjectPtr obj = BuiltinConstructor(112 + n)();
    auto& brine = dynamic_cast<BrineFluid&>(*obj);
    // Two concentrations inside the range; for EG, with its limit of 60 %, they are 15 % and 30 %.
    for (const Extended share : {0.25L, 0.5L}) {
      const Extended x = share * brine.XHigh;
      SCOPED_TRACE(testing::Message() << brine.BrineName << " C=" << static_cast<double>(x));
      ErrorState = 0;
      const Extended Tf = Call(brine, &PropertyObject::FamilyOperation, {{BrineIndicator, x}});
      // The freezing point depends on C alone, yet its polynomial has temperature terms. They are
      // taken at the middle of the range, which for EG is (-51 + 100) / 2 = 24.5 C.
      EXPECT_TRUE(Near(Tf, melinder(0, x, (brine.TLow + brine.THigh) / 2), 1E-12L));
      // Only a freezing point above TLow is the lower end of the accepted range; otherwise the
      // messages checked below would start at TLow.
      ASSERT_GT(Tf, brine.TLow);
      // The freezing point itself is accepted, as the limits are.
      Call(brine, &PropertyObject::Volume, {{IndicatorT, Tf}, {BrineIndicator, x}});
      EXPECT_EQ(ErrorState, 0);
      for (int k = 0; k < 5; ++k) {
        // The error state outlives a call, and Prandtl does nothing while an error is pending, so
        // it is cleared before each attempt.
        ErrorState = 0;
        EXPECT_EQ(Call(brine, ops[k], {{IndicatorT, Tf - 0.1L}, {BrineIndicator, x}}), -999);
        EXPECT_EQ(ErrorState, ErrTemperatureOutOfRange);
        // rfind from position 0 tests for a prefix: the text must begin with the freezing point in
        // four digits, such as -23.81 C for EG at 40 %. The upper limit is left open, as it
        // differs between brines.
        EXPECT_EQ(ErrorArgs[1].rfind(ValueToText(DecForm{Auto, 4}, Tf) + " C to ", 0), 0u)
            << ErrorArgs[1];
        // A refused Volume call is reported as Density, the property the polynomial gives.
        EXPECT_EQ(ErrorArgs[3], std::string(" for the ") + names[k] + " of " + brine.BrineName);
        ErrorState = 0;
        const Extended t = Tf + 0.1L;
        // The file holds cp in J and the logarithm of viscosity in thousandths, hence both
        // divisions by 1000. In the Prandtl number k is divided by 1000 as well, to match cp in
        // kJ.
        const Extended cp = melinder(2, x, t) / 1000, mu = std::exp(melinder(4, x, t)) / 1000;
        const Extended k_ = melinder(3, x, t);
        const Extended expected[] = {1 / melinder(1, x, t), cp, mu, k_, cp * mu / (k_ / 1000)};
        EXPECT_TRUE(
            Near(Call(brine, ops[k], {{IndicatorT, t}, {BrineIndicator, x}}), expected[k], 1E-12L))
            << names[k];
        EXPECT_EQ(ErrorState, 0);
      }
    }
  }
}

// The rows the design fixes, as the generated tables hold them.
TEST(BrineTables, HoldTheTellingRows) {
  using Row = std::array<Extended, BrineColumns>;
  // The columns run Tf, rho, cp, k, ln mu. The comparison is exact, so a fraction such as 0.472
  // needs its L suffix; as a plain double it could be a different number.
  EXPECT_EQ(BrineCoefficientTables[0].Rows[0], (Row{-15.25L, 1034, 3737, 0.472L, 0.4705L}));
  EXPECT_EQ(BrineCoefficientTables[0].Rows[1],
            (Row{-1.566E-06L, -0.4781L, 2.93L, 0.0008903L, -0.0255L}));
  EXPECT_EQ(BrineCoefficientTables[1].Rows[0], (Row{-13.25L, 1018, 3882, 0.4513L, 0.6837L}));
  // Index 9 belongs to substance 121, as the tables count from 0 and the brines from 112.
  EXPECT_EQ(BrineCoefficientTables[9].Rows[0], (Row{-9.383L, 1099, 3593, 0.5736L, 0.4369L}));
}

TEST_F(Brines, RangeErrorsNameTheLimitsInTheUsersUnits) {
  struct Case {
    Units units;
    Extended t, c;
    test::StateOperation op;
    int error;
    std::array<std::string, 3> args;
  };
  // The lower temperature limit is the higher of TLow and the freezing point at the given
  // concentration. At 40 % that is -23.81 C, shown as -10.86 F, 249.3 K or 448.8 R; at 60 % TLow
  // is the higher one and -51 C appears.
  const Case cases[] = {
      // At 60 % EG freezes at -51.2 C, below TLow; at 40 % at -23.81 C.
      {Units::SIkJ,
       -52,
       60,
       &PropertyObject::Volume,
       ErrTemperatureOutOfRange,
       {"-51 C to 100 C", "-52 C", " for the Density of EG"}},
      {Units::EngF,
       -52,
       40,
       &PropertyObject::SpecHeat,
       ErrTemperatureOutOfRange,
       {"-10.86 F to 212 F", "-61.6 F", " for the SpecHeat of EG"}},
      {Units::SIK,
       101,
       40,
       &PropertyObject::Conductivity,
       ErrTemperatureOutOfRange,
       {"249.3 K to 373.1 K", "374.1 K", " for the Conductivity of EG"}},
      {Units::EngR,
       -52,
       40,
       &PropertyObject::Viscosity,
       ErrTemperatureOutOfRange,
       {"448.8 R to 671.7 R", "398.1 R", " for the Viscosity of EG"}},
      {Units::SIkJ,
       20,
       61,
       &PropertyObject::Viscosity,
       ErrConcentrationOutOfRange,
       {"0% to 60 %", "61 %", " for the Viscosity of EG"}},
      {Units::SIkJ,
       20,
       -0.5L,
       &PropertyObject::FamilyOperation,
       ErrConcentrationOutOfRange,
       {"0% to 60 %", "-0.5 %", " for the FreezingPt of EG"}},
  };
  for (const Case& c : cases) {
    // The previous case leaves its error behind, and the next one must show its own.
    ErrorState = 0;
    Select(c.units);
    const PropertyObjectPtr eg = InitBrineEG();
    EXPECT_EQ(Call(*eg, c.op, {{IndicatorT, UserTemperature(c.t, c.units)}, {BrineIndicator, c.c}}),
              -999);
    EXPECT_EQ(ErrorState, c.error);
    // The outer parentheses keep the macro from splitting the braced list at its commas. ErrorArgs
    // is used from index 1: the range, the value given and the property.
    EXPECT_EQ((std::array<std::string, 3>{ErrorArgs[1], ErrorArgs[2], ErrorArgs[3]}), c.args);
  }
}

// A call that cannot find its inputs returns -99, while one refused for its range returns -999.
// Quiet does not suppress the error for a missing concentration.
TEST_F(Brines, MissingIndicatorsFailEvenWhenQuiet) {
  const PropertyObjectPtr eg = InitBrineEG();
  eg->Quiet = true;
  EXPECT_EQ(Call(*eg, &PropertyObject::Volume, {{IndicatorT, 20}}), -99);
  EXPECT_EQ(ErrorState, ErrBadBrineIndicator);
  ErrorState = 0;
  // Two inputs are not enough: the second must be the concentration, not another temperature.
  EXPECT_EQ(Call(*eg, &PropertyObject::Volume, {{IndicatorT, 20}, {IndicatorT, 30}}), -99);
  EXPECT_EQ(ErrorState, ErrBadBrineIndicator);
  ErrorState = 0;
  EXPECT_EQ(Call(*eg, &PropertyObject::FamilyOperation, {{IndicatorT, 20}}), -99);
  EXPECT_EQ(ErrorState, ErrBadBrineIndicator);

  // With both present, the quiet call only checks them; FreezingPt needs C alone.
  ErrorState = 0;
  // -300 C is far outside the range and still raises no error, so a quiet call looks at the
  // indicators and not at the values. Its result is -99 here too; only ErrorState tells a good
  // call from a bad one.
  EXPECT_EQ(Call(*eg, &PropertyObject::Volume, {{IndicatorT, -300}, {BrineIndicator, 40}}), -99);
  EXPECT_EQ(Call(*eg, &PropertyObject::FamilyOperation, {{BrineIndicator, 40}}), -99);
  EXPECT_EQ(ErrorState, 0);
  eg->Quiet = false;
  EXPECT_TRUE(Near(Call(*eg, &PropertyObject::FamilyOperation, {{BrineIndicator, 40}}),
                   -23.81280533L, 1E-9L));
  // -40 C lies below the freezing point at 40 %, where a property call would be refused. The
  // freezing point accepts it and ignores it.
  EXPECT_EQ(Call(*eg, &PropertyObject::FamilyOperation, {{IndicatorT, -40}, {BrineIndicator, 40}}),
            Call(*eg, &PropertyObject::FamilyOperation, {{BrineIndicator, 40}}));
}

TEST_F(Brines, MolarMassFailsAndAMolarBasisWarns) {
  const PropertyObjectPtr eg = InitBrineEG();
  EXPECT_EQ(eg->MolarMass(), -999);
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_EQ(ErrorMessageText,
            "Molar mass is not implemented for brine properties.  Brine properties are reported "
            "on a per unit mass basis.");

  ErrorState = 0;
  // With a molar basis selected the numbers stay those per unit mass, and the warning tells the
  // user so.
  UnitSettings.Specific = Molar;
  const std::string perMass = "Brine properties are reported on a per unit mass basis.";
  EXPECT_TRUE(Near(Call(*eg, &PropertyObject::Volume, {{IndicatorT, 0}, {BrineIndicator, 40}}),
                   9.430524865E-4L, 1E-9L));
  EXPECT_EQ(Warnings(), std::vector<std::string>{perMass});
  EXPECT_TRUE(Near(Call(*eg, &PropertyObject::SpecHeat, {{IndicatorT, 0}, {BrineIndicator, 40}}),
                   3.43421027L, 1E-9L));
  // The warning comes again with each quantity that is per unit mass. Viscosity is not one, so the
  // count stays at 2 after it.
  EXPECT_EQ(Warnings().size(), 2u);
  Call(*eg, &PropertyObject::Viscosity, {{IndicatorT, 0}, {BrineIndicator, 40}});
  EXPECT_EQ(Warnings().size(), 2u);
  EXPECT_EQ(ErrorState, 0);
}

// Prandtl answers nothing over a pending error; the others report their own.
TEST_F(Brines, PrandtlStopsAtAPendingError) {
  const PropertyObjectPtr eg = InitBrineEG();
  // The inputs are valid, so the -999 comes from the pending error alone, which must also survive
  // unchanged.
  ErrorState = ErrDivisionByZero;
  EXPECT_EQ(Call(*eg, &PropertyObject::Prandtl, {{IndicatorT, 0}, {BrineIndicator, 40}}), -999);
  EXPECT_EQ(ErrorState, ErrDivisionByZero);
  ErrorState = 0;
  // 70 % is above the limit of 60 %. The error names the viscosity because Prandtl evaluates that
  // part first.
  EXPECT_EQ(Call(*eg, &PropertyObject::Prandtl, {{IndicatorT, 0}, {BrineIndicator, 70}}), -999);
  EXPECT_EQ(ErrorState, ErrConcentrationOutOfRange);
  EXPECT_EQ(ErrorArgs[3], " for the Viscosity of EG");
}

}  // namespace
}  // namespace zol
