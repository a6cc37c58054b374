// The constants list read from "Constants.txt" lines, as the compiler and the
// evaluator ask for its values in each unit setting.
#include "info/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "info/constants_file.h"
#include "tests/info/constants_text.h"
#include "tests/support/fixture.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

using test::LoadConstantsText;

// Names come back in stored order, so a test can compare both the contents and the sorting of the
// list.
std::vector<std::string> ListedNames() {
  std::vector<std::string> names;
  for (const ConstantRec& constant : ConstantsList) names.push_back(constant.Name);
  return names;
}

// The alert texts shown so far.
std::vector<std::string> AlertTexts() {
  std::vector<std::string> texts;
  for (const auto& alert : test::FakeUI().alerts) texts.push_back(alert.text);
  return texts;
}

// The argument must be set first, since the message text is fetched right after and is meant to
// carry it.
std::string MessageWith(int number, const std::string& arg) {
  SetErrorArg(1, arg);
  return GetMessageText(number);
}

// The six tab-separated fields are name, description, SI value, SI units, English value and
// English units. The closing line feed lets a case append further lines.
const std::string Gravity = "g#\tGravitational acceleration\t9.80665\tm/s^2\t32.174\tft/s^2\n";
const std::string Pressure = "P#\tStandard pressure\t101.325\tkPa\t14.696\tpsia\n";

// Each case is one file text, the unit settings in force and the lookup expected from them.
// UnsetValue as the expected value means the lookup must fail.
struct LookupCase {
  const char* label;
  std::string file;
  UnitType system;
  // baratm means bar in SI but atm in English: 101.325 kPa becomes 1.01325 bar, and 14.696 psia
  // becomes 14.696 * 0.068046, about 1.000004 atm.
  PUnitType pressure;
  // Only the leading energy unit is converted: 8.314 kJ/kg-K is 8314 J/kg-K under Joule, and 8.314
  // J/mol-K is 0.008314 kJ/mol-K under kJoule.
  EnergyType energy;
  // Lookup ignores case and anything between the 30th character and the closing #.
  const char* name;
  Extended value;
  const char* units;
  int message;  // the warning alert of the loading, 0 none
};

TEST(Constants, LookupInEachUnitSetting) {
  test::LoadShippedUnitsTable();
  // In the case of two same names the expected value is 1, from the second line of the file:
  // sorting by description puts "A first" ahead of "B second", and the lookup takes the first
  // match.
  const LookupCase cases[] = {
      {"SI value", Gravity, SI, kP, kJoule, "G#", 9.80665L, "m/s^2", 0},
      {"English value", Gravity, Eng, kP, kJoule, "g#", 32.174L, "ft/s^2", 0},
      {"English value from ?", "L#\tLength\t2\tm\t?\tft\n", Eng, kP, kJoule, "L#", 2 / 0.3048L,
       "ft", 0},
      {"kPa in bar", Pressure, SI, baratm, kJoule, "P#", 1.01325L, "bar", 0},
      {"kPa in Pa", Pressure, SI, Pa, kJoule, "P#", 101325, "Pa", 0},
      {"kPa in MPa", Pressure, SI, MPa, kJoule, "P#", 0.101325L, "MPa", 0},
      {"kPa kept", Pressure, SI, kP, kJoule, "P#", 101.325L, "kPa", 0},
      {"psia in atm", Pressure, Eng, baratm, kJoule, "P#", 14.696L * 0.068046L, "atm", 0},
      {"psia kept", Pressure, Eng, Pa, kJoule, "P#", 14.696L, "psia", 0},
      {"kJ in J", "R#\tGas\t8.314\tkJ/kg-K\t1\tBtu/lbm-R\n", SI, kP, Joule, "R#", 8314, "J/kg-K",
       0},
      {"J in kJ", "R#\tGas\t8.314\tJ/mol-K\t1\tBtu/lbm-R\n", SI, kP, kJoule, "R#", 0.008314L,
       "kJ/mol-K", 0},
      {"kJ kept", "R#\tGas\t8.314\tkJ/kg-K\t1\tBtu/lbm-R\n", SI, kP, kJoule, "R#", 8.314L,
       "kJ/kg-K", 0},
      {"units -", "n#\tCount\t3\t-\t3\t-\n", Eng, kP, kJoule, "n#", 3, "", 0},
      {"English units may be left out", "n#\tCount\t3\tm\t4\n", Eng, kP, kJoule, "n#", 4, "", 0},
      {"30 characters of the name", "Abcdefghijklmnopqrstuvwxyz1234#\tLong\t7\tm\t7\tm\n", SI, kP,
       kJoule, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234xyz#", 7, "m", 0},
      {"first of two same names", "x#\tB second\t2\t-\t2\t-\nX#\tA first\t1\t-\t1\t-\n", SI, kP,
       kJoule, "x#", 1, "", 0},
      {"unknown name", Gravity, SI, kP, kJoule, "h#", UnsetValue, "", 0},
      // Loading ends at the first bad line; the constants before it stay.
      {"blank line", Gravity + "\nP#\tp\t1\t-\t1\t-\n", SI, kP, kJoule, "g#", 9.80665L, "m/s^2",
       ErrConstantsFileFormat},
      {"line without tab", Gravity + "P# p 1 - 1 -\n", SI, kP, kJoule, "g#", 9.80665L, "m/s^2",
       ErrConstantsFileFormat},
      {"no field after the description", Gravity + "P#\tp\n", SI, kP, kJoule, "g#", 9.80665L,
       "m/s^2", ErrConstantsFileFormat},
      {"no units field", Gravity + "P#\tp\t1\n", SI, kP, kJoule, "P#", UnsetValue, "",
       ErrConstantsFileFormat},
      {"SI value no number", Gravity + "P#\tp\tone\tm\t1\tm\n", SI, kP, kJoule, "P#", UnsetValue,
       "", ErrConstantsFileFormat},
      {"English value no number", Gravity + "P#\tp\t1\tm\tx\tm\n", Eng, kP, kJoule, "P#",
       UnsetValue, "", ErrConstantsFileFormat},
      {"? with units that do not convert", "L#\tLength\t2\tm\t?\tkg\n", Eng, kP, kJoule, "L#",
       UnsetValue, "", ErrConstantsFileFormat},
      {"blank before the tab", Gravity + "P# \tp\t1\t-\t1\t-\n", SI, kP, kJoule, "g#", 9.80665L,
       "m/s^2", ErrConstantName},
      {"name without #", "P\tp\t1\t-\t1\t-\n" + Gravity, SI, kP, kJoule, "g#", UnsetValue, "",
       ErrConstantName},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Alerts pile up within a test, so without this a case would also count those of the cases
    // before it.
    test::FakeUI().alerts.clear();
    UnitSettings.Units = c.system;
    UnitSettings.PUnits = c.pressure;
    UnitSettings.EUnits = c.energy;
    LoadConstantsText(c.file);
    // A failed lookup raises this flag, so it is lowered here to keep one case's miss from showing
    // up in the next.
    NeedSecondPass = false;
    // The "?" shows that the lookup writes the units itself, even when the expected text is empty.
    std::string units = "?";
    const Extended value = LookupConstant(c.name, units);
    if (c.value == UnsetValue) {
      EXPECT_EQ(value, UnsetValue);
      EXPECT_TRUE(NeedSecondPass);
    } else {
      // The tolerance is relative: an expected 101325 allows a difference of about 1E-12.
      EXPECT_NEAR(value, c.value, std::fabs(c.value) * 1E-17L);
      EXPECT_FALSE(NeedSecondPass);
    }
    EXPECT_EQ(units, c.units);
    const std::vector<std::string> alerts = AlertTexts();
    if (c.message == 0) {
      EXPECT_TRUE(alerts.empty());
    } else {
      // Exactly one alert also shows that loading stops at the bad line. The assertion has to come
      // before the list is indexed.
      ASSERT_EQ(alerts.size(), 1u);
      // Only the first 40 characters are compared, so a difference further on in the message does
      // not fail the case.
      EXPECT_EQ(alerts[0].substr(0, 40), GetMessageText(c.message).substr(0, 40));
      EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Warning);
    }
    // A bad file is reported by alert alone; the error state stays clear.
    EXPECT_EQ(ErrorState, 0);
  }
}

TEST(Constants, FormatErrorNamesTheLineAndLeavesTheListUnsorted) {
  // The blank third line ends the loading before the sort, so b# stays ahead of a# and c# is never
  // added.
  LoadConstantsText("b#\tBeta\t2\t-\t2\t-\na#\tAlpha\t1\t-\t1\t-\n\nc#\tGamma\t3\t-\t3\t-\n");
  EXPECT_EQ(AlertTexts(), std::vector<std::string>{MessageWith(ErrConstantsFileFormat, "")});
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"b#", "a#"}));

  test::FakeUI().alerts.clear();
  // The first line lacks its English units, which is allowed; the second begins with a tab, so its
  // name is empty and gives the one alert.
  LoadConstantsText("a#\tAlpha\t1\tm\t1\n\tno name\t1\t-\t1\t-\n");
  EXPECT_EQ(AlertTexts(), std::vector<std::string>{GetMessageText(ErrConstantName)});
}

TEST(Constants, LoadingSortsByTheUpperCaseDescription) {
  // "_" sorts after the upper-case letters but before the lower-case ones.
  const std::string file =
      "// a comment\r\n"
      "b#\tbeta\t2\t-\t2\t-\r\n"
      "u#\t_under\t3\t-\t3\t-\r\n"
      "a#\tAlpha\t1\t-\t1\t-\r\n";
  LoadConstantsText(file);
  // Sorting the descriptions as written would give a#, u#, b#; b# comes before u# only because
  // "beta" is compared as "BETA".
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"a#", "b#", "u#"}));
  // The direction is applied while loading, so the text is loaded again, which also replaces the
  // old list.
  ConstantSortDirection = -1;
  LoadConstantsText(file);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"u#", "b#", "a#"}));
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST(Constants, FieldsAsStored) {
  test::LoadShippedUnitsTable();
  LoadConstantsText(
      "  L#\t Length  \t 2 \tm  \t?\tft\n"
      "s#$\tA text\t  some words  \t\t\t\n");
  ASSERT_EQ(ConstantsList.size(), 2u);
  const ConstantRec& length = ConstantsList[FindNamedConstant("L#")];
  EXPECT_EQ(length.Name, "L#");
  EXPECT_EQ(length.Description, "Length");
  EXPECT_EQ(length.TextV[SI], "2");
  EXPECT_EQ(length.Units[SI], "m");
  EXPECT_EQ(length.Units[Eng], "ft");
  // The "?" is replaced by the converted value as text, 2 / 0.3048 rounded to seven digits. The
  // value itself is not cut to these digits, as the lookup test above shows.
  EXPECT_EQ(length.TextV[Eng], "6.561680E+00");

  // A string constant: its text and id in both systems, no units.
  const ConstantRec& text = ConstantsList[FindNamedConstant("s#$")];
  EXPECT_EQ(text.TextV[SI], "some words");
  EXPECT_EQ(text.TextV[Eng], "");
  // Interning an equal text again gives the same id, so this matches the one the lookup returns in
  // either system, although the English text is empty.
  const std::int32_t id = InternString("some words");
  for (UnitType system : {SI, Eng}) {
    UnitSettings.Units = system;
    std::string units = "?";
    EXPECT_EQ(LookupConstant("S#$", units), id);
    EXPECT_EQ(units, "");
  }
}

TEST(Constants, ListPositionsForTheCompiler) {
  LoadConstantsText(Gravity + Pressure);
  // The position is an index into the list as now sorted; -1 means no such name, so it is checked
  // before use.
  const int k = FindNamedConstant("p#");
  ASSERT_GE(k, 0);
  EXPECT_EQ(ConstantsList[k].Name, "P#");
  EXPECT_EQ(FindNamedConstant("Q#"), -1);
  std::string units;
  EXPECT_EQ(ConstantValueInUnits(k, units), 101.325L);
  EXPECT_EQ(units, "kPa");
  // A position one past the end gives UnsetValue and clears the "kPa" left in units by the call
  // before.
  EXPECT_EQ(ConstantValueInUnits(static_cast<int>(ConstantsList.size()), units), UnsetValue);
  EXPECT_EQ(units, "");
}

}  // namespace
}  // namespace zol
