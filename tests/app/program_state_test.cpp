/*
 * Runs program start-up against deliberately disturbed global state and checks what it leaves
 * behind: separators, main block, curve-fit settings, window and function tables, unit words and
 * default units. Nearly every case follows one path: put globals or stored settings into a known
 * state, write the defaults file if a preference is involved, call InitProgramState, then read the
 * globals. Because those globals, the defaults file and the environment outlive a single test, the
 * fixtures and the locale test put back the settings they change. The last case covers how the
 * program and data folders are derived from the program's path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/charsets.h"
#include "core/curve_fit_info.h"
#include "core/defaults_file.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/function_table.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "app/program_state.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "core/windows/solution_window.h"
#include "tests/support/fixture.h"
#include "units/default_units.h"

namespace zol {
namespace {

using test::FakeUI;

// Tests that write their own defaults file put the factory one back.
class StoredDefaults : public ::testing::Test {
 protected:
  // The order matters: the factory values must be in memory before the file is written, or the
  // test's own settings would be stored for the tests that follow.
  void TearDown() override {
    SetFactoryDefaults();
    WriteDefaultsFile();
  }
};

// Takes single characters so that a separator known only at run time can stand among literals.
std::string Chars(std::initializer_list<char> chars) { return std::string(chars); }

// The user's locale as the environment names it; one that is not installed
// falls back to the C locale's point.
TEST(ProgramState, LocaleSeparatorComesFromTheEnvironment) {
  const char* held = std::getenv("LC_ALL");
  // Copied because setenv may invalidate the pointer that getenv returned. Later held is tested
  // only for null, which tells a variable that was not set, and is unset again, from one set to
  // empty text.
  const std::string saved = held ? held : "";
  for (const char* name : {"C", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
    setenv("LC_ALL", name, 1);
    EXPECT_EQ(LocaleDecimalSeparator(), u'.') << name;
  }
  if (held)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

TEST(ProgramState, CharactersFollowTheLocaleSeparator) {
  // Only the point gives the comma as argument separator. A comma or any unsupported separator
  // gives the second set, where the comma is taken by decimals and the argument separator moves to
  // the semicolon and the statement separator to the colon; alert marks the unsupported ones.
  const struct {
    char16_t locale;
    char decimal, arg, statement, thousands;
    bool alert;
  } cases[] = {
      {u'.', '.', ',', ';', ',', false},
      {u',', ',', ';', ':', '.', false},
      {u'\u066B', ',', ';', ':', '.', true},  // Arabic decimal separator
      {u' ', ',', ';', ':', '.', true},
  };
  for (const auto& c : cases) {
    ResetAllGlobalState();
    // The alerts and sounds are counted per case, so what an earlier pass recorded must go before
    // start-up runs again.
    FakeUI().alerts.clear();
    FakeUI().sounds.clear();
    LocaleDecimalOverride = c.locale;
    InitProgramState(nullptr);
    SCOPED_TRACE(static_cast<int>(c.locale));
    // The locale's own character is kept even when it is unsupported: U+066B stays in
    // SavedDecimalChar while DecimalChar becomes a comma.
    EXPECT_EQ(SavedDecimalChar, c.locale);
    EXPECT_EQ(DecimalChar, c.decimal);
    EXPECT_EQ(ArgSeparator, c.arg);
    EXPECT_EQ(StatementSeparator, c.statement);
    EXPECT_EQ(ThousandsChar, c.thousands);
    EXPECT_EQ(NumberStartChars, std::string("0123456789") + c.decimal);
    EXPECT_EQ(NumberChars, std::string("0123456789") + c.decimal + "E+-");
    EXPECT_EQ(OperatorPrecedence,
              Chars({'\xC1', ')', '(', c.arg, '+', '-', '=', '*', '/', '\xC0', '^', ':'}));
    // The colon is written apart from the statement separator, so it is there in both sets: a
    // decimal point gives ",:;" in the middle, a decimal comma ";::" with the colon twice.
    EXPECT_EQ(NameDelimiters,
              std::string(" =+-*/^(){}") + c.arg + ':' + c.statement + "[]\xC0\r\"");
    // Unlike the list above, this one is the same for every case, since it holds comma, colon and
    // semicolon together.
    EXPECT_EQ(NameDelimitersNoBrackets, std::string(" =+-*/^(){},:;\xC0\r\""));
    EXPECT_EQ(NameLetters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (c.alert) {
      ASSERT_EQ(FakeUI().alerts.size(), 1u);
      EXPECT_EQ(FakeUI().alerts[0].text,
                "ZOL supports only the decimal point and comma as decimal separators. "
                "The decimal separator has been set to be a comma.");
      EXPECT_EQ(FakeUI().alerts[0].icon, AlertIcon::Warning);
      EXPECT_EQ(FakeUI().alerts[0].buttons, unsigned{ButtonOK});
      EXPECT_EQ(FakeUI().sounds.size(), 1u);
    } else {
      EXPECT_TRUE(FakeUI().alerts.empty());
      EXPECT_TRUE(FakeUI().sounds.empty());
    }
  }
}

TEST_F(StoredDefaults, StartUpGivesTheStartValues) {
  // Disturb what start-up must put right.
  ErrorState = 12;
  SolutionWindow solution;
  // The table now points at a local object. Start-up has to empty every slot, which the loop over
  // WindowTable checks.
  SetWindow<SolutionWindow>(&solution);
  CurveFitInfo.Button = 4;
  CurveFitInfo.Tol = 1;
  FunctionTable.clear();
  MainBlock->VarNameHash[7] = 3;
  MainBlock->EndPos = 5;
  // Unlike the other disturbed values this one is a stored preference, so it must survive: it is
  // written to the defaults file and expected again in MainBlock->doComplex.
  StoredFormatInfo.doComplex = true;
  WriteDefaultsFile();
  InterruptRequested = true;
  MessageDecForm = {FixedDecimal, 2};

  InitProgramState(nullptr);

  EXPECT_EQ(ErrorState, 0);
  EXPECT_FALSE(InterruptRequested);
  EXPECT_EQ(MessageDecForm, (DecForm{Auto, 4}));
  for (WindowModel* slot : WindowTable) EXPECT_EQ(slot, nullptr);
  ASSERT_EQ(BlockList.size(), 1u);
  EXPECT_EQ(MainBlock, BlockList[0]);
  EXPECT_EQ(MainBlock->Name, "Main");
  EXPECT_EQ(MainBlock->UCName, "MAIN");
  EXPECT_EQ(MainBlock->StartPos, 0);
  EXPECT_EQ(MainBlock->EndPos, 999999);
  EXPECT_TRUE(MainBlock->inUse);
  EXPECT_TRUE(MainBlock->inEqnWindow);
  EXPECT_TRUE(MainBlock->doComplex);
  EXPECT_EQ(MainBlock->VarNameHash, std::vector<SmallInt>(16001, 0));
  EXPECT_FALSE(MainBlock->RowHead.empty());  // the main block has a sparse structure

  EXPECT_EQ(CurveFitInfo.Button, 1);
  EXPECT_EQ(CurveFitInfo.PolyOrder, 1);
  EXPECT_TRUE(CurveFitInfo.doLegend);
  EXPECT_FALSE(CurveFitInfo.CopyToClip);
  EXPECT_TRUE(CurveFitInfo.UserEqn.empty());
  EXPECT_EQ(CurveFitInfo.MaxIt, 100);
  EXPECT_EQ(CurveFitInfo.Iters, 0);
  // The literal is a long double like the expected value; where that type is wider than double, a
  // plain 0.0001 would not compare equal.
  EXPECT_EQ(CurveFitInfo.Tol, 0.0001L);
  EXPECT_EQ(CurveFitInfo.UserEqnHndl, nullptr);

  for (UserFunctionRec* slot : UserFunctions) EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(FunctionTable.size(), 131u);
  EXPECT_EQ(FindBuiltinFunction("MINLOOKUP"), 83);
  EXPECT_EQ(LengthUnitWord, "cm");
  ASSERT_EQ(VersionText.size(), 5u);
  EXPECT_EQ(VersionText[1], '.');
}

TEST_F(StoredDefaults, ImaginaryUnitFollowsThePreference) {
  EXPECT_EQ(ImaginaryUnitChar, 'j');  // the factory values write it as j
  InitProgramState(nullptr);
  EXPECT_EQ(ImaginaryUnitChar, 'j');
  // Changing the stored preference does not count until it is written and start-up runs again,
  // hence the three steps in this order.
  StoredFormatInfo.Usingj = false;
  WriteDefaultsFile();
  InitProgramState(nullptr);
  EXPECT_EQ(ImaginaryUnitChar, 'i');
}

TEST_F(StoredDefaults, LengthUnitWordFollowsTheUnitSystem) {
  StoredUnitSettings.Units = Eng;
  WriteDefaultsFile();
  InitProgramState(nullptr);
  EXPECT_EQ(LengthUnitWord, "in");
}

class DefaultUnitsAtStartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's name, so the tests of this fixture do not find each
    // other's unit files.
    folder_ =
        std::filesystem::temp_directory_path() /
        ("zol_default_units_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    DataFolder = folder_.string();
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    SetFactoryDefaults();
    WriteDefaultsFile();  // the factory file for the tests that follow
  }
  void Write(const char* name, const char* text) {
    // Binary mode keeps the \r\n line ends exactly as given. The temporary stream closes at the
    // end of the statement, so the file is complete before start-up reads it.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  std::filesystem::path folder_;
};

TEST_F(DefaultUnitsAtStartUp, LoadsTheFileOfTheUnitSystem) {
  Write("SI_DefaultUnits.unt", "m\r\nkg\r\nkPa\r\n");
  Write("Eng_DefaultUnits.unt", "ft\r\nlbm\r\n");
  InitProgramState(nullptr);
  // The entries carry no trailing \r, so the line ends are stripped whole.
  EXPECT_EQ(DefaultUnitsList, (std::vector<std::string>{"m", "kg", "kPa"}));
  EXPECT_TRUE(DefaultUnitsFromFile);
  EXPECT_FALSE(DefaultUnitsChanged);

  StoredUnitSettings.Units = Eng;
  WriteDefaultsFile();
  InitProgramState(nullptr);
  // The second start replaces the list instead of adding to it: three SI entries become two.
  EXPECT_EQ(DefaultUnitsList, (std::vector<std::string>{"ft", "lbm"}));
  EXPECT_EQ(DefaultUnitsFileName, (folder_ / "Eng_DefaultUnits.unt").string());
}

TEST_F(DefaultUnitsAtStartUp, MissingFileLeavesTheListEmpty) {
  // The folder holds no unit file here. An entry left from before shows whether start-up clears
  // the list or merely skips loading.
  DefaultUnitsList = {"stale"};
  InitProgramState(nullptr);
  EXPECT_TRUE(DefaultUnitsList.empty());
}

TEST(ProgramFolders, DataFolderSitsBesideTheProgram) {
  SetProgramFolders("/opt/zol/bin/zol");
  EXPECT_EQ(ProgramFolder, "/opt/zol/bin");
  EXPECT_EQ(DataFolder, "/opt/zol/bin/data");
  // The running file is found independently of the path just set, so it still names the test
  // executable.
  EXPECT_EQ(std::filesystem::path(RunningProgramFile()).filename(), "app_tests");
}

}  // namespace
}  // namespace zol
