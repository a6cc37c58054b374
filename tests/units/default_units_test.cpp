/*
 * Checks how the list of default units is saved and loaded, and what the lists in the build's data
 * folder contain. Saving and loading take no arguments: DataFolder and the unit system in
 * UnitSettings choose the file, DefaultUnitsList holds the entries, and DefaultUnitsChanged
 * together with DefaultsWritable decides whether a save writes at all.
 */
#include "units/default_units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/startup_settings.h"
#include "tests/support/temp_folder.h"
#include "tests/support/units_table.h"
#include "units/unit_strings.h"

namespace zol {
namespace {

// Reads in binary mode so that the "\r\n" endings reach the comparison unchanged on every
// platform.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DefaultUnitsFile, AChangedListIsWrittenOnlyWhenSettingsMayBeStored) {
  test::TempFolder data;
  DataFolder = data.Text();
  const auto si = data.Path() / "SI_DefaultUnits.unt";
  DefaultUnitsList = {"m", "kPa"};

  DefaultsWritable = true;
  SaveDefaultUnitsFile();  // unchanged: nothing to write
  EXPECT_FALSE(std::filesystem::exists(si));

  // Set once for two saves. The first is refused because settings may not be stored, and it must
  // leave the flag set, or the second would have nothing to write.
  DefaultUnitsChanged = true;
  DefaultsWritable = false;
  SaveDefaultUnitsFile();
  EXPECT_FALSE(std::filesystem::exists(si));

  DefaultsWritable = true;
  SaveDefaultUnitsFile();
  EXPECT_EQ(Contents(si), "m\r\nkPa\r\n");
  LoadDefaultUnitsList();
  EXPECT_EQ(DefaultUnitsList, (std::vector<std::string>{"m", "kPa"}));

  // The file follows the unit system in force; a folder that cannot be
  // written to is no error.
  UnitSettings.Units = Eng;
  DefaultUnitsList = {"ft"};
  DefaultUnitsChanged = true;
  SaveDefaultUnitsFile();
  EXPECT_EQ(Contents(data.Path() / "Eng_DefaultUnits.unt"), "ft\r\n");
  DataFolder = data.Text() + "/missing";
  SaveDefaultUnitsFile();
}

// The lists the build puts into the data folder: each unit system's own,
// every entry a unit text of the shipped units table.
TEST(DefaultUnitsFile, TheDataFolderHoldsAListForEachUnitSystem) {
  test::LoadShippedUnitsTable();
  DataFolder = std::string(ZOL_BINARY_DIR) + "/data";
  struct Case {
    UnitType system;
    std::vector<std::string> some;
  } cases[] = {{SI, {"kPa", "kJ/kg-K", "m^3/kg", "W/m^2-K", "kg/s", "C", "K"}},
               {Eng, {"psia", "Btu/lbm-R", "ft^3/lbm", "Btu/hr-ft^2-R", "lbm/hr", "F", "R"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.system));
    UnitSettings.Units = c.system;
    LoadDefaultUnitsList();
    for (const std::string& units : c.some)
      EXPECT_NE(std::find(DefaultUnitsList.begin(), DefaultUnitsList.end(), units),
                DefaultUnitsList.end())
          << units;
    for (const std::string& units : DefaultUnitsList) {
      // Cleared for each entry, so that one bad unit text is not blamed on those after it.
      ErrorState = 0;
      DimensionVector dimensions{};
      ParseUnitString(units, dimensions);
      EXPECT_EQ(0, ErrorState) << units;
    }
  }
  // Both are globals and would otherwise carry over into later tests.
  ErrorState = 0;
  UnitSettings.Units = SI;
}

}  // namespace
}  // namespace zol
