/*
 * Checks how the text file of units becomes the global UnitsTable: group lines give a dimension
 * name and exponents, and the unit lines after them give names and factors. LoadUnitsTable takes a
 * folder, while ReadText feeds the same kind of text from memory, so damaged input needs no file.
 * Faults in the text show up as an alert and a sound recorded by the fake user interface, not in
 * ErrorState.
 */
#include "units/units_table.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/units_table.h"
#include "units/unit_conversion.h"

namespace zol {
namespace {

const std::string ShippedFolder = std::string(ZOL_SOURCE_DIR) + "/data";

// Finds the first unit with exactly this spelling, or nullptr. The pointer refers into UnitsTable,
// so it holds only until the table is changed or reloaded.
const UnitDefinitionRec* FindByName(const std::string& name) {
  for (const UnitDefinitionRec& unit : UnitsTable) {
    if (unit.Name == name) return &unit;
  }
  return nullptr;
}

// Builds the expected vector from letters, leaving unnamed dimensions at 0; {{'M', 1}, {'L', -1},
// {'T', -2}} is a pressure. A letter must occur in DimensionLetters, because the position found is
// used as an index without a check.
DimensionVector Dimensions(std::initializer_list<std::pair<char, int>> exponents) {
  DimensionVector v{};
  for (auto [letter, exponent] : exponents) {
    v[std::string_view(DimensionLetters).find(letter)] = exponent;
  }
  return v;
}

void ReadText(const std::string& text) {
  std::istringstream in(text);
  ReadUnitsText(in);
}

TEST(UnitsTable, ShippedFileLoadsEveryGroupInFileOrder) {
  LoadUnitsTable(ShippedFolder);
  ASSERT_EQ(226u, UnitsTable.size());
  EXPECT_EQ("m", UnitsTable.front().Name);
  EXPECT_EQ("mcndl", UnitsTable.back().Name);
  EXPECT_EQ("Length ", UnitsTable.front().DimensionName);
  int groups = 0;
  for (size_t k = 0; k < UnitsTable.size(); ++k) {
    // A group is counted where the dimension name differs from that of the unit before, so
    // neighbouring groups must have different names to be told apart.
    if (k == 0 || UnitsTable[k].DimensionName != UnitsTable[k - 1].DimensionName) ++groups;
  }
  EXPECT_EQ(31, groups);

  // Code page 1252: the micro sign is the byte B5.
  const UnitDefinitionRec* micrometre = FindByName("\xB5m");
  ASSERT_NE(nullptr, micrometre);
  EXPECT_EQ(1E-06L, micrometre->Factor);
  EXPECT_EQ(Dimensions({{'L', 1}}), micrometre->Dimensions);
  EXPECT_EQ(Dimensions({{'M', 1}, {'L', -1}, {'T', -2}}), FindByName("psia")->Dimensions);
  EXPECT_EQ(Dimensions({{'$', 1}}), FindByName("$")->Dimensions);
  EXPECT_EQ(Dimensions({}), FindByName("-")->Dimensions);
  EXPECT_EQ("Area ", FindByName("acre")->DimensionName);
}

TEST(UnitsTable, AMissingFileKeepsThePreviousTable) {
  // At start-up the table is empty: every unit is unknown.
  Extended factor = 0;
  std::string text;
  // Even converting a unit to itself looks the name up, so an empty table gives the error for an
  // unknown unit.
  UnitConversionFactor("m", "m", factor, text);
  EXPECT_EQ(346, ErrorState);

  test::LoadShippedUnitsTable();
  test::TempFolder empty;
  LoadUnitsTable(empty.Text());
  EXPECT_EQ(226u, UnitsTable.size());

  // A folder with its own file replaces the table; the name's case does not matter.
  test::TempFolder other;
  other.Write("units.txt", "$Length (L)\r\nfurlong 201.168\r\n");
  LoadUnitsTable(other.Text());
  ASSERT_EQ(1u, UnitsTable.size());
  EXPECT_EQ("furlong", UnitsTable[0].Name);
}

TEST(UnitsTable, DamagedLinesStopTheReadingAndKeepWhatCameBefore) {
  struct Case {
    const char* file;
    size_t units;
    const char* alert;  // nullptr: none
  };
  // Reading ends at the damaged line: in the first case "m" is kept, "ft" has no factor, and the
  // valid "in" after it is not added. The factor is the whole rest of the line, which is why
  // "0.3048 {c}" is refused.
  const Case cases[] = {
      {"$Length (L)\nm 1\n  ft\nin 0.0254\n", 1, "Improper format in Conversions files for ft."},
      {"$Length (L)\nm 1\nft 0.3048 {c}\nin 0.0254\n", 1,
       "0.3048 {c} can not be converted into a number.  Please check the equation ft 0.3048 {c}"},
      // Scale factors are positive numbers.
      {"$Length (L)\nft 0\n", 0,
       "0 can not be converted into a number.  Please check the equation ft 0"},
      {"$Length (L)\nft inf\n", 0,
       "inf can not be converted into a number.  Please check the equation ft inf"},
      // Units before the first group and lines beginning with "}" add nothing.
      {"km 1000\n\n$Length (L)\n}m 1\n   cm 0.01\r\n", 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Units, alerts and sounds left from the case before would spoil the counts below.
    ResetAllGlobalState();
    test::FakeUI().alerts.clear();
    test::FakeUI().sounds.clear();
    ReadText(c.file);
    EXPECT_EQ(c.units, UnitsTable.size());
    EXPECT_EQ(0, ErrorState);
    if (!c.alert) {
      EXPECT_TRUE(test::FakeUI().alerts.empty());
      continue;
    }
    // Stops here if there is no alert, since the next lines index the first one.
    ASSERT_EQ(1u, test::FakeUI().alerts.size());
    EXPECT_EQ(c.alert, test::FakeUI().alerts[0].text);
    EXPECT_EQ(AlertIcon::Error, test::FakeUI().alerts[0].icon);
    EXPECT_EQ(1u, test::FakeUI().sounds.size());
  }
}

TEST(UnitsTable, GroupLinesGiveNameAndDimensions) {
  // A leading "$" opens a group, so the unit named "$" is written "#$". In T^2-C^2/L^2-M the slash
  // covers both names after it, giving L -2 and M -1.
  ReadText(
      "$Cost ($)\n#$ 1\n"
      "$Electrical Capacitance (T^2-C^2/L^2-M)\nFarad 1\n"
      "$Frequency (/T)\nHz 1\n"
      "$Non Dimensional ()\n- 1\n");
  ASSERT_EQ(4u, UnitsTable.size());
  EXPECT_EQ("$", UnitsTable[0].Name);
  EXPECT_EQ("Cost ", UnitsTable[0].DimensionName);
  EXPECT_EQ(Dimensions({{'$', 1}}), UnitsTable[0].Dimensions);
  EXPECT_EQ(Dimensions({{'T', 2}, {'C', 2}, {'L', -2}, {'M', -1}}), UnitsTable[1].Dimensions);
  EXPECT_EQ(Dimensions({{'T', -1}}), UnitsTable[2].Dimensions);
  EXPECT_EQ("Non Dimensional ", UnitsTable[3].DimensionName);
  EXPECT_EQ(Dimensions({}), UnitsTable[3].Dimensions);
}

TEST(UnitsTable, FactorsAreWrittenWithAPointUnderTheDecimalComma) {
  // Set before reading, so that a reader following the language setting would trip over the point
  // in 0.3048.
  SetLanguageCharacters(',');
  ReadText("$Length (L)\nft 0.3048\n");
  ASSERT_EQ(1u, UnitsTable.size());
  EXPECT_EQ(0.3048L, UnitsTable[0].Factor);
}

}  // namespace
}  // namespace zol
