// "$INCLUDE" of a units-list file: the list the unit picker offers is
// replaced by the file's lines, a changed list being saved first; a missing
// file only sounds, and the model solves as without the line.
#include <gtest/gtest.h>

#include "app/library_include.h"
#include "core/recording_user_interface.h"
#include "core/startup_settings.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "units/default_units.h"

namespace zol {
namespace {

TEST(UnitsListInclude, ReplacesTheListAfterSavingAChangedOne) {
  InstallLibraryIncludeHook();
  test::TempFolder folder;
  const std::string list = folder.Write("list.unt", "kPa\r\nm^2\r\n\r\nkN\r\n");
  const std::string old = folder.Write("old.unt", "");
  DefaultUnitsList = {"changed"};
  DefaultUnitsFileName = old;
  DefaultUnitsFromFile = false;
  DefaultUnitsChanged = true;
  DefaultsWritable = true;
  test::SolveText("$INCLUDE " + list + "\r\nP = 200 [kPa]\r\nA = 0.5 [m^2]\r\nF = P*A");
  EXPECT_EQ(100, test::MainValue("F"));
  EXPECT_EQ((std::vector<std::string>{"kPa", "m^2", "kN"}), DefaultUnitsList);
  EXPECT_EQ(list, DefaultUnitsFileName);
  EXPECT_FALSE(DefaultUnitsChanged);
  EXPECT_EQ("changed\r\n", test::ReadFileBytes(old));

  // A missing list: the Unexpected sound, no question, the same solution.
  test::FakeUI().sounds.clear();
  test::SolveText("$INCLUDE " + folder.Text() +
                  "/none.unt\r\nP = 200 [kPa]\r\nA = 0.5 [m^2]\r\n"
                  "F = P*A");
  EXPECT_EQ(100, test::MainValue("F"));
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_EQ(1u, test::FakeUI().sounds.size());
  EXPECT_EQ(list, DefaultUnitsFileName);
}

}  // namespace
}  // namespace zol
