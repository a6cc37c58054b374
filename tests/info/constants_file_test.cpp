// "Constants.txt" on disk: found, written and read back, and the file that
// ships in data/.
#include "info/constants_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/settings.h"
#include "info/constants.h"
#include "info/model_constants.h"
#include "tests/info/constants_text.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using test::LoadConstantsText;

TEST(ConstantsFile, WrittenFileReadsBackEqual) {
  test::TempFolder folder;
  DataFolder = folder.Text();
  LoadConstantsText(
      "g#\tGravity\t9.80665\tm/s^2\t32.174\tft/s^2\n"
      "L#\tLength\t2.5\tm\t8.2\tft\n"
      "n#\tNumber\t3\t-\t3\n"
      "s#$\tText\tsome words\t\t\t\n"
      "b#\tBig\t1.23456789012345678901234567890E5\t-\t1.23456789012345678901234567890E5\t-\n");
  ASSERT_EQ(ConstantsList.size(), 5u);
  EXPECT_EQ(ConstantsList[FindNamedConstant("b#")].Value[SI], 1.23456789012345678901234567890E5L);
  // A constant the equations defined joins the file too.
  DefineModelConstant("z#$", "Zero", "'a text'", "m", "'a text'", "m");
  ASSERT_EQ(ErrorState, 0);
  const std::vector<ConstantRec> loaded = ConstantsList;

  ASSERT_TRUE(WriteConstantsFile());
  const std::string bytes = test::ReadFileBytes(folder.Path() / "Constants.txt");
  EXPECT_TRUE(
      bytes.starts_with("//Name [tab] Description [tab] SIValue [tab] SIUnits [tab] "
                        "EngValue [tab], EngUnits\r\n"))
      << bytes;
  EXPECT_NE(bytes.find("\r\nL#\tLength\t2.5\tm\t8.2\tft\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\r\ns#$\tText\tsome words\t\t\t\r\n"), std::string::npos) << bytes;
  size_t lineEnds = 0;
  for (size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] != '\n') continue;
    ++lineEnds;
    EXPECT_TRUE(k > 0 && bytes[k - 1] == '\r') << "a bare line feed at " << k;
  }
  EXPECT_EQ(lineEnds, 7u);

  ConstantsList.clear();
  LoadConstants(DataFolder);
  EXPECT_EQ(ConstantsList, loaded);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST(ConstantsFile, ShippedConstantsLoadWithoutMessage) {
  LoadConstants(std::string(ZOL_SOURCE_DIR) + "/data");
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  ASSERT_EQ(ConstantsList.size(), 7u);

  // Each English value is the SI value in English units, from the exact
  // definitions of the foot, the Btu (IT), the pound and the rankine.
  const Extended ft = 0.3048L, btu = 1055.05585262L, lb = 0.45359237L, rankine = 5 / 9.0L;
  struct Conversion {
    const char* name;
    Extended factor;  // English per SI
  };
  const Conversion conversions[] = {
      {"g#", 1 / ft},
      {"R#", 1000 * lb * rankine / btu},  // kJ/kmol-K to Btu/lbmol-R
      {"sigma#", 3600 / btu * ft * ft * std::pow(rankine, 4)},
      {"k#", 1},
      {"N_A#", 1},
      {"h#", 1},
      {"c#", 1 / ft},
  };
  for (const Conversion& c : conversions) {
    SCOPED_TRACE(c.name);
    const int k = FindNamedConstant(c.name);
    ASSERT_GE(k, 0);
    const ConstantRec& constant = ConstantsList[k];
    const Extended expected = constant.Value[SI] * c.factor;
    EXPECT_NEAR(constant.Value[Eng], expected, std::fabs(expected) * 5E-10L);
  }
  std::string units;
  EXPECT_EQ(LookupConstant("g#", units), 9.80665L);
  EXPECT_EQ(units, "m/s^2");
}

TEST(ConstantsFile, MissingFileDisablesTheCommandAndKeepsTheList) {
  test::TempFolder folder;
  LoadConstantsText("g#\tGravity\t9.80665\tm/s^2\t32.174\tft/s^2\n");
  LoadConstants(folder.Text());
  EXPECT_EQ(ConstantsList.size(), 1u);
  EXPECT_FALSE(ConstantsCommandEnabled);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

// The file found in a remembered folder is read, and the search leaves the
// current folder where it was.
TEST(ConstantsFile, FoundInARememberedFolder) {
  test::TempFolder remembered, current;
  remembered.Write("sub/Constants.txt", "a#\tAlpha\t1\t-\t1\t-\r\n");
  FolderList = {remembered.Text()};
  CurrentFolder = current.Text();
  LoadConstants("sub");
  ASSERT_EQ(ConstantsList.size(), 1u);
  EXPECT_EQ(ConstantsList[0].Name, "a#");
  EXPECT_EQ(CurrentFolder, current.Text());
}

}  // namespace
}  // namespace zol
