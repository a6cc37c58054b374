// The special names of expressions that read the program's state: the open
// document and the program's folder, the date and time, the Parametric
// table's name and the screen's resolution.

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <memory>
#include <string>

#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/windows/parametric_table_window.h"
#include "tests/support/code_text.h"
#include "tests/support/compile_statement.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// Gives the code of CurrentEquation as text, or "error N" when the statement does not compile, so
// that one string comparison covers success and failure. A successful call leaves CurrentEquation
// set, which the tests read afterwards.
std::string Compiled(const std::string& statement) {
  if (!test::Compile(statement)) return "error " + std::to_string(ErrorState);
  return test::CodeText(*CurrentEquation);
}

// The value of a string variable is an id in the string pool, held as a number. It is therefore
// cast to an integer before the text is fetched.
std::string MainText(const std::string& name) {
  return GetPoolString(static_cast<std::int32_t>(test::MainValue(name)));
}

TEST(SpecialNames, FolderTextsEndWithASlash) {
  DocumentFileName = "/home/u/m/a.txt";
  ProgramFolder = "/opt/zol";
  // The value appears in the code as a plain string constant. The names are spelled in mixed and
  // in lower case here, and both are recognized.
  EXPECT_EQ("-2 f$ -5:'/home/u/m/a.txt' 7", Compiled("f$ = ZOLFileName$"));
  EXPECT_EQ("-2 d$ -5:'/home/u/m/' 7", Compiled("d$ = zolfiledir$"));
  EXPECT_EQ("-2 p$ -5:'/opt/zol/' 7", Compiled("p$ = ZOLProgramDir$"));
  // The text is taken anew at every compile.
  EXPECT_EQ('~', CurrentEquation->PEqn.front());
  // A document directly under the root keeps its single slash as folder, while an empty document
  // name gives an empty text and not "/".
  DocumentFileName = "/a.txt";
  EXPECT_EQ("-2 r$ -5:'/' 7", Compiled("r$ = ZOLFileDir$"));
  DocumentFileName.clear();
  EXPECT_EQ("-2 e$ -5:'' 7", Compiled("e$ = ZOLFileDir$"));
}

TEST(SpecialNames, ADistributableProgramsModelsLiveInItsFolder) {
  DocumentFileName = "/home/u/m/a.txt";
  ProgramFolder = "/opt/zol";
  // With this flag the same two globals as above give other texts: the folder comes from
  // ProgramFolder, and the file name is empty although DocumentFileName is set.
  DistributableMode = true;
  EXPECT_EQ("-2 d$ -5:'/opt/zol/' 7", Compiled("d$ = ZOLFileDir$"));
  EXPECT_EQ("-2 f$ -5:'' 7", Compiled("f$ = ZOLFileName$"));
}

// Stands outside SetClock because the clock function is a lambda without captures that is called
// after SetClock has returned.
std::time_t ClockNow = 0;

// 5 March 2024, 14:07:09 local time, plus days.
void SetClock(int days) {
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024. mktime carries a day
  // past the month's end into the next month, and tm_isdst = -1 lets it work out daylight saving
  // itself.
  std::tm local{};
  local.tm_year = 124;
  local.tm_mon = 2;
  local.tm_mday = 5 + days;
  local.tm_hour = 14;
  local.tm_min = 7;
  local.tm_sec = 9;
  local.tm_isdst = -1;
  ClockNow = std::mktime(&local);
  test::UseWallClockFunction([] { return ClockNow; });
}

TEST(SpecialNames, DateAndTimeAreReadAtEverySetUp) {
  // The expected dates have the C locale's form, month/day/year with two digits each.
  std::setlocale(LC_TIME, "C");
  SetClock(0);
  const std::string model = "d$ = Date$\r\nt$ = Time$";
  test::SolveText(model);
  EXPECT_EQ("03/05/24", MainText("d$"));
  EXPECT_EQ("14:07:09", MainText("t$"));
  // The text is unchanged and the clock is a day later, so a date kept from the first solve would
  // still read 03/05/24.
  SetClock(1);
  test::SolveText(model);
  EXPECT_EQ("03/06/24", MainText("d$"));
}

// The bare name gives 387 in the main program and, with ":=", inside a function. In parentheses it
// is refused with 245 instead.
TEST(SpecialNames, TableNameCannotBeAssigned) {
  EXPECT_EQ("error 387", Compiled("TableName$ = 'x'"));
  EXPECT_EQ("TABLENAME$ is the name of an existing string function;  please use a different name.",
            GetMessageText(ErrorState));
  EXPECT_EQ("error 245", Compiled("(TableName$) = 'x'"));
  test::EnterFunction();
  EXPECT_EQ("error 387", Compiled("TableName$ := 'x'"));
}

// Only the name alone on the left is assigned to: as the first operand of a
// call on the left it is read.
TEST(SpecialNames, TableNameCanBeReadOnTheLeft) {
  // UserFunctions takes ownership of g through the unique_ptr; the raw pointer serves to fill in
  // the fields before that.
  auto* g = new UserFunctionRec;
  g->Name = "g";
  g->UCName = "G";
  g->NIns = 1;
  g->CallRef.NActualArgs = 1;
  UserFunctions.Replace(2, std::unique_ptr<UserFunctionRec>(g));
  EXPECT_EQ("-8 -1:2 4 208 -1:1 7", Compiled("g(TableName$) = 1"));
}

struct ShownTable : ParametricTableWindow {
  std::string TableName() override { return "Table 2"; }
};

// Without a window the variable's value is 0. The window is a local object, so it is unregistered
// before it goes out of scope; the name is still readable then because the solve put it into the
// string pool.
TEST(SpecialNames, TableNameIsTheShownParametricTables) {
  test::SolveText("y$ = TableName$");
  EXPECT_EQ(0, test::MainValue("y$"));
  ShownTable window;
  SetWindow<ParametricTableWindow>(&window);
  test::SolveText("y$ = TableName$");
  SetWindow<ParametricTableWindow>(nullptr);
  EXPECT_EQ("Table 2", MainText("y$"));
}

// The second solve of the same text follows ScreenPPI, so the resolution is not kept from the
// first.
TEST(SpecialNames, PixelsPerInchFollowTheScreen) {
  test::SolveText("p = PixelsPerInch#");
  EXPECT_EQ(96, test::MainValue("p"));
  ScreenPPI = 120;
  test::SolveText("p = PixelsPerInch#");
  EXPECT_EQ(120, test::MainValue("p"));
}

}  // namespace
}  // namespace zol
