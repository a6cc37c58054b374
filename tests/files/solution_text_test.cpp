#include "files/solution_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "compiler/uncertainty_propagation.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Adds a main-block variable; the alphabetical list is given separately.
VariableRec& AddVariable(const std::string& name, Extended value, const std::string& units = "") {
  auto* v = new VariableRec;
  v->Name = name;
  v->Value = value;
  v->Units = units;
  MainBlock->Variable.push_back(std::unique_ptr<VariableRec>(v));
  ++MainBlock->NVars;
  return *v;
}

void SetAlphabetical(std::initializer_list<int> order) {
  MainBlock->NAlphaVar = 0;
  for (int n : order) MainBlock->AlphaVar[++MainBlock->NAlphaVar] = static_cast<SmallInt>(n);
}

TEST(SolutionText, NameValueUnitsInAlphabeticalOrder) {
  AddVariable("y", 4);
  AddVariable("x", 3);
  AddVariable("P", 101.325L, "kPa");
  SetAlphabetical({3, 2, 1});
  EXPECT_EQ("P=101.3 [kPa]\r\nx=3 \r\ny=4 \r\n\r\n", SolutionText(*MainBlock, {}));
}

TEST(SolutionText, DisplayFormatsAndModuleNames) {
  BlockRec* pump = FindOrCreateBlock("PUMP");
  const int pumpIndex = static_cast<int>(BlockList.size()) - 1;
  AddVariable("A", 1234.5678L).DisplayF = {FixedDecimal, 1};
  AddVariable("@" + std::to_string(pumpIndex) + "\\2.W", 0.5L);
  SetAlphabetical({2, 1});
  EXPECT_EQ(pump->Name + "\\2: W=0.5 \r\nA=1234.6 \r\n\r\n", SolutionText(*MainBlock, {}));
}

TEST(SolutionText, NumbersHaveNoGroupSeparatorsWhateverTheDisplayPreference) {
  // Scripts read these lines: the display's thousands separators stay out.
  FormatInfo.DoThousandsSeparator = true;
  AddVariable("Re", 100000);
  AddVariable("rho", 1000, "kg/m^3").DisplayF = {FixedDecimal, 1};
  SetAlphabetical({1, 2});
  EXPECT_EQ("Re=100000 \r\nrho=1000.0 [kg/m^3]\r\n\r\n", SolutionText(*MainBlock, {}));
  EXPECT_TRUE(FormatInfo.DoThousandsSeparator);
}

TEST(SolutionText, ControlCharactersShowEscapedOnTheirLine) {
  const std::string value = "a\nb\rc\td\x7F\x01\\x";
  const std::int32_t id = InternString(value);
  AddVariable("S$", id).DisplayF = {StrVar, 0};
  AddVariable("T$", InternString("C:\\data")).DisplayF = {StrVar, 0};
  SetAlphabetical({1, 2});
  EXPECT_EQ("S$=a\\x0Ab\\x0Dc\\x09d\\x7F\\x01\\x \r\nT$=C:\\data \r\n\r\n",
            SolutionText(*MainBlock, {}));
  EXPECT_EQ(value, GetPoolString(id));  // the value itself is unchanged
}

TEST(SolutionText, HiddenVariablesAndArrayElements) {
  AddVariable("A", 1).Show = 10;   // highlight digit 0: hidden
  AddVariable("B", 2).Show = -11;  // selected, shown
  AddVariable("C[1]", 3).ArrayNo = 1;
  SetAlphabetical({1, 2, 3});
  EXPECT_EQ("B=2 \r\nC[1]=3 \r\n\r\n", SolutionText(*MainBlock, {false, true}));
  EXPECT_EQ("A=1 \r\nB=2 \r\n\r\n", SolutionText(*MainBlock, {true, false}));

  // The filter in force: hidden ones while a macro runs, array elements
  // unless the Arrays table shows them.
  FormatInfo.UseArrayWindow = true;
  EXPECT_FALSE(CurrentSolutionTextFilter().writeHidden);
  EXPECT_FALSE(CurrentSolutionTextFilter().writeArrayElements);
  MacroRunning = true;
  EXPECT_TRUE(CurrentSolutionTextFilter().writeHidden);
  EXPECT_FALSE(CurrentSolutionTextFilter().writeArrayElements);
  // The results of an uncertainty propagation show every element.
  UncertaintyActive = true;
  UncertaintyCalcCount = 1;
  EXPECT_TRUE(CurrentSolutionTextFilter().writeArrayElements);
  UncertaintyActive = false;
  UncertaintyCalcCount = 0;
}

TEST(SaveSolution, WritesAppendsAndStripsQuotes) {
  AddVariable("x", 3);
  SetAlphabetical({1});
  const auto folder = std::filesystem::temp_directory_path() / "zol_save_solution_test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / "out.txt";

  // Append to a missing file creates it.
  SaveSolution("'" + file.string() + "'", true);
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ("x=3 \r\n\r\n", test::ReadFileBytes(file));
  SaveSolution(file.string(), true);
  EXPECT_EQ("x=3 \r\n\r\nx=3 \r\n\r\n", test::ReadFileBytes(file));
  SaveSolution(file.string(), false);
  EXPECT_EQ("x=3 \r\n\r\n", test::ReadFileBytes(file));

  // Appending finds the file in a folder worked in.
  RememberFolder(folder.string());
  std::filesystem::create_directories(folder / "elsewhere");
  CurrentFolder = (folder / "elsewhere").string();
  SaveSolution("out.txt", true);
  EXPECT_EQ("x=3 \r\n\r\nx=3 \r\n\r\n", test::ReadFileBytes(file));
  SaveSolution(file.string(), false);

  // One quote is reported for the caller; the save goes on without it.
  SaveSolution("'" + file.string(), false);
  EXPECT_EQ(343, ErrorState);
  EXPECT_EQ("x=3 \r\n\r\n", test::ReadFileBytes(file));

  // A place that cannot be written is reported with its cause.
  ErrorState = 0;
  SaveSolution((folder / "missing" / "out.txt").string(), false);
  EXPECT_EQ(ErrPreparedText, ErrorState);
  EXPECT_EQ("Can not write to " + (folder / "missing" / "out.txt").string() +
                ": The folder does not exist.",
            ErrorMessageText);
  std::filesystem::remove_all(folder);
}

// Every reading of the clock is 300 ms after the one before: each poll for a
// stop request looks at the user's input.
std::uint32_t SlowClockTicks = 0;
std::uint32_t SlowClock() { return SlowClockTicks += 300; }

// A variable is listed as spelled at its first reference, also after a
// Function whose compile, call and single-unknown solve come first, and
// however slowly the compile and solve run.
TEST(SolutionTextOfSolvedModel, NamesKeepTheirSpellingAfterAFunction) {
  struct Case {
    std::vector<std::string> lines;
    const char* expected;
  } cases[] = {
      {{"Function f(x)", "  f := 2*x", "end", "y = f(3)"}, "y=6 \r\n\r\n"},
      {{"Function g(x)", "  g := 2*x", "end", "y = g(3)", "z = y"}, "y=6 \r\nz=6 \r\n\r\n"},
      {{"Function f(x)", "  f := 2*x", "end", "Y = f(3)", "z = y"}, "Y=6 \r\nz=6 \r\n\r\n"},
  };
  for (const bool slow : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(test::JoinLines(c.lines) + (slow ? " (slow clock)" : ""));
      ResetAllGlobalState();
      test::FakeUI().interruptPolls = 0;
      if (slow) test::UseTickFunction(SlowClock);
      test::SolveText(test::JoinLines(c.lines));
      ASSERT_EQ(ErrorState, 0);
      EXPECT_EQ(SolutionText(*MainBlock, {}), c.expected);
      if (slow) {
        EXPECT_GT(test::FakeUI().interruptPolls, 0);
      }
    }
  }
}

// Solving again after an edit, as the Solve command does: the statement that
// calls the Function is compiled afresh and gives the variable its new
// spelling; the variable record stays from the solve before.
TEST(SolutionTextOfSolvedModel, ASecondSolveKeepsOrChangesTheSpelling) {
  const std::string function = "Function f(x)\r\n  f := 2*x\r\nend\r\n";
  const std::pair<const char*, const char*> solves[] = {
      {"Y = f(3)", "Y=6 \r\n\r\n"},
      {"y = f(3)", "y=6 \r\n\r\n"},
      {"y = f(3)", "y=6 \r\n\r\n"},
  };
  for (const auto& [statement, expected] : solves) {
    SCOPED_TRACE(statement);
    test::SolveText(function + statement);
    ASSERT_EQ(ErrorState, 0);
    EXPECT_EQ(SolutionText(*MainBlock, {}), expected);
  }
}

}  // namespace
}  // namespace zol
