/*
 * Checks how a solved model is turned into the lines of the residual listing, and what the
 * commands on a line do. Build solves a text and lists it; Rebuild lists the same model again
 * after a test has altered it or a setting. An equation's line is made of tab-separated fields,
 * the last one holding the equation, with control characters around bold and red stretches. The
 * last tests check the helpers that put block names and CALL statements into equation texts.
 */
#include "windows/residuals/residual_listing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "windows/residuals/residual_listing_services.h"
#include "core/distributable_switches.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/window_commands.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "windows/residuals/residual_text.h"

namespace zol {
namespace {

class ResidualListingTest : public ::testing::Test {
 protected:
  CompiledModelResiduals services;
  ResidualListing listing;

  std::vector<std::string> Build(const std::vector<std::string>& lines) {
    test::SolveText(test::JoinLines(lines));
    return Rebuild();
  }
  std::vector<std::string> Rebuild() {
    listing.Build(services);
    std::vector<std::string> texts;
    for (const ResidualLine& line : listing.Lines) texts.push_back(line.Text);
    return texts;
  }
  // The line that lists the equation whose text holds part.
  size_t LineOf(const std::string& part) {
    // Lines with no equation, such as the summary and the headings, are passed over. PEqn holds
    // the text without blanks, so part must too: "y=" finds "y = x*2".
    for (size_t i = 0; i < listing.Lines.size(); ++i)
      if (listing.Lines[i].Equation &&
          listing.Lines[i].Equation->PEqn.find(part) != std::string::npos)
        return i;
    return std::string::npos;
  }
};

TEST(ResidualField, FormatsResiduals) {
  struct Case {
    long double value;
    bool sign;
    const char* text;
  };
  // With sign set, a place is kept for it: 1.5 gets a blank where -1.5 has its minus, while 2.5E-7
  // without it starts at the first digit. A value as small as 1E-1200 reads as zero, and
  // UnsetValue as asterisks.
  const std::vector<Case> cases = {
      {0, false, " 0.000E+00"},
      {1E-1200L, true, " 0.000E+00"},
      {UnsetValue, false, "    ******    "},
      {UnsetValue, true, "    ******    "},
      {1.5, true, " 1.500E+00"},
      {-1.5, true, "-1.500E+00"},
      {2.5E-7L, false, "2.500E-07"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, ResidualField(c.value, c.sign)) << c.text;
}

TEST_F(ResidualListingTest, SingleEquation) {
  const auto lines = Build({"x=1"});
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ("There is a total of 1 equation in 1 block.", lines[0]);
  EXPECT_EQ("Block\tRel. Res. \tAbs. Res.\tUnits\tCalls\tEquations", lines[1]);
  // \x01 and \x02 switch bold on and off, here around the variable the block determines.
  EXPECT_EQ(" 0\t 0.000E+00\t 0.000E+00\t OK \t1\t\x01x\x02=1", lines[2]);
  EXPECT_EQ(2, listing.Lines[2].Equation->ResPVPos);

  FormatInfo.AutoCheckUnits = false;
  EXPECT_EQ("Block\tRel. Res. \tAbs. Res.\tCalls\tEquations", Rebuild()[1]);

  // Never evaluated, evaluated a million times, not solved to tolerance.
  EquationRec& eqn = *listing.Lines[2].Equation;
  // eqn belongs to the model, not to the listing, so the changed values are there when Rebuild
  // makes new lines.
  eqn.RelRes = eqn.Res = UnsetValue;
  eqn.CountUse = 1000000;
  const std::string line = Rebuild()[2];
  // The literal is split after \x01 because a hex escape takes in all hex digits that follow:
  // "\x010" would be one character. With AutoCheckUnits still off there is no Units field, and a
  // million calls show as >>.
  EXPECT_EQ(
      "\x01"
      "0\x02\t    ******    \t    ******    \t>>\t\x01x\x02=1",
      line);
  EXPECT_NE(std::string::npos,
            listing.PlainText().find("A bold block number indicates that the equation was not "
                                     "solved to tolerance."));
}

// An equation made from variable information, and a block with no equation
// to list.
TEST_F(ResidualListingTest, VariableInformationAndEmptyBlocks) {
  Build({"x=1"});
  EquationRec& eqn = *listing.Lines[2].Equation;
  eqn.isVarInfoEqn = true;
  // The leading @2 comes out as the word "Lower", and a V stands in the block field in place of
  // the number.
  eqn.PEqn = "@2 x=0";
  const std::string line = Rebuild()[2];
  EXPECT_EQ(" V", line.substr(0, 2));
  EXPECT_EQ("Lower \x01x\x02=0", line.substr(line.rfind('\t') + 1));
  eqn.Block = 7;  // beyond the block count: not listed
  // The summary counts what is listed, so leaving out the sole equation brings both numbers to 0.
  EXPECT_EQ("There are a total of 0 equations in 0 block .", Rebuild()[0]);
}

// Bold only when both residuals are beyond the tolerance.
TEST_F(ResidualListingTest, BoldBlockNeedsBothResiduals) {
  Build({"x=1"});
  EquationRec& eqn = *listing.Lines[2].Equation;
  struct Case {
    long double rel, abs;
    bool bold;
  };
  const long double tol = StopCriteria.ResidTol;
  // An absolute residual equal to ResidTol is too large and one of ResidTol / 2000 is not, so its
  // limit lies within that span.
  for (const Case& c :
       std::vector<Case>{{2 * tol, tol, true}, {2 * tol, tol / 2000, false}, {tol / 2, 1, false}}) {
    eqn.RelRes = c.rel;
    eqn.Res = c.abs;
    EXPECT_EQ(c.bold, Rebuild()[2][0] == BoldOn) << static_cast<double>(c.rel);
  }
}

// Block 1 determines a and b; block 2 uses a but does not determine it.
TEST_F(ResidualListingTest, BlocksInSolverOrderWithTheirVariablesBold) {
  // The listing follows the order of solving, not of typing: c=5, typed last, is block 0, then
  // come a and b, then x and y, which need a.
  const auto lines = Build({"x*y = a*2", "x+y = a+3", "a+b=3", "a-b=1", "c = 5"});
  EXPECT_EQ("There are a total of 5 equations in 3 blocks.", lines[0]);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(" 0", lines[2].substr(0, 2));
  EXPECT_NE(std::string::npos, lines[2].find("\x01"
                                             "c\x02=5"));
  EXPECT_NE(std::string::npos, lines[3].find("\x01"
                                             "a\x02+\x01"
                                             "b\x02=3"));
  EXPECT_NE(std::string::npos, lines[4].find("\x01"
                                             "a\x02-\x01"
                                             "b\x02=1"));
  EXPECT_NE(std::string::npos, lines[5].find("\x01x\x02*\x01y\x02=a*2"));
  EXPECT_NE(std::string::npos, lines[6].find("=a+3"));
  EXPECT_EQ(" 2", lines[6].substr(0, 2));
  for (size_t i = 2; i <= 6; ++i)
    EXPECT_EQ(static_cast<int>(i), listing.Lines[i].Equation->ResPVPos);
  EXPECT_EQ(std::string::npos, listing.PlainText().find("bold block number"));
  EXPECT_NE(std::string::npos, listing.PlainText().find("Variables shown in bold font"));
}

TEST_F(ResidualListingTest, IntegrationVariablesAreRed) {
  const auto lines = Build({"y = INTEGRAL(t^2, t, 0, 1)"});
  EXPECT_NE(std::string::npos, lines[2].find("\x03t\x04"));
  EXPECT_TRUE(listing.HasIntegral);
  EXPECT_NE(std::string::npos,
            listing.PlainText().find("Red font identifies integration variables."));
}

// A Module's equations join the main program's blocks.
TEST_F(ResidualListingTest, ModuleEquationsJoinTheMainProgram) {
  const auto lines = Build({"MODULE M(a : b)", "  b = 2*a", "END", "CALL M(3 : c)"});
  // The main text holds a CALL and no equation: one of the three is the Module's body, the others
  // come from the call.
  EXPECT_EQ("There are a total of 3 equations in 2 blocks in the Main program.", lines[0]);
}

// A called Subprogram is solved apart and listed in a section of its own,
// before the main program's; one never called is left out.
TEST_F(ResidualListingTest, CalledSubprogramHasItsOwnSection) {
  const auto lines = Build({"SUBPROGRAM S(a : b)", "  b = a^2 + 1", "END", "SUBPROGRAM U(a : b)",
                            "  b = a - 1", "END", "CALL S(2 : c)"});
  const auto count = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  };
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(std::string::npos, lines[0].find(" in Subprogram S."));
  EXPECT_EQ(1, count(" in Subprogram "));
  EXPECT_EQ(1, count(" in the Main program."));
  EXPECT_EQ(0, count("a-1"));
  EXPECT_EQ(2, count("Block\tRel. Res. "));
}

TEST_F(ResidualListingTest, UnitCheckingOfOneLine) {
  Build({"x = 3 [m]", "y = x*2"});
  const size_t line = LineOf("y=");
  const size_t other = LineOf("x=");
  const std::string before = listing.Lines[other].Text;
  DocumentSaved = true;
  listing.ToggleUnitChecking(line);
  EXPECT_EQ(" X ", listing.UnitsField(line));
  EXPECT_EQ(before, listing.Lines[other].Text);
  EXPECT_EQ(std::vector<std::string>{"y=x*2"}, UncheckedEquations);
  EXPECT_FALSE(DocumentSaved);
  // The next compile reads the list: the equation stays unchecked.
  Build({"x = 3 [m]", "y = x*2"});
  ASSERT_EQ(line, LineOf("y="));
  EXPECT_EQ(" X ", listing.UnitsField(line));
  listing.ToggleUnitChecking(line);
  EXPECT_TRUE(UncheckedEquations.empty());
  EXPECT_NE(" X ", listing.UnitsField(line));

  // Check Units turns checking back on for good: the list lets go of it too.
  listing.ToggleUnitChecking(line);
  listing.CheckUnits(line, services);
  EXPECT_NE(" X ", listing.UnitsField(line));
  EXPECT_TRUE(UncheckedEquations.empty());
}

// A distributable program's model that hides its equations lists them as a
// blank and checks no units on request.
TEST_F(ResidualListingTest, HiddenEquationsShowABlankAndCheckNoUnits) {
  // Build runs before LineOf, as the operand left of [] is evaluated first, so the search is made
  // in the new listing.
  const std::string shown = Build({"x = 3 [m]", "y = x*2"})[LineOf("y=")];
  EXPECT_NE(std::string::npos, shown.find("*2"));
  DistributableMode = true;
  SwitchRows rows = DefaultSwitchRows;
  rows[static_cast<int>(SwitchRow::EquationsVisible)] = 0;
  SetModelSwitches(1, rows);
  const std::string line = Rebuild()[LineOf("y=")];
  EXPECT_EQ(" ", line.substr(line.rfind('\t') + 1));
  const std::optional<std::string> finding = listing.CheckUnits(LineOf("y="), services);
  ASSERT_TRUE(finding);
  // Present but empty, which differs from the nullopt given when a running calculation refuses the
  // command.
  EXPECT_EQ("", *finding);
  DistributableMode = false;
  ModelSwitches = {};
}

// The unit commands change the model: refused while a calculation runs,
// when the jump to the equation still runs.
TEST_F(ResidualListingTest, UnitCommandsWaitForTheCalculation) {
  Build({"x = 3 [m]", "y = x*2"});
  const size_t line = LineOf("y=");
  const std::string before = listing.UnitsField(line);
  test::RecordingEquationsWindow equations;
  SetWindow<EquationsWindow>(&equations);
  DocumentSaved = true;
  {
    // The calculation counts as running until the closing brace; after it the same toggle is
    // accepted.
    CalculationScope calculation;
    EXPECT_FALSE(listing.ToggleUnitChecking(line));
    EXPECT_EQ(std::nullopt, listing.CheckUnits(line, services));
    EXPECT_TRUE(listing.JumpToEquation(line));
  }
  ASSERT_EQ(1u, equations.selected.size());
  EXPECT_EQ(2, equations.selected[0].lineNo);
  SetWindow<EquationsWindow>(nullptr);
  EXPECT_EQ(before, listing.UnitsField(line));
  EXPECT_TRUE(UncheckedEquations.empty());
  EXPECT_TRUE(DocumentSaved);
  EXPECT_TRUE(listing.ToggleUnitChecking(line));
  EXPECT_EQ(" X ", listing.UnitsField(line));
}

TEST_F(ResidualListingTest, StatusTextListsEachVariableOnce) {
  Build({"x = 3", "y = x + x/3"});
  CurrentBlock = MainBlock;
  MainBlock->Variable[FindVariable("x")]->Units = "m";
  const size_t line = LineOf("y=");
  // 3 + 3/3 gives 4. x occurs twice in the equation but is listed once, and its unit, set after
  // the listing was built, shows without a Rebuild.
  EXPECT_EQ(" y=4   x=3 [m]   ", listing.StatusText(line, true));
  EXPECT_EQ(" y=4   x=3   ", listing.StatusText(line, false));
  EXPECT_EQ("", listing.StatusText(0, true));
}

TEST(ResidualText, FixAtSignsNamesBlocks) {
  test::SolveText(test::JoinLines({"MODULE M(a : b)", "  b = 2*a", "END", "CALL M(3 : c)"}));
  ASSERT_GE(BlockList.size(), 2u);
  struct Case {
    const char* in;
    const char* out;
  };
  // A block number that exists, closed by a backslash, is replaced by the block's name; a number
  // out of range, a letter or an @ at the end leaves the text alone.
  for (const Case& c : std::vector<Case>{
           {"@1\\x", "M\\x"}, {"@9\\x", "@9\\x"}, {"@x\\", "@x\\"}, {"a@", "a@"}, {"\\", "\\"}})
    EXPECT_EQ(c.out, FixAtSigns(c.in)) << c.in;
  std::string many;
  for (int n = 0; n < 105; ++n) many += "@1\\";
  const std::string fixed = FixAtSigns(many);
  // "@1\" has 3 characters and "M\" has 2: of the 105, 101 are replaced and 4 are left, 202 + 12
  // characters in all. One call thus stops after 101.
  EXPECT_EQ(4u * 3, fixed.size() - 101 * 2);
}

TEST(ResidualText, FixCallTakesTheStatementFromItsLine) {
  EquationsText = "a = 1\r\n  CALL p(a : b); c = 2\r\n";
  EquationRec eqn;
  eqn.LineNo = 2;
  for (bool wrap : {false, true}) {
    FormatInfo.WordWrap = wrap;
    EXPECT_EQ(" CALL p(a : b)", FixCall("\xFEp(a:b)", eqn)) << wrap;
  }
  EXPECT_EQ("x=1", FixCall("x=1", eqn));
}

}  // namespace
}  // namespace zol
