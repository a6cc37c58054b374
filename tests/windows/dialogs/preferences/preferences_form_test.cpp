// The Preferences dialog's model: the Unit System, Stop Crit, Integration and
// Directories pages, OK (all or nothing), Cancel, Store and Load.
#include "windows/dialogs/preferences/preferences_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/folders.h"
#include "core/font_numbers.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/settings_records.h"
#include "core/sounds.h"
#include "files/preferences_file.h"
#include "tests/support/fixture.h"
#include "core/program_flags.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/network_user.h"
#include "core/windows/equations_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/plot_window.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/temp_folder.h"
#include "units/default_units.h"
#include "windows/dialogs/function_info/function_info_mode.h"
#include "windows/plot/property_plot_memory.h"

namespace zol {
namespace {

using Field = PreferencesForm::Field;
using OKOutcome = PreferencesForm::OKOutcome;

// Writes the record out through the same routine family as the binary files, so two records can be
// compared whole without naming their fields. A field that PutFormatInfo leaves out would not be
// noticed.
std::vector<std::uint8_t> Bytes(const FormatInfoRec& format) {
  ByteWriter out;
  PutFormatInfo(out, format);
  return out.TakeBytes();
}

// Exact comparison field by field, with no tolerance, because the tests ask whether the settings
// were left alone, not whether they are close. A field added to the record has to be added here
// too.
bool SameSteps(const IntegralStepSettingsRec& a, const IntegralStepSettingsRec& b) {
  return a.VaryCount == b.VaryCount && a.SmallestStep == b.SmallestStep &&
         a.LargestStep == b.LargestStep && a.ReduceTol == b.ReduceTol &&
         a.IncreaseTol == b.IncreaseTol && a.FixedStep == b.FixedStep &&
         a.Richardson == b.Richardson;
}

// The same exact comparison for the stop criteria; it is what shows that a refused OK took none of
// the entries.
bool SameStop(const StopCriteriaRec& a, const StopCriteriaRec& b) {
  return a.ResidTol == b.ResidTol && a.VarChangeTol == b.VarChangeTol &&
         a.Iterations == b.Iterations && a.Time == b.Time &&
         a.logMaxConditionNumber == b.logMaxConditionNumber;
}

// Runs each test in a temporary program folder. The form works directly on program-wide settings
// such as UnitSettings, FormatInfo and StopCriteria, so the tests prepare these globals, act on
// the form as a user would, and read the globals again.
class PreferencesFormTest : public ::testing::Test {
 protected:
  // Points the global folders into the temporary one. The data folder really exists, since several
  // tests look for default units files in it or compare paths with it.
  void SetUp() override {
    ProgramFolder = program.Text();
    DataFolder = program.MakeFolder("data");
    program.Write("Sounds/9.wav");  // the factory error sound
  }
  // The sounds played so far.
  std::size_t Sounds() const { return test::FakeUI().sounds.size(); }

  // Built before SetUp and removed with the fixture, so the paths stored in the globals hold for
  // the whole test.
  test::TempFolder program;
};

// Starts from SI settings. FormActivate has to run after construction and before the pages are
// read, as it is in the tests that follow.
TEST_F(PreferencesFormTest, UnitSystemPageFollowsTheUnitSystem) {
  PreferencesForm form(PreferencesPage::UnitSystem);
  form.FormActivate();
  UnitSystemPageView si = form.UnitView();
  EXPECT_TRUE(si.EnergyGroupVisible && si.PaVisible);
  // Three captions joined without separators: "kPa", "bar" and "Mass (kg)".
  EXPECT_EQ(si.KPCaption + si.BarAtmCaption + si.MassCaption, "kPabarMass (kg)");

  // The click alone renews the view, with no OK. The choices keep their places but change their
  // names: the kPa choice becomes psia and bar becomes atm.
  form.UnitSystemClick(Eng);
  UnitSystemPageView eng = form.UnitView();
  EXPECT_FALSE(eng.EnergyGroupVisible || eng.PaVisible);
  EXPECT_EQ(eng.KPCaption, "psia");
  EXPECT_EQ(eng.BarAtmCaption, "atm");
  EXPECT_EQ(eng.CFCaption + " " + eng.KRCaption, "Fahrenheit Rankine");
  EXPECT_EQ(eng.MassCaption + " " + eng.MolarCaption, "Mass (lb_m) Molar (lbmol)");
}

// English units have no MPa or Pa choice, so those two move to one that exists: MPa to atm
// (baratm) and Pa to psia (kP). The other two keep their value and change only in caption.
TEST_F(PreferencesFormTest, EnglishUnitsTakeTheNearestPressure) {
  const struct {
    PUnitType si, english;
  } cases[] = {{MPa, baratm}, {Pa, kP}, {kP, kP}, {baratm, baratm}};
  for (const auto& c : cases) {
    // The unit system click writes to the global settings at once, so without this reset a case
    // would start in the English units left by the one before.
    UnitSettings = UnitInfoRec{};
    UnitSettings.PUnits = c.si;
    PreferencesForm form(PreferencesPage::UnitSystem);
    form.FormActivate();
    form.UnitSystemClick(Eng);
    EXPECT_EQ(UnitSettings.PUnits, c.english) << int(c.si);
  }
}

// The energy choice is hidden in English units, so Joule cannot stay in force there: OK stores
// kJoule instead.
TEST_F(PreferencesFormTest, EnglishAndOkStoreKilojoules) {
  UnitSettings.EUnits = Joule;
  {
    PreferencesForm form(PreferencesPage::UnitSystem);
    form.FormActivate();
    form.UnitSystemClick(Eng);
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  }
  EXPECT_EQ(UnitSettings.EUnits, kJoule);
  PreferencesForm again(PreferencesPage::UnitSystem);
  again.FormActivate();
  // Going back to SI shows the energy group again but does not bring back the earlier Joule.
  again.UnitSystemClick(SI);
  EXPECT_EQ(UnitSettings.EUnits, kJoule);
  EXPECT_TRUE(again.UnitView().EnergyGroupVisible);
}

// Trig and RDConv must move together. RDConv is the factor from the chosen angle unit to radians:
// 1 for radians, RadiansPerDegree for degrees. The click sets it without waiting for OK.
TEST_F(PreferencesFormTest, TrigChoiceSetsTheConversion) {
  PreferencesForm form(PreferencesPage::UnitSystem);
  form.FormActivate();
  form.TrigClick(Radians);
  EXPECT_EQ(UnitSettings.RDConv, 1);
  form.TrigClick(Degrees);
  EXPECT_EQ(UnitSettings.RDConv, RadiansPerDegree);
}

// OK has to check the entries before storing any of them. The refused texts cover zero, values out
// of range, fractions, blanks, half-written exponents, "nan" and "inf". "-0" equals 0 and so is
// not above it, and a 1 with 400 zeros is beyond the largest double, about 1.8E308.
TEST_F(PreferencesFormTest, StopCritEntriesAreCheckedBeforeAnythingIsTaken) {
  const struct {
    // A pointer to member, so that one loop can write the bad text into whichever edit the case
    // names.
    std::string StopCritPage::*edit;
    std::string text;
    Field refused;
  } cases[] = {
      {&StopCritPage::Iters, "0", Field::Iters},
      {&StopCritPage::Iters, "40000", Field::Iters},
      {&StopCritPage::Iters, "2.5", Field::Iters},
      {&StopCritPage::Iters, "", Field::Iters},
      {&StopCritPage::Iters, "1e", Field::Iters},
      {&StopCritPage::Iters, "nan", Field::Iters},
      {&StopCritPage::RelResid, "0", Field::RelResid},
      {&StopCritPage::RelResid, "2", Field::RelResid},
      {&StopCritPage::RelResid, " ", Field::RelResid},
      {&StopCritPage::RelResid, "-0", Field::RelResid},
      {&StopCritPage::RelResid, "inf", Field::RelResid},
      {&StopCritPage::ChgVars, "0", Field::ChgVars},
      {&StopCritPage::ChgVars, "1" + std::string(400, '0'), Field::ChgVars},
      {&StopCritPage::Elapsed, "0", Field::Elapsed},
      {&StopCritPage::Elapsed, "1" + std::string(400, '0'), Field::Elapsed},
  };
  for (const auto& c : cases) {
    StopCriteria = StopCriteriaRec{};
    const StopCriteriaRec before = StopCriteria;
    // Opened on another page, so that the move to the Stop Crit page on refusal can be seen.
    PreferencesForm form(PreferencesPage::Options);
    form.FormActivate();
    form.StopCrit.Iters = "100";  // a good entry before the bad one is not taken either
    // In the Iters cases this overwrites the good entry just made; in the others the 100 stays and
    // must still not be stored.
    form.StopCrit.*c.edit = c.text;
    // Counted just before OK, so the difference is the one sound that the refusal makes.
    const std::size_t sounds = Sounds();
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::StayOpen) << c.text;
    EXPECT_EQ(form.Refused, c.refused) << c.text;
    EXPECT_EQ(form.Page, PreferencesPage::StopCrit);
    EXPECT_EQ(Sounds(), sounds + 1) << c.text;
    EXPECT_TRUE(SameStop(StopCriteria, before)) << c.text;
  }
}

TEST_F(PreferencesFormTest, StopCritEntriesTaken) {
  PreferencesForm form(PreferencesPage::StopCrit);
  form.FormActivate();
  // In order: iterations, relative residual, change in variables, elapsed time and the exponent
  // for the condition number. The last is checked in FormatInfo, the other four in StopCriteria.
  form.StopCrit = {"300", "1E-7", "1E-9", "60", 9};
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  EXPECT_EQ(StopCriteria.Iterations, 300);
  // Long double literals, because the entries have to be read at that precision to compare equal.
  EXPECT_EQ(StopCriteria.ResidTol, 1E-7L);
  EXPECT_EQ(StopCriteria.VarChangeTol, 1E-9L);
  EXPECT_EQ(StopCriteria.Time, 60);
  EXPECT_EQ(FormatInfo.ConditionNumberMaxExp, 9);

  // Under the decimal comma a comma is the separator.
  SetLanguageCharacters(',');
  // Built after the switch of characters, so the texts that the form fills in itself are written
  // with the comma that OK then reads.
  PreferencesForm comma(PreferencesPage::StopCrit);
  comma.FormActivate();
  comma.StopCrit.RelResid = "0,5";
  EXPECT_EQ(comma.OKBtnClick(), OKOutcome::Close);
  EXPECT_EQ(StopCriteria.ResidTol, 0.5L);
}

// The page counts steps over the interval, while the settings hold step lengths as fractions of
// it. By the conversion tested in IntegrationEntries, 50 steps at least means a largest step of
// 1/50 = 0.02, and 2000 at most a smallest step of 1/2000 = 0.0005.
TEST_F(PreferencesFormTest, IntegrationPageShowsTheFactorySteps) {
  PreferencesForm form(PreferencesPage::Integration);
  form.FormActivate();
  EXPECT_FALSE(form.Integration.FixedStep);
  EXPECT_EQ(form.Integration.MinSteps, 50);
  EXPECT_EQ(form.Integration.MaxSteps, 2000);
  EXPECT_EQ(form.Integration.FixedSteps, 250);
  EXPECT_FALSE(form.FixedEditEnabled());
  EXPECT_TRUE(form.IntervalEditEnabled() && form.VariableGroupVisible());
}

// Guards the round trip from settings to page texts and back: opening the dialog and pressing OK
// must not round or normalise anything.
TEST_F(PreferencesFormTest, OkUntouchedChangesNoSetting) {
  // A negative value that has to come through OK with its sign.
  FormatInfo.IntegralCutEveryNSteps = -1;
  const FormatInfoRec format = FormatInfo;
  const UnitInfoRec units = UnitSettings;
  const StopCriteriaRec stop = StopCriteria;
  const IntegralStepSettingsRec steps = IntegralStepSettings;
  LastFuncInfoMode = 2;
  PreferencesForm form(PreferencesPage::Options);
  form.FormActivate();
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  // The remembered function information mode is no preference, and OK resets it to 0 even when no
  // entry was changed.
  EXPECT_EQ(LastFuncInfoMode, 0);
  EXPECT_EQ(Bytes(FormatInfo), Bytes(format));
  // Compares the bytes of the whole record, so no field has to be named.
  EXPECT_EQ(std::memcmp(&UnitSettings, &units, sizeof units), 0);
  EXPECT_TRUE(SameStop(StopCriteria, stop));
  EXPECT_TRUE(SameSteps(IntegralStepSettings, steps));
}

// The three blocks share the global step settings, so each form opens on what the one before it
// left behind.
TEST_F(PreferencesFormTest, IntegrationEntries) {
  {
    PreferencesForm form(PreferencesPage::Options);
    form.FormActivate();
    // A tolerance for doubling the step may not lie above the one for halving it. With 1e-3
    // against 1e-4, an error of 5e-4 would ask for both at once.
    form.Integration.Double = "1e-3";
    form.Integration.Halve = "1e-4";
    const IntegralStepSettingsRec before = IntegralStepSettings;
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::StayOpen);
    EXPECT_EQ(form.Refused, Field::DoubleEdit);
    EXPECT_EQ(form.Page, PreferencesPage::Integration);
    EXPECT_TRUE(SameSteps(IntegralStepSettings, before));
  }
  {
    PreferencesForm form(PreferencesPage::Integration);
    form.FormActivate();
    form.FixedStepClick(true);
    EXPECT_TRUE(form.FixedEditEnabled() && !form.VariableGroupVisible());
    // 100 steps over the interval are stored as the fraction 1/100 = 0.01. The positive sign marks
    // fixed steps as chosen.
    form.Integration.FixedSteps = 100;
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
    EXPECT_EQ(IntegralStepSettings.FixedStep, 0.01L);
  }
  {
    PreferencesForm form(PreferencesPage::Integration);
    form.FormActivate();
    // Turning fixed steps off keeps their length and makes it negative, so the 0.01 of the block
    // above becomes -0.01 and the count is not lost.
    form.FixedStepClick(false);
    form.Integration.MinSteps = 10;
    form.Integration.MaxSteps = 400;
    form.Integration.Halve = "nan";  // not a number above 0: the value stays
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
    EXPECT_EQ(IntegralStepSettings.FixedStep, -0.01L);
    // The counts turn round when stored: the minimum of 10 steps gives the largest step, 1/10, and
    // the maximum of 400 gives the smallest, 1/400.
    EXPECT_EQ(IntegralStepSettings.LargestStep, 0.1L);
    EXPECT_EQ(IntegralStepSettings.SmallestStep, 1.0L / 400);
    // Unlike a bad stop criterion, an unreadable tolerance here does not keep the dialog open; the
    // old value remains.
    EXPECT_EQ(IntegralStepSettings.ReduceTol, 0.001L);
  }
}

// Load acts on the program at once, before OK, so Cancel has to undo far more than page texts:
// units, steps, folders, the file name, the default units list, recent files, the highlight color
// and the user name.
TEST_F(PreferencesFormTest, CancelRestoresEverythingTheDialogChanged) {
  test::TempFolder other;
  // A preferences file with radians, other folders and integration steps.
  StoredUnitSettings.Trig = Radians;
  StoredFormatInfo.IntegralFixedStep = 0.05L;
  // In order: default file folder, user library folder and macro folder.
  PreferenceFolders = {other.MakeFolder("data2"), "/lib", "/macros"};
  RecentFiles = {"/loaded.zol"};
  HiliteColorIndex = 3;
  NetworkUserName = "loaded";
  const std::string file = other.Text() + "/other.prf";
  ASSERT_TRUE(WritePreferencesFile(file));
  // From here on the program gets values that differ from the file's, so that both the effect of
  // Load and its undoing can be seen.
  SetFactoryDefaults();
  // Derives the working step settings from the factory preferences; they are then copied as the
  // state that Cancel must bring back.
  ApplyIntegralPreferences();
  PreferenceFolders = {"", "", ""};
  RecentFiles = {"/mine.zol"};
  HiliteColorIndex = 2;
  NetworkUserName = "me";
  DataFolder = program.Text() + "/data";
  PreferencesFileName = "/first.prf";
  const IntegralStepSettingsRec steps = IntegralStepSettings;
  const std::string dataFolder = DataFolder;
  // Placed in the folder that the file names, so that switching the data folder on Load also
  // replaces the default units list.
  other.Write("data2/SI_DefaultUnits.unt", "bar\r\n");
  DefaultUnitsList = {"m"};

  PreferencesForm form(PreferencesPage::UnitSystem);
  form.FormActivate();
  // A change made by hand before the load. Cancel has to go back past both, to the state in which
  // the dialog opened.
  form.UnitSystemClick(Eng);
  ASSERT_TRUE(form.LoadClick(file));
  EXPECT_EQ(UnitSettings.Trig, Radians);
  EXPECT_EQ(form.Directories.UserlibDir, "/lib");
  EXPECT_TRUE(form.DidLoad);
  EXPECT_EQ(DataFolder, other.Text() + "/data2");
  EXPECT_EQ(DefaultUnitsList, std::vector<std::string>{"bar"});
  EXPECT_EQ(RecentFiles, std::vector<std::string>{"/loaded.zol"});
  EXPECT_EQ(HiliteColorIndex, 3);
  EXPECT_EQ(NetworkUserName, "loaded");
  form.CancelBtnClick();

  EXPECT_EQ(UnitSettings.Units, SI);
  EXPECT_EQ(UnitSettings.Trig, Degrees);
  // Restored along with Trig; degrees with the factor for radians would give wrong angles.
  EXPECT_EQ(UnitSettings.RDConv, RadiansPerDegree);
  EXPECT_TRUE(SameSteps(IntegralStepSettings, steps));
  EXPECT_EQ(PreferenceFolders, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(PreferencesFileName, "/first.prf");
  EXPECT_EQ(DataFolder, dataFolder);
  EXPECT_EQ(DefaultUnitsList, std::vector<std::string>{"m"});
  // The File menu and the file written at Exit keep the user's own list.
  EXPECT_EQ(RecentFiles, std::vector<std::string>{"/mine.zol"});
  EXPECT_EQ(HiliteColorIndex, 2);
  EXPECT_EQ(NetworkUserName, "me");
}

// Load alone fills the form's settings. This test follows them one step further, to the copies
// that the running program uses: the main block's flag, the imaginary unit character and the
// warnings flag.
TEST_F(PreferencesFormTest, LoadThenOkHandsTheMainProgramTheLoadedComplexAndWarnings) {
  // A file with complex algebra in j and warnings off; the main program
  // holds the opposite.
  StoredFormatInfo.doComplex = true;
  StoredFormatInfo.Usingj = true;
  StoredFormatInfo.ShowWarnings = false;
  StoredUnitSettings.Trig = Radians;
  const std::string file = program.Text() + "/complex.prf";
  ASSERT_TRUE(WritePreferencesFile(file));
  // Clears the values that were needed just to write the file, so what is found later can have
  // come from nowhere but the load.
  SetFactoryDefaults();
  // The main block must exist before its complex flag can be set.
  CreateMainBlock();
  MainBlock->doComplex = false;
  ImaginaryUnitChar = 'i';
  AlwaysDisplayWarnings = true;

  PreferencesForm form(PreferencesPage::Options);
  form.FormActivate();
  ASSERT_TRUE(form.LoadClick(file));
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  EXPECT_TRUE(FormatInfo.doComplex);
  EXPECT_TRUE(MainBlock->doComplex);
  EXPECT_EQ(ImaginaryUnitChar, 'j');
  EXPECT_FALSE(AlwaysDisplayWarnings);
}

// The cases run in order and share the list. The English list read in the first one is still in
// memory in the other two, which is why the same list is expected throughout and the file name
// tells the cases apart.
TEST_F(PreferencesFormTest, OkLoadsTheDefaultUnitsOfTheUnitSystemChosen) {
  // The one default units file there is; none is written for SI.
  const std::string english = program.Write("data/Eng_DefaultUnits.unt", "ft\r\npsia\r\n");
  const std::vector<std::string> englishList = {"ft", "psia"};
  DefaultUnitsList = {"m"};
  DefaultUnitsFromFile = true;
  const struct {
    UnitType units;
    bool fromFile;  // the list is the unit system's own
    std::string file;
  } cases[] = {
      {Eng, true, english},
      // No file for SI units: the list stays, the name is the SI file's.
      {SI, true, DataFolder + "/SI_DefaultUnits.unt"},
      // A list of the user's own stays in force.
      {Eng, false, "/mine.unt"},
  };
  for (const auto& c : cases) {
    DefaultUnitsFromFile = c.fromFile;
    // Just the user's own list needs its name set here; in the other cases OK has to work the name
    // out from the unit system.
    if (!c.fromFile) DefaultUnitsFileName = c.file;
    PreferencesForm form(PreferencesPage::UnitSystem);
    form.FormActivate();
    form.UnitSystemClick(c.units);
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
    EXPECT_EQ(DefaultUnitsFileName, c.file);
    EXPECT_EQ(DefaultUnitsList, englishList) << c.file;
  }
}

// A load that fails must leave the file name as it was, or a later store would go to the damaged
// file. DidLoad stays false as well.
TEST_F(PreferencesFormTest, LoadOfADamagedFileKeepsThePreferencesFile) {
  const std::string damaged = program.Write("cut.prf", "ZOL");
  PreferencesFileName = "/first.prf";
  PreferencesForm form(PreferencesPage::Options);
  form.FormActivate();
  EXPECT_FALSE(form.LoadClick(damaged));
  EXPECT_EQ(PreferencesFileName, "/first.prf");
  EXPECT_FALSE(form.DidLoad);
}

TEST_F(PreferencesFormTest, StoreWritesTheSettingsAsStoredDefaults) {
  const std::string file = program.Text() + "/mine.prf";
  // The first folder differs from the current data folder, so a switch made by mistake would show.
  PreferenceFolders = {program.MakeFolder("elsewhere"), "", ""};
  const std::string dataFolder = DataFolder;
  {
    PreferencesForm form(PreferencesPage::StopCrit);
    form.FormActivate();
    // Typed but not confirmed by OK: Store takes the entries from the pages itself.
    form.StopCrit.Iters = "500";
    ASSERT_TRUE(form.StoreClick(file));
  }
  EXPECT_EQ(DataFolder, dataFolder);  // Store does not switch the data folder
  EXPECT_EQ(StoredStopCriteria.Iterations, 500);
  EXPECT_EQ(PreferencesFileName, file);
  // What the file holds is what the writer writes for these settings.
  const std::string stored = test::ReadFileBytes(file);
  // A second write of the same settings serves as the expected content, so the test does not
  // depend on the layout of the file. It has to come before anything changes the stored settings.
  ASSERT_TRUE(WritePreferencesFile(program.Text() + "/again.prf"));
  EXPECT_EQ(stored, test::ReadFileBytes(program.Text() + "/again.prf"));
}

// The fake interface hands out queued choices in order, and a request that finds the queue empty
// counts as cancelled.
TEST_F(PreferencesFormTest, StoreLoadAndBrowseAskThroughTheirDialogs) {
  RecordingUserInterface& ui = test::FakeUI();
  PreferencesFileName = program.Text() + "/ZOL.PRF";
  const std::string file = program.Text() + "/mine.prf";
  const std::string macros = program.MakeFolder("macros");
  {
    PreferencesForm form(PreferencesPage::Directories);
    form.FormActivate();
    // The third choice is cancelled: its edit keeps its text.
    ui.chosenFolders = {DataFolder, macros};
    form.BrowseClick(1);
    // The button numbers follow the folder order, 1 default, 2 user library and 3 macro, but 3 is
    // pressed before 2 so that the cancelled request falls to the user library.
    form.BrowseClick(3);
    form.BrowseClick(2);
    EXPECT_EQ(ui.folderCaptions,
              (std::vector<std::string>{"Default file folder", "Default macro folder",
                                        "Additional user library folder"}));
    EXPECT_EQ(form.Directories.DefaultFileDir, DataFolder);
    EXPECT_EQ(form.Directories.MacroFolder, macros);
    EXPECT_EQ(form.Directories.UserlibDir, "");

    form.StopCrit.Iters = "300";
    ui.chosenFiles = {file};
    EXPECT_TRUE(form.StoreButtonClick());
    ASSERT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(ui.saveRequests[0].title, "Store ZOL Preferences");
    // Start folder and suggested name are the two parts of the current preferences file name.
    EXPECT_EQ(ui.saveRequests[0].startFolder, program.Text());
    EXPECT_EQ(ui.saveRequests[0].initialName, "ZOL.PRF");
    EXPECT_EQ(PreferencesFileName, file);
    EXPECT_EQ(StoredStopCriteria.Iterations, 300);
    // Button 3 of the page belongs to index 2 here, since the list counts from 0.
    EXPECT_EQ(PreferenceFolders[2], macros);
  }
  // Puts the stored 300 iterations out of the way, so that finding them again shows they were read
  // from the file.
  SetFactoryDefaults();
  PreferencesForm form(PreferencesPage::Options);
  form.FormActivate();
  EXPECT_FALSE(form.LoadButtonClick());  // cancelled: nothing loaded
  EXPECT_FALSE(form.DidLoad);
  ui.chosenFiles = {file};
  EXPECT_TRUE(form.LoadButtonClick());
  EXPECT_EQ(ui.fileRequests.back().title, "Load ZOL Preference File");
  EXPECT_TRUE(form.DidLoad);
  EXPECT_EQ(form.StopCrit.Iters, "300");
  EXPECT_EQ(form.Directories.MacroFolder, macros);
}

// An empty entry, a trailing slash and a path through ".." all mean the folder already in use.
// DataFolder must then keep its text exactly, not take on the new spelling.
TEST_F(PreferencesFormTest, EmptyOrSameDefaultFolderReloadsNothing) {
  const std::string dataFolder = DataFolder;
  for (const std::string& folder : {std::string(), dataFolder + "/", dataFolder + "/../data"}) {
    PreferencesForm form(PreferencesPage::Directories);
    form.FormActivate();
    form.Directories.DefaultFileDir = folder;
    // Changed together with the default folder, to show that leaving that folder alone does not
    // hold back the rest of the page.
    form.Directories.MacroFolder = "/macros";
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
    EXPECT_EQ(DataFolder, dataFolder) << folder;
    EXPECT_EQ(PreferenceFolders[2], "/macros");
  }
  PreferencesForm form(PreferencesPage::Directories);
  form.FormActivate();
  // The counterpart: a folder that is really another one does switch the data folder.
  form.Directories.DefaultFileDir = program.MakeFolder("moved");
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  EXPECT_EQ(DataFolder, program.Text() + "/moved");
}

TEST_F(PreferencesFormTest, HelpTopicOfThePageShown) {
  const struct {
    PreferencesPage page;
    int topic;
  } cases[] = {{PreferencesPage::UnitSystem, 37},
               {PreferencesPage::Integration, 430},
               {PreferencesPage::Directories, 233},
               {PreferencesPage::Sounds, 41}};
  // The topic depends on the page alone, so the form need not be activated first.
  for (const auto& c : cases) EXPECT_EQ(PreferencesForm(c.page).PageHelpTopic(), c.topic);
}

// Stops are kept in hundredths of a pixel: at 96 dots per inch, 0.5 inch is 0.5 * 96 * 100 = 4800,
// and 1.27 cm is the same half inch. Blank text is accepted and gives a single stop at 3782, stops
// past the fifth are dropped, and one bad number refuses the whole text.
TEST(PreferencesTabStops, TypedStopsAt96DotsPerInch) {
  const struct {
    std::string text;
    int unit;
    char decimal;
    std::array<std::int32_t, 5> stops;  // all zero: refused
  } cases[] = {
      {"0.5 1 2 3", InchUnit, '.', {4800, 9600, 19200, 28800, 0}},
      {"", InchUnit, '.', {3782, 0, 0, 0, 0}},
      {"  ", CentimetreUnit, '.', {3782, 0, 0, 0, 0}},
      {"1.27", CentimetreUnit, '.', {4800, 0, 0, 0, 0}},
      {"0,5", InchUnit, ',', {4800, 0, 0, 0, 0}},
      {"1,2", InchUnit, '.', {9600, 19200, 0, 0, 0}},  // the argument separator
      {"1 2 3 4 5 6", InchUnit, '.', {9600, 19200, 28800, 38400, 48000}},
      {"a", InchUnit, '.', {}},
      {"-1", InchUnit, '.', {}},
      {"1e", InchUnit, '.', {}},
      {"nan", InchUnit, '.', {}},
      {"1" + std::string(400, '0'), InchUnit, '.', {}},
  };
  for (const auto& c : cases) {
    // The decimal character decides how a comma is read: "0,5" is one stop under the decimal
    // comma, while "1,2" is two under the decimal point.
    SetLanguageCharacters(c.decimal);
    std::array<std::int32_t, 5> stops{};
    const bool read = ReadTabStops(c.text, c.unit, 96, stops);
    const bool taken = c.stops != std::array<std::int32_t, 5>{};
    EXPECT_EQ(read, taken) << c.text;
    // On refusal the contents of the array are not part of what is promised.
    if (read) {
      EXPECT_EQ(stops, c.stops) << c.text;
    }
  }
}

TEST_F(PreferencesFormTest, FactoryTabStopsShowInCentimetresAndSwitchUnit) {
  PreferencesForm form(PreferencesPage::Equations);
  form.FormActivate();
  // From the stored hundredths of a pixel: 1890 / 9600 * 2.54 = 0.50 cm and 28760 / 9600 * 2.54 =
  // 7.61 cm.
  EXPECT_EQ(form.Equations.TabStops, "0.50 7.61");
  EXPECT_EQ(LengthUnitText(form.Equations.TabUnit), "cm");
  ASSERT_TRUE(form.TabUnitsClick());
  EXPECT_EQ(form.Equations.TabStops, "0.20 3.00");
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  // The stops keep their exact stored values. Reading the rounded inch texts back would give 0.20
  // * 9600 = 1920 and 3.00 * 9600 = 28800, so a mere change of unit must not go through the text.
  EXPECT_EQ(FormatInfo.TabWidth, (std::array<std::int32_t, 5>{1890, 28760, 0, 0, 0}));
  EXPECT_EQ(FormatInfo.TabWidthUnit, InchUnit);
}

// Checking spans the pages: good entries on Stop Crit and Options must not be stored when a third
// page, Equations, holds a bad one. The form then turns to that page.
TEST_F(PreferencesFormTest, ARefusedEntryOnAnyPageTakesNothing) {
  PreferencesForm form(PreferencesPage::Options);
  form.FormActivate();
  form.StopCrit.Iters = "100";
  form.Options.RecentFiles = false;
  form.Equations.TabStops = "a";
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::StayOpen);
  EXPECT_EQ(form.Refused, Field::TabStops);
  EXPECT_EQ(form.Page, PreferencesPage::Equations);
  EXPECT_EQ(StopCriteria.Iterations, 250);
  EXPECT_EQ(FormatInfo.NFileList, 8);
}

TEST_F(PreferencesFormTest, PlotsPageEntries) {
  // Shown as the 1200 dpi entry, and written back by OK as 4.
  FormatInfo.PlotCopyRes = 7;
  UnitSettings.Units = Eng;  // sizes in inches
  PreferencesForm form(PreferencesPage::Plots);
  form.FormActivate();
  EXPECT_EQ(std::string(ResolutionNames[form.Plots.Resolution]), "1200 dpi");
  EXPECT_EQ(LengthUnitText(form.Plots.SizeUnit), "in");

  const struct {
    std::string PlotsPage::*edit;
    std::string text;
    Field refused;
  } refusals[] = {{&PlotsPage::Width, "0.1", Field::PlotWidth},
                  {&PlotsPage::Height, "400", Field::PlotHeight},
                  {&PlotsPage::Height, "", Field::PlotHeight},
                  {&PlotsPage::AxisSize, "3", Field::AxisSize},
                  {&PlotsPage::AxisSize, "129", Field::AxisSize},
                  {&PlotsPage::AxisSize, "12.5", Field::AxisSize}};
  // One form serves all refusals; the page is put back after each, so that one bad entry does not
  // hide the next. Sizes are checked in pixels at 96 per inch: 0.1 inch is about 10, below the 50
  // that SpinWidth stops at, and 400 inches are 38400, above the 32000 that SpinHeight stops at.
  for (const auto& c : refusals) {
    const PlotsPage before = form.Plots;
    form.Plots.*c.edit = c.text;
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::StayOpen) << c.text;
    EXPECT_EQ(form.Refused, c.refused) << c.text;
    form.Plots = before;
  }

  form.SpinWidth(-100000);
  // 50 / 96 = 0.5208, shown with two decimals. Reading it back gives 0.52 * 96 = 49.92, which OK
  // rounds to 50 again.
  EXPECT_EQ(form.Plots.Width, "0.52");  // 50 pixels
  form.SpinHeight(100000);
  form.Plots.AxisSize = "128";
  form.Plots.Grids = false;
  form.Plots.Bold = form.Plots.Italic = true;
  form.Plots.CopyAs = 1;
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  EXPECT_EQ(FormatInfo.PlotWidth, 50);
  EXPECT_EQ(FormatInfo.PlotHeight, 32000);
  // The page has a single axis size, and OK copies it to all four entries. 128 is accepted where
  // 129 was refused.
  EXPECT_EQ(FormatInfo.AxisSizeNo, (std::array<SmallInt, 4>{128, 128, 128, 128}));
  // Grid lines turned off are stored as -1.
  EXPECT_EQ(FormatInfo.GridLineNo, -1);
  EXPECT_EQ(FormatInfo.AxisStyleNo[0], PackTextStyle({true, true, false}));
  EXPECT_EQ(FormatInfo.doBitmapPlotCopy, 1);
  EXPECT_EQ(FormatInfo.PlotCopyRes, 4);
}

TEST_F(PreferencesFormTest, OptionsPageRules) {
  // Out of range for the page, which shows it as 0 minutes with autosave off.
  FormatInfo.AutoSaveMinutes = 1200;
  // With unit checking off, the choice to set units automatically is disabled.
  FormatInfo.AutoCheckUnits = false;
  PreferencesForm form(PreferencesPage::Options);
  form.FormActivate();
  EXPECT_EQ(form.Options.Minutes, 0);
  EXPECT_FALSE(form.Options.Autosave);
  EXPECT_FALSE(form.AutoSetUnitsEnabled);
  form.Options.Minutes = 5;
  // Leaving the minutes edit sets the autosave box from the number: 5 turns it on, and 0 in the
  // second form turns it off.
  form.MinuteEdExit();
  EXPECT_TRUE(form.Options.Autosave);
  form.Options.RecentFiles = false;
  form.Options.Speedbar = false;
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  EXPECT_EQ(FormatInfo.AutoSaveMinutes, 5);
  // The box is stored as a count of files: 0 when off and 8 when on. The speedbar box is stored
  // inverted, as HideSpeedbar.
  EXPECT_EQ(FormatInfo.NFileList, 0);
  EXPECT_TRUE(FormatInfo.HideSpeedbar);

  PreferencesForm again(PreferencesPage::Options);
  again.FormActivate();
  again.Options.Minutes = 0;
  again.MinuteEdExit();
  EXPECT_FALSE(again.Options.Autosave);
  again.Options.RecentFiles = true;
  EXPECT_EQ(again.OKBtnClick(), OKOutcome::Close);
  EXPECT_EQ(FormatInfo.AutoSaveMinutes, 0);
  EXPECT_EQ(FormatInfo.NFileList, 8);
}

// The mode has to be set before the form is activated. The form then shows both options as off,
// and OK writes that over the 5 minutes stored earlier.
TEST_F(PreferencesFormTest, DistributableProgramTurnsAutosaveAndRecentFilesOff) {
  DistributableMode = true;
  FormatInfo.AutoSaveMinutes = 5;
  PreferencesForm form(PreferencesPage::Options);
  form.FormActivate();
  EXPECT_FALSE(form.StoreEnabled() || form.LoadEnabled() || form.AutosaveEnabled());
  EXPECT_FALSE(form.Options.Autosave || form.Options.RecentFiles);
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  EXPECT_EQ(FormatInfo.AutoSaveMinutes, 0);
  EXPECT_EQ(FormatInfo.NFileList, 0);
}

struct ParametricWindowWithSumRow : ParametricTableWindow {
  ParametricWindowWithSumRow() { SetWindow<ParametricTableWindow>(this); }
  ~ParametricWindowWithSumRow() override { SetWindow<ParametricTableWindow>(nullptr); }
  void ShowSumRow(bool on) override { sumRows.push_back(on); }
  std::vector<bool> sumRows;
};

TEST_F(PreferencesFormTest, SumRowFollowsTheBoxWhenItChanged) {
  ParametricWindowWithSumRow table;
  // The state carries over from one form to the next through FormatInfo.ShowSum. The row starts
  // hidden, so true, true, false makes two changes and two calls.
  for (bool on : {true, true, false}) {
    PreferencesForm form(PreferencesPage::Options);
    form.FormActivate();
    form.Options.SumRow = on;
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
    EXPECT_EQ(FormatInfo.ShowSum, on);
  }
  // The second OK left the row as it was.
  EXPECT_EQ(table.sumRows, (std::vector<bool>{true, false}));
}

// Registers as the Equations window for the life of the test and counts how often the solution is
// hidden, which tells the two ways of clearing the model apart.
struct EquationsWindowHidingTheSolution : EquationsWindow {
  EquationsWindowHidingTheSolution() { SetWindow<EquationsWindow>(this); }
  ~EquationsWindowHidingTheSolution() override { SetWindow<EquationsWindow>(nullptr); }
  void HideSolution() override { ++hides; }
  int hides = 0;
};

// The first OK, with nothing changed, must leave the compiled model alone. The second shows that
// turning the option off is what clears it.
TEST_F(PreferencesFormTest, TurningOffAutomaticUnitsClearsTheModelWithItsUnits) {
  EquationsWindowHidingTheSolution equations;
  ModelCompiled = true;
  {
    PreferencesForm form(PreferencesPage::Options);
    form.FormActivate();
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  }
  EXPECT_TRUE(ModelCompiled);
  EXPECT_EQ(equations.hides, 0);
  PreferencesForm form(PreferencesPage::Options);
  form.FormActivate();
  form.Options.AutoSetUnits = false;
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  EXPECT_FALSE(FormatInfo.DoAutoSetUnits);
  EXPECT_FALSE(ModelCompiled);
  EXPECT_EQ(equations.hides, 1);  // the clearing that also hides the solution
}

// Changing how names are spelled also discards the compiled model, but by a milder clearing than
// the one for automatic units: the solution window is not hidden.
TEST_F(PreferencesFormTest, ANewSpellingOfNamesCompilesEveryEquationAfresh) {
  EquationsWindowHidingTheSolution equations;
  ModelCompiled = true;
  {
    PreferencesForm form(PreferencesPage::Equations);
    form.FormActivate();
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  }
  EXPECT_TRUE(ModelCompiled);
  PreferencesForm form(PreferencesPage::Equations);
  form.FormActivate();
  form.Equations.FunctionCase = 2;  // in upper case
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  EXPECT_EQ(2, FormatInfo.BoldFunctions);
  EXPECT_FALSE(ModelCompiled);
  EXPECT_EQ(equations.hides, 0);  // the solution stays
}

// Each control of the Display and Printer pages writes its own field.
TEST_F(PreferencesFormTest, DisplayAndPrinterPagesWriteTheirFields) {
  PreferencesForm form(PreferencesPage::Display);
  form.FormActivate();
  // The calculated values' color and style (5, 1) come before the entered values' (6, 2) on the
  // page, while the stored arrays hold them the other way round.
  form.Display = {3, 4, false, true, 5, 1, 6, 2, 7, 1};
  form.Printer = {2, 6, 1, 3, 2, 1, 2, true};
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  const FormatInfoRec& f = FormatInfo;
  EXPECT_EQ(f.SFontNo, 3);
  EXPECT_EQ(f.SFontSizeNo, 4);
  EXPECT_FALSE(f.ShowSubscripts);
  EXPECT_TRUE(f.DoThousandsSeparator);
  // Entries 1 and 2 of the table highlights: entered and calculated values.
  EXPECT_EQ(f.HiliteTableColorNo, (std::array<SmallInt, 2>{6, 5}));
  EXPECT_EQ(f.HiliteTableStyleNo, (std::array<SmallInt, 2>{2, 1}));
  EXPECT_EQ(f.KeyVarColorNo, 7);
  EXPECT_EQ(f.KeyVarStyleNo, 1);
  // A changed display font leaves word that the equations' font data must be rebuilt.
  EXPECT_TRUE(form.RedoEqnFontInfo);

  EXPECT_EQ(f.PFontNo, 2);
  EXPECT_EQ(f.PFontSizeNo, 6);
  EXPECT_EQ(f.LineSpaceInd, 1);
  EXPECT_EQ(f.PrintCommentStyleNo, (std::array<SmallInt, 2>{3, 2}));
  EXPECT_EQ(f.PrintHiliteTable, (std::array<SmallInt, 2>{1, 2}));
  EXPECT_TRUE(f.PrintIndentEquations);

  // Opened again, the pages show what was taken.
  PreferencesForm again(PreferencesPage::Display);
  again.FormActivate();
  // A second form reads the stored settings back into its pages, so a control that was written to
  // one field and read from another would show here.
  EXPECT_EQ(again.Display, form.Display);
  EXPECT_EQ(again.Printer, form.Printer);
}

// A Plot window on a screen whose physical inches are twice (across) and
// half (down) the logical ones.
struct ScaledPlotWindow : PlotWindow {
  ScaledPlotWindow() { SetWindow<PlotWindow>(this); }
  ~ScaledPlotWindow() override { SetWindow<PlotWindow>(nullptr); }
  // Pixels are inches times 96 times this factor, so one inch across takes 192 pixels and, with
  // the factor of 0.5 below, one inch down takes 48.
  Extended FudgeH() override { return 2; }
  Extended FudgeV() override { return 0.5L; }
};

TEST_F(PreferencesFormTest, PlotSizesFollowThePlotWindowsScale) {
  // Must be registered before the form is activated, since the sizes shown already depend on its
  // scale.
  const ScaledPlotWindow plots;
  FormatInfo.PlotWidth = 384;
  FormatInfo.PlotHeight = 96;
  FormatInfo.PlotWidthUnit = InchUnit;
  PreferencesForm form(PreferencesPage::Plots);
  form.FormActivate();
  // 384 / (96 * 2) = 2 inches across, and 96 / (96 * 0.5) = 2 inches down.
  EXPECT_EQ(form.Plots.Width, "2.00");
  EXPECT_EQ(form.Plots.Height, "2.00");
  form.Plots.Width = "1";
  form.Plots.Height = "3";
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  // The same scale on the way back: 1 * 96 * 2 = 192 and 3 * 96 * 0.5 = 144.
  EXPECT_EQ(FormatInfo.PlotWidth, 192);
  EXPECT_EQ(FormatInfo.PlotHeight, 144);
}

// OK also has to drop state that was built under the old settings: the remembered property plot
// goes to -1, and the Arrays table goes once arrays are no longer shown there.
TEST_F(PreferencesFormTest, OkForgetsWhatHangsOnTheOldSettings) {
  LastPropPlotIndex = 2;
  AlwaysDisplayWarnings = true;
  // The size has to be in place before NewTable makes the table.
  TableNR[ArraysKind] = 3;
  TableNC[ArraysKind] = 2;
  NewTable(ArraysKind);
  ASSERT_NE(TableWindows[ArraysKind], nullptr);
  PreferencesForm form(PreferencesPage::Options);
  form.FormActivate();
  form.Options.Warnings = false;
  form.Options.UseArrayWindow = false;
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  EXPECT_EQ(LastPropPlotIndex, -1);
  EXPECT_FALSE(AlwaysDisplayWarnings);
  // Arrays no longer go to the Arrays table: its window is released.
  EXPECT_EQ(TableWindows[ArraysKind], nullptr);
}

// Turning complex algebra on while angles are in degrees raises one question. Yes changes Trig and
// its factor together, No leaves both, and either way the complex settings are stored and the
// dialog closes.
TEST_F(PreferencesFormTest, ComplexAlgebraOffersRadians) {
  for (int answer : {mrYes, mrNo}) {
    // The round answered Yes leaves radians behind, in which the question would not come up, so
    // each round starts from factory settings and an empty list of alerts.
    SetFactoryDefaults();
    test::FakeUI().alerts.clear();
    test::FakeUI().answers = {answer};
    PreferencesForm form(PreferencesPage::Complex);
    form.FormActivate();
    form.Complex.DoComplex = true;
    form.Complex.Usingj = false;
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
    ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
    EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(MsgChangeAnglesToRadians));
    EXPECT_EQ(UnitSettings.Trig, answer == mrYes ? Radians : Degrees);
    EXPECT_EQ(UnitSettings.RDConv, answer == mrYes ? 1 : RadiansPerDegree);
    EXPECT_TRUE(FormatInfo.doComplex);
    EXPECT_FALSE(FormatInfo.Usingj);
    EXPECT_EQ(ImaginaryUnitChar, 'i');
  }
}

// The question depends on the settings at OK, not on a change to the Complex page: complex algebra
// together with degrees is enough to raise it.
TEST_F(PreferencesFormTest, RadiansAreOfferedAtEveryOkWithComplexAlgebra) {
  FormatInfo.doComplex = true;
  test::FakeUI().answers = {mrYes};
  {
    // The Complex page is left as it was; the Unit System page turns to
    // degrees.
    UnitSettings.Trig = Radians;
    PreferencesForm form(PreferencesPage::UnitSystem);
    form.FormActivate();
    form.TrigClick(Degrees);
    EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  }
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  // The answer Yes overrides the degrees just picked on the Unit System page.
  EXPECT_EQ(UnitSettings.Trig, Radians);
  // In radians nothing is asked.
  PreferencesForm form(PreferencesPage::Options);
  form.FormActivate();
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  // Still the one alert from the first form.
  EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
}

// The sound is played at the moment of choice, while the setting is checked after OK. The first
// argument picks the entry of FormatInfo.Sounds, the second the sound's number.
TEST_F(PreferencesFormTest, ChoosingASoundPlaysAndStoresIt) {
  // The chosen sound's file has to exist in the program folder; the fixture provides just 9.wav.
  program.Write("Sounds/6.wav");
  PreferencesForm form(PreferencesPage::Sounds);
  form.FormActivate();
  EXPECT_EQ(std::string(SoundNames[6]), "ding (6.wav)");
  EXPECT_EQ(std::string(SoundNames[15]), "pop (15.wav)");
  form.SoundChosen(1, 6);
  ASSERT_FALSE(test::FakeUI().sounds.empty());
  EXPECT_EQ(test::FakeUI().sounds.back(), SoundFileName(6));
  EXPECT_EQ(form.OKBtnClick(), OKOutcome::Close);
  EXPECT_EQ(FormatInfo.Sounds[1], 6);
}

// The same stored value gives a different word in each unit system: CF is C or F, KR is K or R, kP
// is kPa or psia, and baratm is atm in English units. English lines leave out the energy word, and
// each line ends with a space.
TEST(PreferencesMacroLines, UnitsLine) {
  const struct {
    UnitInfoRec units;
    std::string line;
  } cases[] = {
      {{SI, Mass, CF, kP, Degrees, kJoule}, "UNITS C kPa MASS DEG KJ "},
      {{SI, Mass, KR, Pa, Degrees, Joule}, "UNITS K Pa MASS DEG J "},
      {{SI, Molar, CF, MPa, Radians, kJoule}, "UNITS C MPa MOLAR RAD KJ "},
      {{Eng, Molar, KR, baratm, Radians, kJoule}, "UNITS R atm MOLAR RAD "},
      {{Eng, Mass, CF, kP, Degrees, kJoule}, "UNITS F psia MASS DEG "},
  };
  for (const auto& c : cases) EXPECT_EQ(UnitsMacroLine(c.units), c.line);
}

// A default-constructed record holds the factory values, so this also pins those: 250 iterations,
// 3600 for the time, 1E-6 and 1E-9.
TEST(PreferencesMacroLines, StopCritLineWithTheFactoryValues) {
  EXPECT_EQ(StopCritMacroLine(StopCriteriaRec{}),
            "StopCrit  It=250  Time=3600  Res=1e-06  Var=1e-09");
}

}  // namespace
}  // namespace zol
