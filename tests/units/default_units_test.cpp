#include "units/default_units.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/folders.h"
#include "core/settings.h"
#include "core/startup_settings.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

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

}  // namespace
}  // namespace zol
