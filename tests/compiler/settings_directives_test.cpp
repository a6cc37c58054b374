/*
 * Checks the directives that change settings, by parsing single lines or solving small models and
 * then reading the global state they leave. Most tests go through Parse, which hands one line to
 * the directive parser; those that depend on set-up passes, traces or loaded tables compile or
 * solve a whole text. The settings, the current block and routine, and the fake user interface are
 * shared by all of them, so a test that redirects CurrentBlock, CurrentRoutine or a window puts it
 * back. Answers and files for dialogs are queued before the lines that ask for them.
 */
#include "compiler/settings_directives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "compiler/directive_parser.h"
#include "compiler/open_lookup_directive.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/property_caches.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "tables/lookup_file_io.h"
#include "tables/table_store.h"
#include "tests/support/compile_statement.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The result tells whether the line was taken as a directive, not whether its arguments were good:
// faulty lines in the table below return true as well, while "$REAL x" outside complex mode
// returns false.
bool Parse(const std::string& line) { return test::ParseDirectiveLine(line); }

// The texts of the alerts shown, with their icons.
std::vector<std::string> AlertTexts() {
  // Texts only, in the order in which they were shown; the icons are compared in a test of their
  // own.
  std::vector<std::string> texts;
  for (const auto& alert : test::FakeUI().alerts) texts.push_back(alert.text);
  return texts;
}

// The cases repeat this text and the next once for each item in fault, so the number of alerts is
// checked too. The tab stops stop at their first fault and show a single alert.
const std::string StopCritAlert = "Syntax error in the $StopCriteria directive.";
const std::string StepAlert = "Syntax error in the $INTEGRALAUTOSTEP directive.";
const std::string TabAlert = "Syntax error in the TABSTOPS directive.";

// One line (or a few) of settings directives: the settings they leave, the
// alerts they show and the error state they end with.
struct SettingsCase {
  std::vector<std::string> lines;
  // Runs after the global reset and before the lines. It gives a setting a value other than its
  // usual one, so that a case can tell a setting left alone from one put back to a default.
  std::function<void()> before;  // settings in force before the lines
  std::function<void()> check;
  std::vector<std::string> alerts;
  // Stays 0 for faulty items of $STOPCRIT and $INTEGRALAUTOSTEP, which only alert. A faulty
  // tab-stop line ends with ErrUserCancelled.
  int error = 0;
};

TEST(SettingsDirectives, LinesGiveTheirSettingsAndMessages) {
  const auto english = [] { UnitSettings.Units = Eng; };
  const SettingsCase cases[] = {
      {{"$STOPCRIT ITER = 100, RES = 1E-8"},
       {},
       [] {
         // Items may be separated by commas or blanks, and ITER stands for ITERATIONS, as the next
         // case shows.
         EXPECT_EQ(StopCriteria.Iterations, 100);
         EXPECT_EQ(StopCriteria.ResidTol, 1E-8L);
       },
       {}},
      {{"$StopCrit ITERATIONS=50 TIME=20"},
       {},
       [] {
         EXPECT_EQ(StopCriteria.Iterations, 50);
         EXPECT_EQ(StopCriteria.Time, 20);
       },
       {}},
      // A faulty item keeps its setting; the items after it are still read.
      {{"$STOPCRIT ITER=abc VAR=1E-3"},
       {},
       [] {
         EXPECT_EQ(StopCriteria.Iterations, 250);
         EXPECT_EQ(StopCriteria.VarChangeTol, 1E-3L);
       },
       {StopCritAlert}},
      {{"$STOPCRIT RES=x ITER=99999 TIME"},
       {},
       [] {
         // Three different faults in one line: a value that is no number, a number above 32767,
         // and an item without a value. Each gives its own alert and leaves its setting at the
         // value it had after the reset.
         EXPECT_EQ(StopCriteria.ResidTol, 1E-6L);
         EXPECT_EQ(StopCriteria.Iterations, 250);  // beyond 16 bits
         EXPECT_EQ(StopCriteria.Time, 3600);
       },
       {StopCritAlert, StopCritAlert, StopCritAlert}},
      {{"$UNITSYSTEM ENG F PSIA"},
       {},
       [] {
         EXPECT_EQ(UnitSettings.Units, Eng);
         EXPECT_EQ(UnitSettings.TUnits, CF);
         EXPECT_EQ(UnitSettings.PUnits, kP);
       },
       {}},
      {{"$UNITSYSTEM ENG PA"},
       [] { UnitSettings.PUnits = baratm; },
       [] {
         // PUnits starts at baratm, so that any change would be seen. With ENG in force PA is
         // passed over, and the earlier pressure unit stays.
         EXPECT_EQ(UnitSettings.Units, Eng);
         EXPECT_EQ(UnitSettings.PUnits, baratm);
       },
       {}},
      // "PA", "MPA", "J" and "KJ" look at the unit system of the moment.
      {{"$UNITS PA J SI"},
       english,
       [] {
         // The words take effect from left to right. PA and J are read while the system is still
         // English and change nothing; SI comes too late for them. In the next case SI stands
         // first, and MPA and J are taken.
         EXPECT_EQ(UnitSettings.PUnits, kP);
         EXPECT_EQ(UnitSettings.EUnits, kJoule);
       },
       {}},
      {{"$UNITS SI MPA J MOLAR K"},
       english,
       [] {
         EXPECT_EQ(UnitSettings.PUnits, MPa);
         EXPECT_EQ(UnitSettings.EUnits, Joule);
         EXPECT_EQ(UnitSettings.Specific, Molar);
         EXPECT_EQ(UnitSettings.TUnits, KR);
       },
       {}},
      {{"$UNITSYSTEM RADIANS"},
       {},
       [] {
         // RDConv turns an angle in the current unit into radians: 1 for radians, pi/180 =
         // 0.01745... for degrees. It has to change together with Trig, or the trigonometric
         // functions would scale by the wrong factor.
         EXPECT_EQ(UnitSettings.Trig, Radians);
         EXPECT_EQ(UnitSettings.RDConv, 1);
       },
       {}},
      {{"$UNITSYSTEM RAD", "$UNITSYSTEM DEG"},
       {},
       [] {
         EXPECT_EQ(UnitSettings.Trig, Degrees);
         EXPECT_EQ(UnitSettings.RDConv, 0.017453292519943295769236907684886127L);
       },
       {}},
      // One and two inches at 96 pixels per inch, under either unit system.
      {{"$TABSTOPS 2.54 5.08 CM"},
       {},
       [] {
         // Widths are kept in hundredths of a pixel: 2.54 cm is one inch, 96 pixels, hence 9600.
         // Positions not given are 0.
         EXPECT_EQ(FormatInfo.TabWidth, (std::array<std::int32_t, 5>{9600, 19200, 0, 0, 0}));
       },
       {}},
      {{"$TABSTOPS 2.54 5.08 CM"},
       english,
       [] {
         EXPECT_EQ(FormatInfo.TabWidth, (std::array<std::int32_t, 5>{9600, 19200, 0, 0, 0}));
       },
       {}},
      // Plain numbers count centimetres under English units, inches under SI.
      {{"$TABSTOPS 1 2"},
       english,
       [] {
         // One centimetre is 96 / 2.54 = 37.795 pixels, stored as 3780. Two are 75.591, stored as
         // 7559 and not 7560, because each position is rounded by itself.
         EXPECT_EQ(FormatInfo.TabWidth, (std::array<std::int32_t, 5>{3780, 7559, 0, 0, 0}));
       },
       {}},
      {{"$TABWIDTH 1,2"},
       {},
       [] {
         EXPECT_EQ(FormatInfo.TabWidth, (std::array<std::int32_t, 5>{9600, 19200, 0, 0, 0}));
       },
       {}},
      // The positions read before the fault still apply.
      {{"$TABSTOPS 1 2 3 4 5 6"},
       {},
       [] {
         // There are five places. The sixth number is the fault, and the five before it are in
         // force even though the line ends with an error.
         EXPECT_EQ(FormatInfo.TabWidth,
                   (std::array<std::int32_t, 5>{9600, 19200, 28800, 38400, 48000}));
       },
       {TabAlert},
       ErrUserCancelled},
      {{"$TABSTOPS 1 MM"},
       {},
       [] {
         // MM is not accepted as a unit. The 1 read before it still counts, in inches because the
         // system is SI, and gives 9600.
         EXPECT_EQ(FormatInfo.TabWidth, (std::array<std::int32_t, 5>{9600, 0, 0, 0, 0}));
       },
       {TabAlert},
       ErrUserCancelled},
      {{"$TABSTOPS"}, {}, {}, {TabAlert}, ErrUserCancelled},
      // A position beyond 32 bits does not wrap round.
      {{"$TABSTOPS 1E30 1"},
       {},
       [] {
         // The first position is held at the largest 32-bit value, 2147483647, and reading goes
         // on: the 1 after it gives the usual 9600.
         EXPECT_EQ(FormatInfo.TabWidth, (std::array<std::int32_t, 5>{2147483647, 9600, 0, 0, 0}));
       },
       {}},
      {{"$CHECKUNITS AUTOOFF"},
       {},
       [] {
         // AUTOOFF concerns the automatic check alone; checking as such remains enabled. The plain
         // OFF in the next case does the reverse job on CheckUnitsEnabled, and an unknown or
         // missing word after it changes nothing.
         EXPECT_FALSE(FormatInfo.AutoCheckUnits);
         EXPECT_TRUE(CheckUnitsEnabled);
       },
       {}},
      {{"$CHECKUNITS OFF", "$CHECKUNITS MAYBE", "$CHECKUNITS"},
       {},
       [] { EXPECT_FALSE(CheckUnitsEnabled); },
       {}},
      {{"$COMPLEX ON j"},
       [] {
         FormatInfo.Usingj = false;
         ImaginaryUnitChar = 'i';
       },
       [] {
         // The mode is recorded in the main block and in FormatInfo, and a second pass is
         // requested, since equations compiled before the switch were compiled for real numbers.
         EXPECT_TRUE(MainBlock->doComplex);
         EXPECT_TRUE(FormatInfo.doComplex);
         EXPECT_TRUE(FormatInfo.Usingj);
         EXPECT_EQ(ImaginaryUnitChar, 'j');
         EXPECT_TRUE(NeedSecondPass);
       },
       {}},
      {{"$COMPLEX ON", "$COMPLEX OFF"},
       {},
       [] {
         EXPECT_FALSE(MainBlock->doComplex);
         EXPECT_FALSE(FormatInfo.doComplex);
       },
       {}},
      {{"$INTEGRALAUTOSTEP FIXED=100"},
       {},
       [] { EXPECT_EQ(IntegralStepSettings.FixedStep, 0.01L); },
       {}},
      {{"$INTEGRALAUTOSTEP FIXED = 100, VARY = 5"},
       {},
       [] {
         // With VARY given as well, the fixed step is stored with a minus sign: 1/100 becomes
         // -0.01. Code that reads FixedStep has to allow for the sign when it needs the size of
         // the step.
         EXPECT_EQ(IntegralStepSettings.VaryCount, 5);
         EXPECT_EQ(IntegralStepSettings.FixedStep, -0.01L);
       },
       {}},
      {{"$INTEGRALAUTOSTEP MIN=0"},
       [] { IntegralStepSettings.LargestStep = 0.5L; },
       [] { EXPECT_EQ(IntegralStepSettings.LargestStep, 0.02L); },
       {StepAlert}},
      {{"$INTEGRALAUTOSTEP MAX=x"},
       [] { IntegralStepSettings.SmallestStep = 0.5L; },
       [] { EXPECT_EQ(IntegralStepSettings.SmallestStep, 0.0005L); },
       {StepAlert}},
      {{"$INTEGRALAUTOSTEP FIXED=x VARY=y"},
       {},
       [] {
         // A faulty item of this directive sets a default instead of keeping what was there: in
         // the two cases above, a step of 0.5 becomes 0.02 after MIN=0 and 0.0005 after MAX=x.
         EXPECT_EQ(IntegralStepSettings.FixedStep, 1 / 250.0L);
         EXPECT_EQ(IntegralStepSettings.VaryCount, 1);
       },
       {StepAlert, StepAlert}},
      {{"$INTEGRALAUTOSTEP MIN=50 MAX=1000 REDUCE=0.01 INCREASE=1E-4"},
       {},
       [] {
         // MIN and MAX count steps while the settings hold step sizes, so they cross over: the
         // fewest steps, 50, give the largest step 1/50 = 0.02, and the most, 1000, give the
         // smallest, 0.001.
         EXPECT_EQ(IntegralStepSettings.LargestStep, 1 / 50.0L);
         EXPECT_EQ(IntegralStepSettings.SmallestStep, 1 / 1000.0L);
         EXPECT_EQ(IntegralStepSettings.ReduceTol, 0.01L);
         EXPECT_EQ(IntegralStepSettings.IncreaseTol, 1E-4L);
       },
       {}},
      {{"$INTEGRALAUTOSTEP REDUCE=x INCREASE"},
       {},
       [] {
         // INCREASE without a value is a fault just like REDUCE with a word, so both tolerances
         // take their defaults and two alerts appear.
         EXPECT_EQ(IntegralStepSettings.ReduceTol, 0.001L);
         EXPECT_EQ(IntegralStepSettings.IncreaseTol, 1E-5L);
       },
       {StepAlert, StepAlert}},
      {{"$INTEGRALAUTOSTEP RICHARDSON=ON"},
       {},
       [] { EXPECT_TRUE(IntegralStepSettings.Richardson); },
       {}},
      {{"$INTEGRALAUTOSTEP RICHARDSON=ON", "$INTEGRALAUTOSTEP RICHARDSON"},
       {},
       [] { EXPECT_TRUE(IntegralStepSettings.Richardson); },
       {}},
  };
  for (const SettingsCase& c : cases) {
    // The reset has to come before the case's own settings, which it would otherwise wipe out. The
    // alerts are cleared separately, so that each case counts only its own.
    ResetAllGlobalState();
    test::FakeUI().alerts.clear();
    if (c.before) c.before();
    for (const std::string& line : c.lines) EXPECT_TRUE(Parse(line)) << line;
    SCOPED_TRACE(c.lines.back());
    if (c.check) c.check();
    EXPECT_EQ(AlertTexts(), c.alerts);
    EXPECT_EQ(ErrorState, c.error);
  }
}

// The item alerts are errors (kind 0), the tab-stop alert a warning.
TEST(SettingsDirectives, ItemAlertsAreErrorsAndTheTabStopAlertAWarning) {
  // The order of the two lines fixes the positions of their alerts in the list below.
  Parse("$STOPCRIT ITER=abc");
  Parse("$TABSTOPS 1 2 3 4 5 6");
  ASSERT_EQ(test::FakeUI().alerts.size(), 2u);
  EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Error);
  EXPECT_EQ(test::FakeUI().alerts[1].icon, AlertIcon::Warning);
}

// The counter keeps running through the whole program and is never set back, so a test notes its
// value first and compares the difference.
int PropertyCacheInvalidations = 0;
void CountInvalidation() { ++PropertyCacheInvalidations; }
ZOL_PROPERTY_CACHE(CountInvalidation)

const std::vector<std::string> RoutineModel = {"FUNCTION f(x)", "f := x^2", "END", "y = f(2)"};

// Caches are invalidated by the directive even when it repeats the settings in force. Only a real
// change also asks for a second pass and frees the compiled routines, whose code was made under
// the old units.
TEST(UnitSystemDirective, AChangeRecompilesUnderTheNewUnitsAndFreesTheRoutines) {
  test::CheckLines(RoutineModel);
  ASSERT_EQ(ErrorState, 0);
  ASSERT_NE(UserFunctions[1], nullptr);
  // Cleared by hand, so that the checks below see only what the directive itself asks for.
  NeedSecondPass = false;
  int before = PropertyCacheInvalidations;
  Parse("$UNITSYSTEM SI MASS C KPA DEG KJ");  // the settings in force
  EXPECT_EQ(PropertyCacheInvalidations, before + 1);
  EXPECT_FALSE(NeedSecondPass);
  EXPECT_NE(UserFunctions[1], nullptr);

  before = PropertyCacheInvalidations;
  Parse("$UNITSYSTEM RAD");
  EXPECT_EQ(PropertyCacheInvalidations, before + 1);
  EXPECT_TRUE(NeedSecondPass);
  EXPECT_EQ(UserFunctions[1], nullptr);

  // In a model the second pass finds nothing to change and solves.
  ResetAllGlobalState();
  std::vector<std::string> lines = RoutineModel;
  // Position 3 is just after END, so the directive stands in the main program between the routine
  // and its call. The first pass changes the units and the second finds ENG already in force,
  // which ends the repetition at pass 2. The function is built again, and y = 2^2 = 4.
  lines.insert(lines.begin() + 3, "$UNITSYSTEM ENG");
  test::SolveText(test::JoinLines(lines));
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(SetUpPassNo, 2);
  EXPECT_NEAR(test::MainValue("y"), 4, 1E-15L);
}

// Inside a routine the routine being compiled stays; the next pass builds
// every routine anew under the new units.
TEST(UnitSystemDirective, InsideARoutineTheRoutinesAreBuiltAgainInTheSecondPass) {
  // The result shows which unit the function was compiled for: the sine of pi/2 is 1 in radians,
  // but in degrees it would be about 0.027.
  test::SolveText(
      test::JoinLines({"FUNCTION f(x)", "$UNITSYSTEM RAD", "f := sin(x)", "END", "y = f(pi/2)"}));
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(SetUpPassNo, 2);
  EXPECT_EQ(UnitSettings.Trig, Radians);
  EXPECT_NEAR(static_cast<double>(test::MainValue("y")), 1, 1E-12);
}

// The switch is copied into each equation as it is compiled, so turning it on again for c does not
// bring b back into the check. The directive lines add no equations of their own, hence three
// entries.
TEST(SettingsDirectives, CheckUnitsOffLeavesTheFollowingEquationsOutOfUnitChecking) {
  test::CheckLines({"a=1", "$CHECKUNITS OFF", "b=2", "$CHECKUNITS ON", "c=3"});
  ASSERT_EQ(ErrorState, 0);
  std::vector<bool> checked;
  for (EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
    checked.push_back(eqn->DoCheckUnits);
  EXPECT_EQ(checked, (std::vector<bool>{true, false, true}));
}

// The AutoSetUnits mark decides, not the presence of units: "m" on a was set automatically and is
// cleared, while "kg" on b has no such mark and stays.
TEST(SettingsDirectives, AutoSetUnitsOffClearsTheUnitsSetAutomatically) {
  test::CheckLines({"a=1", "b=2"});
  VariableRec& a = *MainBlock->Variable[FindVariable("a")];
  VariableRec& b = *MainBlock->Variable[FindVariable("b")];
  a.Units = "m";
  a.AutoSetUnits = true;
  b.Units = "kg";
  Parse("$AUTOSETUNITS OFF");
  EXPECT_FALSE(FormatInfo.DoAutoSetUnits);
  EXPECT_EQ(a.Units, "");
  EXPECT_EQ(b.Units, "kg");
  Parse("$AUTOSETUNITS ON");
  EXPECT_TRUE(FormatInfo.DoAutoSetUnits);
}

// The same block is tried twice, first as a plain Module and then with isSubProgram set. A
// Subprogram takes the mode for itself alone, so the main block stays real.
TEST(SettingsDirectives, ComplexOnInAModuleIs313AndASubprogramTakesIt) {
  BlockRec module;
  module.Tag = 1;
  CurrentBlock = &module;
  Parse("$COMPLEX ON");
  EXPECT_EQ(ErrorState, ErrComplexModeRoutines);
  EXPECT_FALSE(module.doComplex);
  ErrorState = 0;
  module.isSubProgram = true;
  Parse("$COMPLEX ON i");
  EXPECT_TRUE(module.doComplex);
  EXPECT_FALSE(MainBlock->doComplex);
  EXPECT_EQ(ImaginaryUnitChar, 'i');
  EXPECT_TRUE(NeedSecondPass);
  // The block is a local of this test. CurrentBlock has to be put back before the test ends, or it
  // would point at an object that no longer exists.
  CurrentBlock = MainBlock;
}

// Names are separated by commas or blanks and stored in upper case, but a comma inside brackets
// belongs to the index, so "y[1,2]" stays one name. The suffix for the imaginary part follows the
// closing bracket.
TEST(SettingsDirectives, RealDeclaresNamesAndZeroesTheirImaginaryParts) {
  EXPECT_FALSE(Parse("$REAL x"));  // not in complex mode: an equation
  MainBlock->doComplex = true;
  EXPECT_TRUE(Parse("$REAL x, y[1,2] z"));
  EXPECT_EQ(RealVariableNames, (std::vector<std::string>{"X", "Y[1,2]", "Z"}));
  EXPECT_TRUE(NeedSecondPass);
  for (const char* name : {"X_i", "Y[1,2]_i", "Z_i"}) {
    const std::int32_t n = FindVariable(name);
    ASSERT_GT(n, 0) << name;
    EXPECT_EQ(MainBlock->Variable[n]->Value, 0) << name;
    EXPECT_EQ(MainBlock->Variable[n]->HoldValue, 0) << name;
  }
  // A later $REAL replaces the list rather than adding to it: X and Y[1,2] are gone.
  Parse("$REAL z");
  EXPECT_EQ(RealVariableNames, std::vector<std::string>{"Z"});
}

// An Arrays table whose tabs are named by their blocks and routines.
struct FakeArraysTable : ArraysTableWindow {
  std::vector<std::string> tabs;
  // Positions count from 1, and 0 means that there is no such tab. DeleteArraysTable takes the
  // same kind of number, which is why it subtracts 1 before it reaches into the vector.
  std::int32_t ArrayTablePosition(const std::string& name) override {
    const auto found = std::find(tabs.begin(), tabs.end(), name);
    return found == tabs.end() ? 0 : static_cast<std::int32_t>(found - tabs.begin()) + 1;
  }
  void DeleteArraysTable(std::int32_t position) override {
    tabs.erase(tabs.begin() + position - 1);
  }
};

TEST(SettingsDirectives, ArrayOffDeletesTheTabsOfItsBlockOrRoutine) {
  FakeArraysTable arrays;
  // The main block's name appears twice, on both sides of another tab. OFF has to go on until no
  // tab of that name is left, and the positions shift after each deletion, so they must be looked
  // up afresh.
  arrays.tabs = {MainBlock->Name, "F", MainBlock->Name};
  SetWindow<ArraysTableWindow>(&arrays);
  Parse("$ARRAY ON");
  EXPECT_TRUE(MainBlock->UseArrayTable);
  Parse("$ARRAY OFF");
  EXPECT_FALSE(MainBlock->UseArrayTable);
  EXPECT_FALSE(FormatInfo.UseArrayWindow);
  EXPECT_EQ(arrays.tabs, std::vector<std::string>{"F"});

  test::CheckLines(RoutineModel);
  // With a routine current, the directive acts on the routine instead of the block: the tab "f"
  // goes and the main block's tab remains.
  CurrentRoutine = 1;
  arrays.tabs = {"f", MainBlock->Name};
  // The fake table compares names exactly, case included, so the routine's name is made equal to
  // that of its tab.
  UserFunctions[1]->Name = "f";
  Parse("$ARRAY ON");
  EXPECT_TRUE(UserFunctions[1]->UseArrayTable);
  Parse("$ARRAY OFF");
  EXPECT_FALSE(UserFunctions[1]->UseArrayTable);
  EXPECT_EQ(arrays.tabs, std::vector<std::string>{MainBlock->Name});
  CurrentRoutine = 0;
  SetWindow<ArraysTableWindow>(nullptr);
}

struct FakeParametricTable : ParametricTableWindow {
  std::vector<bool> sumRows;
  void ShowSumRow(bool on) override { sumRows.push_back(on); }
};

// The window is told only when the setting changes: the second ON makes no call, and ON, ON, OFF
// leaves {true, false}.
TEST(SettingsDirectives, SumRowAdjustsTheParametricTableOnlyWhenItChanges) {
  FakeParametricTable table;
  SetWindow<ParametricTableWindow>(&table);
  Parse("$SUMROW ON");
  Parse("$SUMROW ON");
  Parse("$SUMROW OFF");
  EXPECT_EQ(table.sumRows, (std::vector<bool>{true, false}));
  EXPECT_FALSE(FormatInfo.ShowSum);
  SetWindow<ParametricTableWindow>(nullptr);
}

// ---------------------------------------------------------------------------
// Routine directives, in the routine of RoutineModel or the main program.

TEST(RoutineDirectives, MaxCallsRequiredOutputsAndPrivate) {
  test::CheckLines(RoutineModel);
  ASSERT_EQ(ErrorState, 0);
  UserFunctionRec& f = *UserFunctions[1];
  // Makes f the routine being compiled, so the single lines below act as if they stood inside it.
  CurrentRoutine = 1;
  struct Case {
    const char* line;
    int error;
    std::int32_t maxCalls;
  };
  // The limit has a floor of 3: a 2 is reported and stored as 3. A value that is no number is
  // reported too, and the limit becomes 32766. The equals sign is optional.
  const Case cases[] = {
      {"$MAXCALLS 2", ErrMaxCallsTooSmall, 3},
      {"$MAXCALLS = 10", 0, 10},
      {"$MAXCALLS 10", 0, 10},
      {"$MAXCALLS abc", ErrUnexpectedEvaluation, 32766},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    // Cleared each time, because the flag must be set by a refused line as well as by a good one.
    MaxCallsDirectiveUsed = false;
    Parse(c.line);
    EXPECT_EQ(ErrorState, c.error) << c.line;
    EXPECT_EQ(f.MaxCalls, c.maxCalls) << c.line;
    EXPECT_TRUE(MaxCallsDirectiveUsed);
  }
  EXPECT_EQ(ErrorArgs[1], "ABC");
  ErrorState = 0;
  // Zero is raised to 1 without an error, as at least one output has to be required. A word in
  // place of the number, further down, makes a sound and keeps the earlier 4.
  Parse("$REQUIREDOUTPUTS 0");
  EXPECT_EQ(f.RequiredOuts, 1);
  Parse("$REQUIREDOUT 4");
  EXPECT_EQ(f.RequiredOuts, 4);
  test::FakeUI().sounds.clear();
  Parse("$REQUIREDOUTPUTS x");
  EXPECT_EQ(f.RequiredOuts, 4);
  EXPECT_EQ(test::FakeUI().sounds.size(), 1u);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_EQ(ErrorState, 0);
  Parse("$PRIVATE");
  EXPECT_TRUE(f.isPrivate);

  CurrentRoutine = 0;
  Parse("$MAXCALLS 10");
  EXPECT_EQ(ErrorState, ErrMaxCallsPlacement);
  ErrorState = 0;
  Parse("$PRIVATE");
  // In the main program $PRIVATE has no effect; in a Module, the block set up below, it marks the
  // block.
  EXPECT_FALSE(MainBlock->isPrivate);
  BlockRec module;
  module.Tag = 1;
  CurrentBlock = &module;
  Parse("$PRIVATE");
  EXPECT_TRUE(module.isPrivate);
  CurrentBlock = MainBlock;
}

TEST(RoutineDirectives, TraceKeepsBuffersInTheSecondPassOfASolve) {
  // NOSUCH is no variable and is dropped, and the second X adds nothing, so two traces remain.
  test::SolveText(test::JoinLines({"$TRACE X Y NOSUCH X /500", "X + Y = 3", "X - Y = 1"}));
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(SetUpPassNo, 2);
  ASSERT_EQ(TraceCount, 2);
  EXPECT_EQ(TraceVariables, (std::vector<std::int32_t>{FindVariable("X"), FindVariable("Y")}));
  ASSERT_EQ(TraceBuffers.size(), 2u);
  for (const std::vector<Extended>& buffer : TraceBuffers) {
    // A length of 500 needs 501 places, because the traced values begin at place 1, with the
    // guess, and place 0 is kept apart from them.
    ASSERT_EQ(buffer.size(), 501u);
    EXPECT_GE(buffer[0], 2);
    EXPECT_EQ(buffer[1], 1);  // the guess
  }
  // A length beyond what is worth the memory is ignored.
  test::SolveText(test::JoinLines({"$TRACE X /2000000000", "X + Y = 3", "X - Y = 1"}));
  ASSERT_EQ(TraceBuffers.size(), 1u);
  // With the length ignored, the buffer has the usual 1000 values and the extra place 0.
  EXPECT_EQ(TraceBuffers[0].size(), 1001u);

  // A check without a solve also goes through two passes, yet it sets up no trace.
  test::CheckLines({"$TRACE X Y", "X + Y = 3", "X - Y = 1"});
  EXPECT_EQ(TraceCount, 0);
  EXPECT_EQ(SetUpPassNo, 2);
}

// Only main-block variables are traced: a Subprogram's names are skipped, its
// variable numbers mean nothing in the main block.
TEST(RoutineDirectives, TraceInASubprogramTracesNothingOfIt) {
  // Q appears in both $TRACE lines, but only the one in the main program counts, so the list holds
  // a single variable. The model still solves: q = 2 + 1 + 2 + 3 + 4 + 5 = 17.
  test::SolveText(test::JoinLines({"SUBPROGRAM s(a : b)", "$TRACE z1 z2 z3 z4 z5 Q", "z1=1", "z2=2",
                                   "z3=3", "z4=4", "z5=5", "b = a+z1+z2+z3+z4+z5", "END",
                                   "$TRACE Q", "CALL s(2 : q)"}));
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(test::MainValue("q"), 17);
  EXPECT_EQ(TraceVariables, std::vector<std::int32_t>{FindVariable("Q")});
}

// ---------------------------------------------------------------------------
// $OPENLOOKUP

class OpenLookup : public ::testing::Test {
 protected:
  void SetUp() override { table = folder.Write("table.txt", "2 2\r\n1 2\r\n3 4\r\n"); }
  void Solve(const std::vector<std::string>& lines) { test::SolveText(test::JoinLines(lines)); }
  // A string variable holds a number in the string pool, not the text itself, so its value has to
  // be looked up there. The current block is set first because the name is searched for in the
  // main block.
  std::string TableNameOf(const std::string& name) {
    CurrentBlock = MainBlock;
    const VariableRec& v = *MainBlock->Variable[FindVariable(name)];
    EXPECT_EQ(v.InUse, -1);
    EXPECT_TRUE(v.isStringVar);
    return GetPoolString(static_cast<std::int32_t>(v.Value));
  }
  static std::size_t Tables() { return TableLists[LookupKind].size(); }
  static MultipleTableRec& Table(std::size_t i) { return *TableLists[LookupKind][i]; }

  test::TempFolder folder;
  std::string table;
};

// The loaded table takes its name from the file, without folder or extension. When the file has
// changed it is read again into the one entry, so the count stays at 1 instead of growing with
// each solve.
TEST_F(OpenLookup, LoadsOnceAndAgainAfterTheFileChanged) {
  const std::vector<std::string> model = {"$OPENLOOKUP '" + table + "' T$", "x = 1"};
  Solve(model);
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(Tables(), 1u);
  EXPECT_EQ(TableNameOf("T$"), "TABLE");
  // The directive names its file in upper case.
  EXPECT_EQ(Table(0).CopyLookupName, UpperCase(table));
  // A mark in the loaded table shows whether the file was read again.
  Table(0).FirstLink->Data[1] = 99;
  Solve(model);
  ASSERT_EQ(Tables(), 1u);
  EXPECT_EQ(Table(0).FirstLink->Data[1], 99);
  EXPECT_EQ(TableNameOf("T$"), "TABLE");

  // The time is moved forward by a full ten seconds, so the change does not depend on how finely
  // the file system keeps its times.
  std::filesystem::last_write_time(
      table, std::filesystem::last_write_time(table) + std::chrono::seconds(10));
  Solve(model);
  ASSERT_EQ(Tables(), 1u);
  EXPECT_EQ(Table(0).FirstLink->Data[1], 1);
  EXPECT_EQ(TableNameOf("T$"), "TABLE");
}

// A file that cannot be read stops the set-up; the read's message was shown.
TEST_F(OpenLookup, AnAbortedReadStopsTheSetUp) {
  const std::string bad = folder.Write("bad.txt", "flow\thead\r\n1\t2\r\n");
  // No table may remain from the failed read, and the last alert names the file in upper case, as
  // the directive holds it.
  Solve({"$OPENLOOKUP '" + bad + "'", "x = 1"});
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_EQ(Tables(), 0u);
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "The attempt to read Lookup file " + UpperCase(bad) + " has been aborted.");
}

// After a Lookup table is saved, the equations that read Lookup tables are
// compiled afresh by the next set-up.
TEST_F(OpenLookup, SavingALookupTableMarksTheEquationsThatReadIt) {
  Solve({"$OPENLOOKUP '" + table + "'", "x = Lookup('table', 2, 1)", "y = 2"});
  ASSERT_EQ(ErrorState, 0);
  SaveLookupFile(folder.Text() + "/saved.txt", LookupKind, false, false, false, false, false,
                 false);
  ASSERT_EQ(ErrorState, 0);
  int marked = 0, kept = 0;
  for (EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    // Records without text belong to neither group and would upset the counts.
    if (eqn->PEqn.empty()) continue;
    const bool reads = UpperCase(eqn->PEqn).find("LOOKUP") != std::string::npos;
    // Tested in both directions: an equation that reads a Lookup table must begin with "~", and
    // any other must not. The counts after the loop make sure that one of each kind was really
    // met.
    EXPECT_EQ(reads, eqn->PEqn.starts_with("~")) << eqn->PEqn;
    ++(reads ? marked : kept);
  }
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(kept, 1);
}

// The kind of question mark selects the filter first offered: 4 for a plain "?", 1 for "?.LKT" and
// 3 for "?.CSV". Once a file is chosen its quoted path stands in the line, so solving the
// rewritten text asks nothing more.
TEST_F(OpenLookup, AQuestionMarkAsksOnceAndTheLineThenNamesTheFile) {
  test::FakeUI().chosenFiles = {table};
  Solve({"$OpenLookup ? T$", "x = 1"});
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(test::FakeUI().fileRequests.size(), 1u);
  EXPECT_EQ(test::FakeUI().fileRequests[0].title, "Open Lookup File");
  EXPECT_EQ(test::FakeUI().fileRequests[0].filterIndex, 4);
  EXPECT_EQ(EquationsText, "$OpenLookup '" + table + "' T$\r\nx = 1");
  const std::string solvedOnce = EquationsText;
  Solve({solvedOnce});
  EXPECT_EQ(test::FakeUI().fileRequests.size(), 1u);
  EXPECT_EQ(Tables(), 1u);

  // The first solve used up the queued file, so another is needed here. For the "?.CSV" line at
  // the end none is queued, which counts as cancelling the dialog.
  test::FakeUI().chosenFiles = {table};
  Solve({"x = 1", "$OPENLOOKUP ?.LKT"});
  ASSERT_EQ(test::FakeUI().fileRequests.size(), 2u);
  EXPECT_EQ(test::FakeUI().fileRequests[1].filterIndex, 1);
  EXPECT_EQ(EquationsText, "x = 1\r\n$OPENLOOKUP '" + table + "'");

  // A check neither asks nor loads; a cancelled dialog stops the set-up.
  test::CheckLines({"$OPENLOOKUP ?", "x = 1"});
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(test::FakeUI().fileRequests.size(), 2u);
  Solve({"$OPENLOOKUP ?.CSV", "x = 1"});
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_EQ(test::FakeUI().fileRequests.back().filterIndex, 3);
}

TEST_F(OpenLookup, RenameAndFormatOptions) {
  // The format file is read for delimited text.
  folder.Write("fmt.txt", "READHEADER\r\n");
  const std::string named = folder.Write("named.txt", "a\tb\r\n1\t2\r\n");
  Solve({"$OPENLOOKUP '" + named + "' /FORMAT='fmt.txt' /RENAME='New'", "x = 1"});
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(Tables(), 1u);
  EXPECT_EQ(Table(0).Name, "NEW");
  // The title comes from the first row of the file, which is read as a header because the format
  // file says READHEADER.
  EXPECT_EQ(Table(0).FirstLink->Title, "a");

  ErrorState = 0;
  // The option needs its equals sign; with a blank in its place it is a syntax error, and the
  // error argument names the option at fault. The same holds for /RENAME below.
  Parse("$OPENLOOKUP 'a.lkt' /FORMAT 'f.txt'");
  EXPECT_EQ(ErrorState, ErrDirectiveSyntax);
  EXPECT_EQ(ErrorArgs[1], "/FORMAT= option of the $OPENLOOKUP");
  ErrorState = 0;
  Parse("$OPENLOOKUP 'a.lkt' /RENAME");
  EXPECT_EQ(ErrorArgs[1], "/RENAME= option of the $OPENLOOKUP");
}

// "/RENAME=" at the end leaves the string variable before it; a path
// through folders named like the options, quoted or not, holds no option.
TEST_F(OpenLookup, RenameKeepsTheStringVariableAndPathsHoldNoOption) {
  const std::string inFolders = folder.Write("format/rename/t.txt", "2 2\r\n1 2\r\n3 4\r\n");
  // Both spellings are tried because quotes alone must not be what protects a path: "/rename/" and
  // "/format/" inside the unquoted one must not be taken for options either.
  for (const std::string& file : {"'" + inFolders + "'", inFolders}) {
    Solve({"$OPENLOOKUP " + file + " T$ /RENAME='New'", "x = 1"});
    ASSERT_EQ(ErrorState, 0) << file;
    ASSERT_EQ(Tables(), 1u);
    EXPECT_EQ(TableNameOf("T$"), "NEW");
    EXPECT_EQ(Table(0).Name, "NEW");
  }
}

// No ends the set-up without opening a dialog. Yes opens one with the missing name filled in, and
// the chosen path then replaces that name in the line, leaving T$ after it.
TEST_F(OpenLookup, AMissingFileAsksToBrowse) {
  test::FakeUI().answers = {mrNo};
  Solve({"$OPENLOOKUP 'nosuch.lkt'", "x = 1"});
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "File NOSUCH.LKT was not found.  Do you want to browse to locate this file?");
  EXPECT_TRUE(test::FakeUI().fileRequests.empty());

  test::FakeUI().answers = {mrYes};
  test::FakeUI().chosenFiles = {table};
  Solve({"x = 1", "$OPENLOOKUP 'nosuch.lkt' T$"});
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(test::FakeUI().fileRequests.back().initialName, "NOSUCH.LKT");
  EXPECT_EQ(EquationsText, "x = 1\r\n$OPENLOOKUP '" + table + "' T$");
  ASSERT_EQ(Tables(), 1u);
  // The path is kept here as the dialog gave it, whereas a file named by the directive itself is
  // stored in upper case.
  EXPECT_EQ(Table(0).CopyLookupName, table);
}

TEST_F(OpenLookup, InsideAProcedureIs650) {
  test::CheckLines({"PROCEDURE p(a : b)", "$OPENLOOKUP 'x.lkt'", "b := a", "END", "x = 1"});
  EXPECT_EQ(ErrorState, ErrDirectiveOutsideMain);
  EXPECT_EQ(ErrorArgs[1], "$OpenLookup");
}

TEST(SplitLookupArguments, KeepsOnlyAStringVariable) {
  struct Case {
    const char* text;
    const char* file;
    const char* variable;
  };
  // A last word without "$" is dropped from the file part but not returned. Text after the
  // variable, such as an option, means that no variable is returned either, and a lone "F$" is the
  // file, not the variable.
  const Case cases[] = {
      {"'a b.lkt' T$", "'a b.lkt'", "T$"},
      {"'a.lkt' N$[2]", "'a.lkt'", "N$[2]"},
      {"'a.lkt' T", "'a.lkt'", ""},
      {"'a.lkt' T$ /RENAME='X'", "'a.lkt'", ""},
      {"  F$  ", "F$", ""},
  };
  for (const Case& c : cases) {
    // Copied into a string because the function cuts its argument down to the file part while
    // returning the variable.
    std::string text = c.text;
    EXPECT_EQ(SplitLookupArguments(text), c.variable) << c.text;
    EXPECT_EQ(text, c.file) << c.text;
  }
}

}  // namespace
}  // namespace zol
