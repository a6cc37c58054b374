// Mode 5 of the Function Information dialog: the solid-liquid property list
// in the user's units, the materials that hold a property (with and
// without a category), the example and the help, over a fixture folder of
// three materials.
#include "windows/dialogs/function_info/solid_liquid_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/folders.h"
#include "core/function_table.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/dialogs/function_info/library_fixtures.h"
#include "windows/dialogs/function_info/function_info_mode.h"
#include "windows/dialogs/function_info/function_info_model.h"
#include "windows/dialogs/function_info/lookup_column_titles.h"
#include "windows/warnings/help_viewer.h"

namespace zol {
namespace {

// Gives each test its own program folder with three materials and a property list. The files are
// in place before a form is made, so a test that needs something absent removes it first.
class SolidLiquid : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildFunctionTable();
    BuildSubstanceTable();
    // Points the program at the temporary folder, which is how the form comes to read these files.
    ProgramFolder = root.Text();
    folder = root.Path() / "USERLIB" / "ZOL_SYSTEM" / "SOLID-LIQUID_PROPS";
    const std::vector<Extended> temperatures{300, 400};
    test::WriteLookupFixture(
        folder / "Aluminum.lkt",
        {{"T\r[K]", temperatures}, {"k\r[W/m-K]", {237, 240}}, {"c\r[kJ/kg-K]", {0.9, 0.95}}});
    test::WriteLookupFixture(folder / "Building" / "Brick.LKT",
                             {{"T\r[K]", temperatures}, {"K\r[W/m-K]", {0.7, 0.72}}});
    test::WriteLookupFixture(folder / "Water.lkt",
                             {{"T\r[K]", temperatures}, {"Pv\r[kPa]", {3.5, 245}}});
    // The last lines are damaged on purpose: an empty one, one without units and one with its
    // brackets the wrong way round.
    test::WriteFixtureText(
        folder / "SOLID-LIQUID_PROPS.TXT",
        "k_ [W/m-K] [Btu/hr-ft-R]\r\nC_ [kJ/kg-K] [Btu/lbm-R]\r\nPV_ [kPa] [psia]\r\n"
        "\r\nno brackets\r\nodd] [\r\n");
    test::WriteFixtureText(folder / "Metals.txt", "Aluminum\r\n");
  }
  std::vector<std::string> Texts(const std::vector<FunctionInfoItem>& items) const {
    std::vector<std::string> texts;
    for (const FunctionInfoItem& item : items) texts.push_back(item.text);
    return texts;
  }
  // Gives the row of an exact text, or -1 when it is absent. The tests look rows up this way
  // because the list is sorted and does not keep the file's order.
  int Find(const std::vector<FunctionInfoItem>& items, const std::string& text) const {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].text == text) return static_cast<int>(i);
    return -1;
  }
  test::TempFolder root;
  std::filesystem::path folder;
};

// Checks the choice and conversion of units on single lines, without a form or any files.
TEST_F(SolidLiquid, PropertyLinesFollowTheUnitSettings) {
  struct Case {
    std::string line;
    UnitType units;
    EnergyType energy;
    PUnitType pressure;
    std::string item;
  };
  // SI takes the first bracket and Eng the second. The energy setting then changes only the SI
  // heat capacity, so kJ becomes J under Joule, while the pressure setting applies to both
  // systems: baratm gives bar under SI and atm under Eng.
  const Case cases[] = {
      {"k_ [W/m-K] [Btu/hr-ft-R]", SI, kJoule, kP, "k_ [W/m-K]"},
      {"k_ [W/m-K] [Btu/hr-ft-R]", Eng, kJoule, kP, "k_ [Btu/hr-ft-R]"},
      {"C_ [kJ/kg-K] [Btu/lbm-R]", SI, Joule, kP, "c_ [J/kg-K]"},
      {"C_ [kJ/kg-K] [Btu/lbm-R]", SI, kJoule, kP, "C_ [kJ/kg-K]"},
      {"C_ [kJ/kg-K] [Btu/lbm-R]", Eng, Joule, kP, "C_ [Btu/lbm-R]"},
      {"PV_ [kPa] [psia]", SI, kJoule, baratm, "Pv_ [bar]"},
      {"PV_ [kPa] [psia]", SI, kJoule, Pa, "Pv_ [Pa]"},
      {"PV_ [kPa] [psia]", SI, kJoule, MPa, "Pv_ [MPa]"},
      {"PV_ [kPa] [psia]", Eng, kJoule, baratm, "Pv_ [atm]"},
      {"PV_ [kPa] [psia]", Eng, kJoule, kP, "Pv_ [psia]"},
      {"no brackets", SI, kJoule, kP, "no brackets"},
      {"odd] [", Eng, kJoule, kP, "odd] ["},
      {"   ", SI, kJoule, kP, ""},
  };
  for (const Case& c : cases) {
    // Names the line in a failure message, since the cases share one expectation.
    SCOPED_TRACE(c.line);
    UnitInfoRec units;
    units.Units = c.units;
    units.EUnits = c.energy;
    units.PUnits = c.pressure;
    EXPECT_EQ(SolidLiquidPropertyItem(c.line, units), c.item);
  }
  // The key drops the units and the underscore and is in capitals, so "k_ [W/m-K]" gives "K" and
  // can match a column titled k or K.
  EXPECT_EQ(SolidLiquidPropertyKey("k_ [W/m-K]"), "K");
  EXPECT_EQ(SolidLiquidPropertyKey("Pv_ [bar]"), "PV");
}

// Goes from a property to its materials, then through the categories, the example and the help, on
// one form whose choices carry over from step to step.
TEST_F(SolidLiquid, MaterialsAreTheTablesHoldingTheProperty) {
  FunctionInfoForm form;
  // The mode is already available after construction, before FormActivate, because the fixture
  // folder exists.
  ASSERT_TRUE(form.SolidLiquidAvailable);
  form.FormActivate();
  form.SolidLiquidRBClick();
  EXPECT_EQ(form.CurrentButton, SolidLiquidMode);
  EXPECT_TRUE(form.Controls.solidLiqIndex);
  EXPECT_EQ(form.Controls.fluidInfoCaption, "Property Info");
  // The rows are sorted without regard to case, the empty line gives no row, and the reversed
  // brackets leave "odd]".
  EXPECT_EQ(Texts(form.ListBox1), (std::vector<std::string>{"C_ [kJ/kg-K]", "k_ [W/m-K]",
                                                            "no brackets", "odd]", "Pv_ [kPa]"}));
  form.ListBox1Click(Find(form.ListBox1, "k_ [W/m-K]"));
  // Aluminum has the column k and Brick has K in a subfolder, and both count as holding the
  // property.
  EXPECT_EQ(Texts(form.ListBox2), (std::vector<std::string>{"Aluminum", "Brick"}));
  form.ListBox2Click(0);
  EXPECT_EQ(form.Example, "k=k_('Aluminum', Temperature)");
  form.SolidLiqIndexChange(1);  // Metals
  EXPECT_EQ(Texts(form.ListBox2), std::vector<std::string>{"Aluminum"});
  form.SolidLiqIndexChange(4);  // Insulation: no category file, every material
  EXPECT_EQ(Texts(form.ListBox2), (std::vector<std::string>{"Aluminum", "Brick"}));
  form.ListBox1Click(Find(form.ListBox1, "Pv_ [kPa]"));
  // Category 4 is still chosen here. Having no file, it does not restrict the list, and Water is
  // the one table with a Pv column.
  EXPECT_EQ(Texts(form.ListBox2), std::vector<std::string>{"Water"});
  // The example has followed the new property to Water without a click on the material list.
  EXPECT_EQ(form.Example, "Pv=Pv_('Water', Temperature)");
  form.ListBox1Click(Find(form.ListBox1, "no brackets"));
  EXPECT_TRUE(form.ListBox2.empty());
  // A property that no table holds leaves the material list empty, so there is no name to put into
  // an example.
  EXPECT_EQ(form.Example, "no example available");

  // Records the help requests in place of a real viewer, so it has to exist before the two clicks.
  test::RecordingViewer viewer;
  form.FluidInfoClick();
  form.HelpBtnClick();
  ASSERT_EQ(viewer.requests.size(), 2u);
  EXPECT_EQ(viewer.requests[0].FileName, (folder / "SOLID-LIQUID_PROPS.CHM").string());
  // Both buttons open the same help file: the information button asks for the topic Substances,
  // and Help names no topic.
  EXPECT_EQ(viewer.requests[0].FuncName, "Substances");
  EXPECT_EQ(viewer.requests[1].FuncName, "");
}

// The category box depends on Metals.txt alone here, since the rest of the fixture is unchanged.
TEST_F(SolidLiquid, WithoutMetalsTheCategoriesAreNotOffered) {
  std::filesystem::remove(folder / "Metals.txt");
  FunctionInfoForm form;
  form.FormActivate();
  form.SolidLiquidRBClick();
  EXPECT_FALSE(form.Controls.solidLiqIndex);
}

// The folder is still there, so the mode can be clicked, and the missing list is reported at that
// point. The form then turns the mode off and falls back to the fluids.
TEST_F(SolidLiquid, AMissingPropertyListOpensTheFluidProperties) {
  std::filesystem::remove(folder / "SOLID-LIQUID_PROPS.TXT");
  FunctionInfoForm form;
  form.FormActivate();
  form.SolidLiquidRBClick();
  // Exactly one alert, so FormActivate has raised none of its own.
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "File " + (folder / "SOLID-LIQUID_PROPS.TXT").string() + " was not found.");
  EXPECT_FALSE(test::FakeUI().sounds.empty());
  EXPECT_FALSE(form.SolidLiquidAvailable);
  EXPECT_EQ(form.CurrentButton, FluidMode);
}

TEST_F(SolidLiquid, WithoutTheFolderTheModeIsOff) {
  std::filesystem::remove_all(root.Path() / "USERLIB");
  FunctionInfoForm form;
  EXPECT_FALSE(form.SolidLiquidAvailable);
}

TEST_F(SolidLiquid, TheTitleReaderPassesOverValuesAndStopsAtDamage) {
  // The middle column holds text, so the reader has to step over both kinds of column to reach the
  // third title.
  const std::string whole = test::LookupFixtureBytes(
      {{"T\r[K]", {1, 2, 3}}, {"Name", {0, 0, 0}, true}, {"k\r[W/m-K]", {4, 5, 6}}});
  std::istringstream in(whole);
  const LookupColumnTitles titles = ReadLookupColumnTitles(in);
  ASSERT_EQ(titles.columns.size(), 3u);
  EXPECT_EQ(titles.columns[2].name, "k");
  EXPECT_EQ(titles.columns[2].units, "[W/m-K]");
  std::istringstream stopping(whole);
  // Reading ends with the column asked for, which is included and matched without regard to case:
  // "NAME" stops after T and Name.
  EXPECT_EQ(ReadLookupColumnTitles(stopping, "NAME").columns.size(), 2u);
  // Cut inside the last title: the titles before it stay.
  std::istringstream cut(whole.substr(0, whole.size() - 40));
  EXPECT_EQ(ReadLookupColumnTitles(cut).columns.size(), 2u);
}

}  // namespace
}  // namespace zol
