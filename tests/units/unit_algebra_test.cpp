/*
 * Checks the text operations on units: simplifying products and quotients, adding or removing
 * parentheses, and filling in "dim" for an empty unit. Below them lie lists of terms, each a unit
 * name with its power, which are collected from a text and formatted back into one. The last
 * checks find the letter of a temperature scale inside a unit.
 */
#include "units/unit_algebra.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/units_table.h"

namespace zol {
namespace {

TEST(UnitAlgebra, TextOperations) {
  test::LoadShippedUnitsTable();
  struct Case {
    std::string (*operation)(const std::string&);
    const char* text;
    const char* expected;
  };
  // Without parentheses, what follows a slash stays below the line: "kJ/kg*kg" gives kg^2 there,
  // while in "(m/s)*(s)" the group ends the division and s cancels. A digit without a caret
  // belongs to the name, so "kg-m2" is unchanged. Inner parentheses are dropped in a product but
  // kept in a quotient.
  const Case cases[] = {
      {SimplifyUnitString, "(kg)*(m/s^2)", "kg-m/s^2"},
      {SimplifyUnitString, "m*m", "m^2"},
      {SimplifyUnitString, "kJ/kg*kg", "kJ/kg^2"},
      {SimplifyUnitString, "(m/s)*(s)", "m"},
      {SimplifyUnitString, "(m)^2/(s)", "m^2/s"},
      {SimplifyUnitString, "kg-m2", "kg-m2"},
      {SimplifyUnitString, "m/m", "-"},
      {SimplifyUnitString, "dim*m", "m"},
      // The automatic units take "dim" in any case for no units at all.
      {SimplifyUnitString, "dim", "-"},
      {SimplifyUnitString, "DIM", "-"},
      {SimplifyUnitString, "Dim", "-"},
      {SimplifyUnitString, "((m)/(s))^2", "m^2/s^2"},
      {SimplifyUnitString, "(m", "m"},  // a group never closed
      {SimplifyUnitString, "m^(-1)*kg", "kg/m"},
      {SimplifyUnitString, "(kPa)/(%)", "kPa/%"},
      {SimplifyUnitString, "(m/s)^(-2)", "s^2/m^2"},
      {ParenthesizeProduct, "(m/s)", "(m/s)"},
      {ParenthesizeProduct, "m/s", "(m/s)"},
      {ParenthesizeProduct, "(m)/(s)", "((m)/(s))"},
      {ParenthesizeProduct, "-", "(-)"},
      {ParenthesizeProduct, "kg", "kg"},
      {ParenthesizeSum, "a-b", "(a-b)"},
      {ParenthesizeSum, "a*b", "a*b"},
      {UnitTextOrDim, "", "dim"},
      {UnitTextOrDim, "m", "m"},
      {SpaceAroundStars, "a*b [m*s]", "a * b [m * s]"},
      {RemoveInnerParentheses, "((a)*b)/(c) [m]", "(a*b)/(c) [m]"},
      {RemoveInnerParentheses, "((a)/b) [m]", "((a)/b) [m]"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.operation(c.text), c.expected) << c.text;
}

TEST(UnitAlgebra, TermsAndLetters) {
  // With nothing above the line a 1 stands there. A term with power 0 vanishes, and if no term is
  // left the text is "-".
  EXPECT_EQ(FormatUnitTerms({{"s", -1}}), "1/s");
  EXPECT_EQ(FormatUnitTerms({{"m", 2}, {"kg", 1}, {"s", -2}}), "m^2-kg/s^2");
  EXPECT_EQ(FormatUnitTerms({{"m", 0}}), "-");
  UnitTermList terms;
  CollectUnitTerms("kJ/kg-K", 1, terms);
  EXPECT_EQ(FormatUnitTerms(terms), "kJ/kg-K");
  // A letter counts only when no other letter touches it: K in "1/K" does, K in "KJ" does not, and
  // a blank means none was found. The first text is split in two because F is a hex digit and
  // would otherwise be taken into the \xB0 escape.
  const std::pair<const char*, char> letters[] = {{"\xB0"
                                                   "F",
                                                   'F'},
                                                  {"C-HR", 'C'},
                                                  {"CAL", ' '},
                                                  {"KJ", ' '},
                                                  {"1/K", 'K'},
                                                  {"W/M2-K", 'K'}};
  for (const auto& [units, letter] : letters)
    EXPECT_EQ(TemperatureScaleLetter(units), letter) << units;
  // The position counts from 0, so 2 is the K after the slash.
  EXPECT_TRUE(IsLoneLetter("1/K", 2));
  EXPECT_FALSE(IsLoneLetter("KJ", 0));
}

}  // namespace
}  // namespace zol
