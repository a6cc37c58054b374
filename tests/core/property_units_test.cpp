/*
 * Runs the four in-place unit conversions of property arguments and results against a table of
 * worked numbers, and checks the unit text of the property kinds. A row's words go through Units
 * into the global UnitSettings, Convert calls the routine the row names, and Near compares the
 * value that comes back. The outcome also depends on the globals PropUnitConversion and
 * ErrorState, so the table test sets all three before a call. Two short tests cover an error that
 * is already pending and the state of the flag after a global reset.
 */
#include "core/property_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string_view>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"

namespace zol {
namespace {

// Unit settings from words such as "Eng R atm molar"; factory settings
// (SI C kPa kJ mass degrees) for whatever is not named.
UnitInfoRec Units(std::string_view words) {
  // Words that match no test below, such as SI, C, F, kPa and psia, change nothing and serve the
  // reader: "Eng F" gets its F from the default TUnits together with Eng.
  UnitInfoRec u;
  std::istringstream in{std::string(words)};
  for (std::string w; in >> w;) {
    if (w == "Eng") u.Units = Eng;
    // K and R share one setting, and bar and atm another; the unit system decides which of the two
    // is meant. "SI bar" turns 1.5 into 150 kPa, and "Eng atm" turns 2 into 202.65 kPa.
    if (w == "K" || w == "R") u.TUnits = KR;
    if (w == "bar" || w == "atm") u.PUnits = baratm;
    if (w == "Pa") u.PUnits = Pa;
    if (w == "MPa") u.PUnits = MPa;
    if (w == "J") u.EUnits = Joule;
    if (w == "molar") u.Specific = Molar;
    if (w == "rad") u.Trig = Radians;
  }
  return u;
}

// Failure messages print these as numbers, from 0 for ArgToSI to 3 for ResultFromEnglish, so a new
// entry in the middle shifts what the messages say.
enum Routine { ArgToSI, ResultFromSI, ArgToEnglish, ResultFromEnglish };

// The routines change their argument in place, so value is a copy that is overwritten and
// returned, and the table row stays as it was. The SI routines take no molar mass; for them
// molarMass has no effect.
Extended Convert(Routine routine, std::int32_t kind, Extended value, Extended molarMass) {
  switch (routine) {
    case ArgToSI: PropArgToSI(kind, value); break;
    case ResultFromSI: PropResultFromSI(kind, value); break;
    case ArgToEnglish: PropArgToEnglish(kind, value, molarMass); break;
    case ResultFromEnglish: PropResultFromEnglish(kind, value, molarMass); break;
  }
  return value;
}

// A row that stops after expected gets a molar mass of 2 and no error; a row that expects an error
// has to spell out the 2 first. With "SI J molar" and kind 4, 200000 J/kmol is 200 kJ/kmol,
// divided by 2 it is 100 kJ/kg, and times 0.42992 it is 42.992.
struct ConversionCase {
  Routine routine;
  const char* units;
  // The sign matters to the English routines. 100 C becomes 671.67 as kind 1, counted from
  // absolute zero, and 212 as kind -1. For results, kind 9 multiplies by 2419.1 under Eng and
  // leaves SI alone, while -9 divides by it under SI and leaves Eng alone.
  std::int32_t kind;
  Extended value;
  Extended expected;
  // A default of 1 would hide a missing multiplication or division by the molar mass.
  Extended molarMass = 2;
  int error = 0;
};

// Each factor once, in the directions the routines take it.
const ConversionCase Cases[] = {
    {ArgToSI, "SI C", 1, 25, 298.15L},
    {ArgToSI, "SI K", 11, 300, 300},
    {ArgToSI, "Eng R", 1, 1.8L, 1},
    {ArgToSI, "Eng F", 12, 212, 373.15L},
    {ArgToSI, "Eng atm", 2, 2, 202.65L},
    {ArgToSI, "Eng psia", 2, 1, 6.894758L},
    {ArgToSI, "SI kPa", 2, 5, 5},
    {ArgToSI, "SI bar", 2, 1.5L, 150},
    {ArgToSI, "SI Pa", 2, 101325, 101.325L},
    {ArgToSI, "SI MPa", 2, 0.1L, 100},
    {ArgToSI, "Eng", 3, 1, 2.326L},
    {ArgToSI, "SI J molar", 4, 2500000, 2500},
    {ArgToSI, "Eng", 5, 1, 4.18689L},
    {ArgToSI, "SI J", 5, 4180, 4.18L},
    {ArgToSI, "Eng", 6, 1, 0.06242797L},
    {ArgToSI, "Eng", 15, 0.06242797L, 1},
    {ArgToSI, "Eng", 16, 0.06852176L, 1},
    {ArgToSI, "Eng", 18, 1, 0.3048L},
    {ArgToSI, "Eng", 9, 1, 1},
    {ArgToSI, "Eng", 102, 1, 1},

    {ResultFromSI, "SI C", 1, 373.15L, 100},
    {ResultFromSI, "SI K", 12, 300, 300},
    {ResultFromSI, "Eng R", 11, 1, 1.8L},
    {ResultFromSI, "Eng F", 1, 373.15L, 212},
    {ResultFromSI, "Eng atm", 2, 202.65L, 2},
    {ResultFromSI, "Eng psia", 2, 6.894758L, 1},
    {ResultFromSI, "SI bar", 2, 150, 1.5L},
    {ResultFromSI, "SI Pa", 2, 101.325L, 101325},
    {ResultFromSI, "SI MPa", 2, 100, 0.1L},
    {ResultFromSI, "SI J", 3, 2500, 2500000},
    {ResultFromSI, "Eng", 4, 2.326L, 1},
    {ResultFromSI, "SI J", 5, 4.18L, 4180},
    {ResultFromSI, "Eng", 5, 4.18689L, 1},
    {ResultFromSI, "Eng", 6, 0.06242797L, 1},
    // Specific heat gets no factor for J here.
    {ResultFromSI, "SI J", 8, 4.18L, 4.18L},
    {ResultFromSI, "Eng", 8, 4.18689L, 1},
    {ResultFromSI, "SI", 9, 1, 1},
    {ResultFromSI, "Eng", 9, 1, 2419.1L},
    {ResultFromSI, "Eng", 10, 1, 0.57782L},
    {ResultFromSI, "Eng", 15, 1, 0.06242797L},
    {ResultFromSI, "Eng", 16, 1, 0.06852176L},
    {ResultFromSI, "Eng", 18, 0.3048L, 1},

    {ArgToEnglish, "SI C", 1, 100, 671.67L},
    {ArgToEnglish, "SI K", 1, 100, 180},
    {ArgToEnglish, "Eng F", 1, 100, 559.67L},
    {ArgToEnglish, "Eng R", 1, 100, 100},
    {ArgToEnglish, "SI K", 1, 0, 0},
    {ArgToEnglish, "Eng R", 1, -0.5L, -0.5L, 2, ErrNegativeAbsoluteTemperature},
    {ArgToEnglish, "SI C", 1, -300, -48.33L, 2, ErrNegativeAbsoluteTemperature},
    {ArgToEnglish, "SI C", -1, 100, 212},
    {ArgToEnglish, "SI K", -1, 100, -279.67L},
    {ArgToEnglish, "Eng F", -1, 100, 100},
    {ArgToEnglish, "Eng R", -1, 100, -359.67L},
    {ArgToEnglish, "Eng F", -1, -459.67L, -459.67L},
    {ArgToEnglish, "Eng F", -1, -460, -460, 2, ErrNegativeAbsoluteTemperature},
    {ArgToEnglish, "SI C", -1, -300, -508, 2, ErrNegativeAbsoluteTemperature},
    {ArgToEnglish, "SI kPa", 2, 100, 14.5084L},
    {ArgToEnglish, "SI bar", 2, 2, 29.0168L},
    {ArgToEnglish, "SI Pa", 2, 100000, 14.5084L},
    {ArgToEnglish, "SI MPa", 2, 2, 290.168L},
    {ArgToEnglish, "Eng atm", 2, 2, 29.394L},
    {ArgToEnglish, "Eng psia", 2, 14.7L, 14.7L},
    {ArgToEnglish, "Eng psia", 2, 0, 0},
    {ArgToEnglish, "SI kPa", 2, -1, -0.145084L, 2, ErrNegativeAbsolutePressure},
    {ArgToEnglish, "SI", 3, 100, 42.992L},
    {ArgToEnglish, "SI J molar", 4, 200000, 42.992L},
    {ArgToEnglish, "Eng molar", 3, 10, 5},
    {ArgToEnglish, "SI", 5, 10, 2.38846L},
    {ArgToEnglish, "SI J", 5, 10000, 2.38846L},
    {ArgToEnglish, "SI J molar", 6, 2, 16.01846L},
    {ArgToEnglish, "Eng", 6, 3, 3},
    {ArgToEnglish, "SI", 18, 0.3048L, 1},
    {ArgToEnglish, "Eng", 18, 5, 5},
    {ArgToEnglish, "SI", 15, 5, 5},

    {ResultFromEnglish, "SI C", 1, 671.67L, 100},
    {ResultFromEnglish, "SI K", 1, 180, 100},
    {ResultFromEnglish, "Eng F", 1, 559.67L, 100},
    {ResultFromEnglish, "Eng R", 1, 100, 100},
    {ResultFromEnglish, "SI C", -1, 212, 100},
    {ResultFromEnglish, "SI K", -1, 212, 373.15L},
    {ResultFromEnglish, "Eng F", -1, 100, 100},
    {ResultFromEnglish, "Eng R", -1, 100, 559.67L},
    {ResultFromEnglish, "SI kPa", 2, 14.5084L, 100},
    {ResultFromEnglish, "SI bar", 2, 29.0168L, 2},
    {ResultFromEnglish, "SI Pa", 2, 14.5084L, 100000},
    {ResultFromEnglish, "SI MPa", 2, 290.168L, 2},
    {ResultFromEnglish, "Eng atm", 2, 29.394L, 2},
    {ResultFromEnglish, "Eng psia", 2, 14.7L, 14.7L},
    {ResultFromEnglish, "SI", 3, 42.992L, 100},
    {ResultFromEnglish, "SI J molar", 4, 42.992L, 200000},
    {ResultFromEnglish, "Eng molar", 3, 5, 10},
    {ResultFromEnglish, "SI", 5, 2.38846L, 10},
    {ResultFromEnglish, "SI J", 5, 2.38846L, 10000},
    {ResultFromEnglish, "SI J molar", 6, 16.01846L, 2},
    {ResultFromEnglish, "SI", 9, 3, 3},
    {ResultFromEnglish, "Eng", 9, 1, 2419.1L},
    {ResultFromEnglish, "SI", -9, 2419.1L, 1},
    {ResultFromEnglish, "Eng", -9, 3, 3},
    {ResultFromEnglish, "Eng", 10, 1, 0.5778L},
    {ResultFromEnglish, "SI", -10, 0.5778L, 1},
    {ResultFromEnglish, "SI", 18, 1, 0.3048L},
    {ResultFromEnglish, "SI J", 8, 4.18L, 4.18L},
};

// The 80-bit result within a few units in the last place.
bool Near(Extended got, Extended expected) {
  // The tolerance grows with the expected value above 1 and stays at 1E-17 below it: 2500000 may
  // be off by 2.5E-11, and an expected 0 still has some room. A NaN result fails, because the
  // comparison is then false.
  return std::fabs(got - expected) <= 1E-17L * std::fmax(1, std::fabs(expected));
}

// With PropUnitConversion clear the SI routines give the value back as it
// came; the English routines convert all the same.
TEST(PropertyUnitConversion, EachFactorWithAndWithoutTheConversionFlag) {
  for (bool conversion : {true, false}) {
    for (const ConversionCase& c : Cases) {
      // A pending error is not replaced by a new one, so a code left over from one row would show
      // up in the next.
      ErrorState = 0;
      UnitSettings = Units(c.units);
      PropUnitConversion = conversion;
      const bool siRoutine = c.routine == ArgToSI || c.routine == ResultFromSI;
      // With the flag clear, 212 under "Eng F" must come back from ArgToSI as 212 and not as
      // 373.15. The English rows expect the same value in both passes.
      const Extended expected = siRoutine && !conversion ? c.value : c.expected;
      const Extended got = Convert(c.routine, c.kind, c.value, c.molarMass);
      EXPECT_TRUE(Near(got, expected))
          << "routine " << c.routine << " [" << c.units << "] kind " << c.kind << " of "
          << static_cast<double>(c.value) << " gave " << static_cast<double>(got) << ", flag "
          << conversion;
      // Rows that expect an error expect a converted value as well: -300 C as kind -1 gives -300 *
      // 1.8 + 32 = -508 with the error set. Absolute zero itself, -459.67 F, raises none.
      EXPECT_EQ(ErrorState, c.error) << "routine " << c.routine << " [" << c.units << "] kind "
                                     << c.kind << " of " << static_cast<double>(c.value);
    }
  }
}

TEST(PropertyUnitConversion, NegativeTemperatureLeavesAPendingErrorInPlace) {
  EXPECT_EQ(GetMessageText(ErrNegativeAbsoluteTemperature),
            "The absolute temperature supplied to this property function is negative.");
  // A code other than the one this call would raise, so the check can tell which of the two was
  // kept. The value is converted regardless: (-300 + 273.15) * 1.8 = -48.33, which holds for SI
  // with C.
  ErrorState = ErrNegativeAbsolutePressure;
  Extended t = -300;
  PropArgToEnglish(1, t, 1);
  EXPECT_EQ(ErrorState, ErrNegativeAbsolutePressure);
  EXPECT_TRUE(Near(t, -48.33L));
}

TEST(PropertyUnitConversion, ResetTurnsTheConversionBackOn) {
  // Cleared first, so that the check cannot pass on a value that was there before the reset.
  PropUnitConversion = false;
  ResetAllGlobalState();
  EXPECT_TRUE(PropUnitConversion);
}

struct TextCase {
  const char* units;
  std::int32_t kind;
  const char* text;
};

TEST(PropertyUnitConversion, UnitTextOfEachKind) {
  // Kinds 1, 11 and 12 share the temperature text. Molar swaps kg for kmol and lb_m for lbmol, and
  // J swaps the kJ of the SI texts, so "SI J molar" gives J/kmol for kind 4.
  const TextCase cases[] = {
      {"SI C", 1, "C"},
      {"SI K", 11, "K"},
      {"Eng F", 12, "F"},
      {"Eng R", 1, "R"},
      {"SI", 2, "kPa"},
      {"SI bar", 2, "bar"},
      {"SI Pa", 2, "Pa"},
      {"SI MPa", 2, "MPa"},
      {"Eng", 2, "psia"},
      {"Eng atm", 2, "atm"},
      {"SI", 3, "kJ/kg"},
      {"SI J molar", 4, "J/kmol"},
      {"Eng", 3, "Btu/lb_m"},
      {"Eng molar", 4, "Btu/lbmol"},
      {"SI J", 5, "J/kg-K"},
      {"SI molar", 5, "kJ/kmol-K"},
      {"Eng", 5, "Btu/lb_m-R"},
      {"Eng molar", 5, "Btu/lbmol-R"},
      {"SI molar", 6, "m^3/kmol"},
      {"Eng", 6, "ft^3/lb_m"},
      {"SI", 7, "-"},
      {"SI", 8, ""},
      {"Eng", 9, "lb_m/ft-hr"},
      {"SI", 10, "W/m-K"},
      {"Eng", 10, "Btu/hr-ft-R"},
      {"SI", 13, "-"},
      {"SI", 14, "-"},
      {"SI molar", 15, "kmol/m^3"},
      {"Eng", 15, "lb_m/ft^3"},
      {"Eng", 16, "lb_f/ft"},
      {"SI", 17, "kg/kmol"},
      {"Eng", 18, "ft/s"},
      {"Eng", 19, "degrees"},
      {"SI rad", 19, "radians"},
      {"Eng", 102, "%"},
      {"SI", 0, ""},
      {"SI", 20, ""},
  };
  for (const TextCase& c : cases) {
    UnitSettings = Units(c.units);
    EXPECT_EQ(PropertyUnitsText(c.kind), c.text) << "[" << c.units << "] kind " << c.kind;
  }
}

}  // namespace
}  // namespace zol
