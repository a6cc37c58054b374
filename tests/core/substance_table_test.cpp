/*
 * Checks the table of substances: the built-in entries, the property functions looked up beside
 * them, and the entries added from species or from files in a user library. BuildSubstanceTable
 * fills the table from the built-in list and then scans the USERLIB folder under DataFolder, so a
 * test must write its files before calling it. Problems met in that scan are shown as alerts,
 * while a refused species is left in ErrorState. Entry 0 lies outside SubstanceCount, so the table
 * holds one element more than the count.
 */
#include "core/substance_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/property_object.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Looks a substance up by its upper-cased name. A name that is not found fails the test but
// returns entry 0, so the reference stays valid and the remaining checks can still run.
const SubstanceRec& Entry(const std::string& name) {
  const std::int32_t n = FindSubstanceEntry(UpperCase(name), 0);
  EXPECT_GE(n, 0) << name;
  return SubstanceTable[n < 0 ? 0 : n];
}

std::vector<std::string> AlertTexts() {
  std::vector<std::string> texts;
  for (const auto& alert : test::FakeUI().alerts) texts.push_back(alert.text);
  return texts;
}

TEST(SubstanceTable, BuiltInEntries) {
  BuildSubstanceTable();  // the data folder of a test has no user library
  EXPECT_EQ(SubstanceCount, 127);
  EXPECT_EQ(SubstanceTable[0].Name, "DEFER");
  // The order is that of the characters: H (72) comes before the underscore (95), which puts
  // AirH2O ahead of Air_ha.
  EXPECT_LT(Entry("Air").SortOrder, Entry("AirH2O").SortOrder);
  EXPECT_LT(Entry("AirH2O").SortOrder, Entry("Air_ha").SortOrder);

  EXPECT_EQ(FindSubstanceEntry("R134A", 0), 47);
  EXPECT_EQ(Entry("R134a").SubstanceType, HelmholtzType);
  EXPECT_EQ(FindSubstanceEntry("R134A_MH", 0), 19);
  EXPECT_EQ(Entry("R134a_mh").SubstanceType, RealFluidType);
  EXPECT_EQ(Entry("R423A").SubstanceType, HelmholtzType);
  EXPECT_EQ(Entry("EG").LongName, "Ethylene Glycol-Water");
  for (const char* name : {"Steam", "Steam_NBS", "R718", "Ice"}) {
    EXPECT_EQ(Entry(name).InfoNo, 295) << name;
  }
  EXPECT_EQ(Entry("MgCl2").InfoNo, 0);
}

TEST(SubstanceTable, SortOrderNumbersEveryEntryOnce) {
  // Orders run from 1, hence the extra element. The two ASSERTs stop the test before an order
  // outside the range could index past the end. With every order in range and none repeated, each
  // number from 1 to the count is used once.
  std::vector<bool> seen(SubstanceCount + 1, false);
  for (std::int32_t n = 1; n <= SubstanceCount; ++n) {
    const std::int32_t order = SubstanceTable[n].SortOrder;
    ASSERT_GE(order, 1);
    ASSERT_LE(order, SubstanceCount);
    EXPECT_FALSE(seen[order]) << n;
    seen[order] = true;
  }
}

TEST(SubstanceTable, PropertyFunctionsAreFoundWhateverTheCase) {
  ASSERT_EQ(PropertyFunctionTable.size(), 38u);
  struct Case {
    const char* name;
    std::int32_t code, subCode;
    PropertyOperation operation;
  };
  const Case cases[] = {
      {"enthalpy", 211, 0, PropertyOperation::Enthalpy},
      {"Density", 214, 2, PropertyOperation::Volume},
      {"VOLUME", 214, 1, PropertyOperation::Volume},
      {"SpecHeat", 216, 1, PropertyOperation::SpecHeat},
      {"cp", 216, 8, PropertyOperation::SpecHeat},
      {"FreezingPt", 223, 1, PropertyOperation::FamilyOperation},
      {"CompressibilityFactor", 216, 12, PropertyOperation::CompressibilityFactor},
      {"isidealgas", 217, 5, PropertyOperation::IsIdealGas},
      {"T_SAT", 218, 1, PropertyOperation::T_sat},
      {"phase$", 216, 11, PropertyOperation::Phase},
  };
  for (const Case& c : cases) {
    // The lookup is given upper-case text, so the caller's UpperCase is what makes the case
    // irrelevant. Density and Volume share code 214 and one operation; only the subcode, 2 or 1,
    // tells them apart.
    const PropertyFunctionDesc* desc = FindPropertyFunction(UpperCase(c.name));
    ASSERT_NE(desc, nullptr) << c.name;
    EXPECT_EQ(desc->Code, c.code) << c.name;
    EXPECT_EQ(desc->SubCode, c.subCode) << c.name;
    EXPECT_EQ(OperationForCall(desc->Code, desc->SubCode), c.operation) << c.name;
  }
  EXPECT_EQ(FindPropertyFunction("ENTHALPYX"), nullptr);
}

TEST(SubstanceTable, ResetGivesTheBuiltInTableBack) {
  // The return value is the index of the new entry, the built-in 127 plus one. The reset has to
  // drop that entry and also clear the InUse mark set on a built-in one.
  ASSERT_EQ(AppendNasaSpecies("CH3", 12), 128);
  SubstanceTable[47].InUse = true;
  ResetAllGlobalState();
  EXPECT_EQ(SubstanceCount, 127);
  EXPECT_EQ(SubstanceTable.size(), 128u);
  EXPECT_FALSE(SubstanceTable[47].InUse);
}

// The ASSERT in the loop ends the test if an append is refused early, since the count would then
// stop growing and the loop would not end. The same name is accepted again and again here. At 250
// an append returns 0, names the limit in ErrorArgs[1] and leaves the count alone.
TEST(SubstanceTable, TheEntryAfter250IsRefused) {
  while (SubstanceCount < MaxSubstanceNo) ASSERT_GT(AppendNasaSpecies("X", 1), 0);
  EXPECT_EQ(AppendNasaSpecies("Y", 1), 0);
  EXPECT_EQ(ErrorState, ErrTooManySubstances);
  EXPECT_EQ(ErrorArgs[1], "250");
  EXPECT_EQ(SubstanceCount, 250);
}

// Points DataFolder at a temporary folder for one test. Clearing it afterwards keeps later tests
// from finding this user library.
class UserLibrary : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder = folder.Text(); }
  void TearDown() override { DataFolder.clear(); }
  test::TempFolder folder;
};

TEST_F(UserLibrary, FilesBecomeSubstances) {
  // The first line that is not a comment supplies the name and, after the bar, the description.
  // Windows line ends must not become part of either.
  folder.Write("USERLIB/a.idg", "// a comment\r\nMyGas|A test gas\r\n1.5\r\n");
  folder.Write("USERLIB/R99.mHe", "R99\n");
  folder.Write("USERLIB/mhe Property Files/Q1.MHE", "//\nQ1|\n");
  folder.Write("USERLIB/comments.idg", "// nothing but\n// comments\n");
  folder.Write("USERLIB/empty.idg", "");
  folder.Write("USERLIB/notes.txt", "Notes\n");
  const std::string longName(40, 'L');
  folder.Write("USERLIB/long.idg", longName + "\n");
  CurrentFolder = "/somewhere/else";
  BuildSubstanceTable();

  // The four are a.idg, R99.mHe, Q1.MHE and long.idg. Extensions match in any case; a file with
  // only comments, an empty file and a .txt file add nothing.
  EXPECT_EQ(SubstanceCount, 127 + 4);
  const SubstanceRec& gas = Entry("MyGas");
  EXPECT_EQ(gas.SubstanceType, IdealGasType);
  // Descriptions from files are numbered downwards from -1, which belongs to element 0 of
  // SubstanceDescriptions. R99 has no bar and uses up no number, so Q1 gets -2.
  EXPECT_EQ(gas.InfoNo, -1);
  EXPECT_EQ(SubstanceDescriptions.at(0), "A test gas");
  EXPECT_EQ(gas.FilePath, DataFolder + "/USERLIB/a.idg");
  EXPECT_EQ(Entry("R99").SubstanceType, RealFluidType);
  EXPECT_EQ(Entry("Q1").SubstanceType, RealFluidType);
  EXPECT_EQ(Entry("Q1").InfoNo, -2);  // an empty description still counts
  // Names are cut to 30 characters, so the 40 letters of the file are found under their first 30.
  EXPECT_EQ(Entry(longName.substr(0, 30)).SubstanceType, IdealGasType);
  for (std::int32_t n = 0; n <= SubstanceCount; ++n) EXPECT_FALSE(SubstanceTable[n].Name.empty());
  EXPECT_LT(Entry("MyGas").SortOrder, Entry("N2").SortOrder);
  EXPECT_EQ(CurrentFolder, "/somewhere/else");
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

// Each pattern's scan stops at its first error and shows it once; the next
// pattern starts clean.
TEST_F(UserLibrary, ADuplicateNameIsRefusedOncePerPattern) {
  folder.Write("USERLIB/a.idg", "MyGas|A test gas\n");
  folder.Write("USERLIB/b.idg", "MYGAS\n");
  folder.Write("USERLIB/c.idg", "Other\n");
  folder.Write("USERLIB/mhe Property Files/d.mhe", "MyGas\n");
  folder.Write("USERLIB/mhe Property Files/e.idg", "MyGas|other\n");
  // b.idg repeats the name of a.idg in other letter case and ends the scan of its pattern, so
  // c.idg is not reached and OTHER stays unknown.
  BuildSubstanceTable();

  const std::string duplicate =
      "Attempted duplication of property data for fluid %s.  Please remove this file from "
      "USERLIB folder.";
  auto withName = [&](const std::string& name) {
    std::string text = duplicate;
    return text.replace(text.find("%s"), 2, name);
  };
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{withName("MYGAS"), withName("MyGas")}));
  EXPECT_EQ(SubstanceCount, 127 + 2);  // a.idg and e.idg
  EXPECT_EQ(FindSubstanceEntry("OTHER", 1), -1);
  EXPECT_EQ(SubstanceTable[129].FilePath, DataFolder + "/USERLIB/mhe Property Files/e.idg");
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(UserLibrary, AnUnreadableFileIsReportedAndNotAdded) {
  folder.MakeFolder("USERLIB");
  const std::string path = folder.Text() + "/USERLIB/gone.idg";
  // A link to a missing target appears in the folder listing but cannot be opened, which gives
  // error 2, no such file.
  std::filesystem::create_symlink(folder.Path() / "nowhere", path);
  folder.Write("USERLIB/later.idg", "Later\n");
  BuildSubstanceTable();
  EXPECT_EQ(AlertTexts(), std::vector<std::string>{"IO error 2 encountered while trying to read "
                                                   "file " +
                                                   path + "."});
  EXPECT_EQ(SubstanceCount, 127);  // the scan of the pattern stopped there
  // The table's size is checked along with the count, so that no half-made entry stays behind the
  // last valid one.
  EXPECT_EQ(SubstanceTable.size(), 128u);
}

TEST_F(UserLibrary, CtrlHeldLeavesTheBuiltInTable) {
  folder.Write("USERLIB/a.idg", "MyGas\n");
  test::FakeUI().ctrlDown = true;
  BuildSubstanceTable();
  EXPECT_EQ(SubstanceCount, 127);
}

TEST_F(UserLibrary, TheFileAfter250IsRefused) {
  // Only 123 places are left after the 127 built-in entries, so the 124th file is refused.
  // Starting the file names at g1001 gives them all four digits, so their alphabetical order is
  // also their numeric order and G123 is the last one in.
  for (int i = 1; i <= 124; ++i) {
    folder.Write("USERLIB/g" + std::to_string(1000 + i) + ".idg", "G" + std::to_string(i) + "\n");
  }
  BuildSubstanceTable();
  EXPECT_EQ(SubstanceCount, 250);
  EXPECT_EQ(AlertTexts(), std::vector<std::string>{"A maximum of 250 substances is supported.  "
                                                   "Remove unneeded property files."});
  EXPECT_EQ(Entry("G123").SubstanceType, IdealGasType);
}

}  // namespace
}  // namespace zol
