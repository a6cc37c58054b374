// Modules and Subprograms as the set-up pass builds them from their headers
// and END: the argument lists, the count check at END, and the errors.
#include "compiler/block_headers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// Compiles short programs and inspects the block that each Module or Subprogram header yields: its
// argument lists, counts, flags and errors. The lists hold variable numbers from index 1, and they
// are turned into names through the block's own Variable table before they are compared. Most
// tests only compile; those about unbalanced counts also solve, with CalcInProgress set, as the
// check at END depends on it. Whether a header succeeds or fails, the main program must be current
// again and CurrentModuleTag 0 afterwards, or the lines that follow would go into the wrong block.
std::vector<std::string> Names(const BlockRec& block, const std::array<SmallInt, 301>& list,
                               int count) {
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) names.push_back(block.Variable[list[k]]->Name);
  return names;
}

using Names_t = std::vector<std::string>;

// Solves the lines as the Solve command does; the block must be marked in
// error, and the alert shown is returned.
std::string UnbalancedBlockAlert(const std::vector<std::string>& lines, const std::string& block) {
  // The count check raises its alert only while this flag is set. It is lowered again after the
  // solve so that a later compile does not count as a calculation.
  CalcInProgress = true;
  test::SolveText(test::JoinLines(lines));
  CalcInProgress = false;
  EXPECT_TRUE(test::BlockNamed(block).HasError);
  // Without an alert the result is an empty string, so the caller's comparison fails with a
  // readable message instead of reading from an empty list.
  return test::FakeUI().alerts.empty() ? std::string() : test::FakeUI().alerts.back().text;
}

TEST(BlockHeader, ASubprogramWithAColonListsItsInputsThenItsOutputs) {
  test::CheckLines({"SUBPROGRAM S(a, b : c)", "c = a + b", "END"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  const BlockRec& s = test::BlockNamed("S");
  EXPECT_TRUE(s.isSubProgram);
  EXPECT_TRUE(s.HasColon);
  EXPECT_EQ(s.NIns, 2);
  EXPECT_EQ(s.NOuts, 1);
  // VarNoIns holds more than the inputs: the outputs follow them, so three entries can be read
  // although NIns is 2.
  EXPECT_EQ(Names(s, s.VarNoIns, 3), (Names_t{"a", "b", "c"}));
  EXPECT_EQ(Names(s, s.VarNoOuts, 1), (Names_t{"c"}));
  EXPECT_EQ(RoutineOrder, (Names_t{"MODSUB 1"}));
  // The kept header line begins with MODULE for a Subprogram too, so the two kinds must be told
  // apart by isSubProgram and not by this text.
  EXPECT_EQ(s.HeaderLine, "MODULE S(a, b : c)");
  EXPECT_EQ(s.Variable[s.VarNoIns[1]]->InUse, -1);  // inputs are known to the block
  EXPECT_EQ(CurrentBlock, MainBlock);
  EXPECT_EQ(CurrentModuleTag, 0);
}

TEST(BlockHeader, WithoutAColonTheCountsAtEndDecideTheOutputs) {
  // Four variables, two equations: the first two arguments are the inputs.
  test::CheckLines({"MODULE M(a, b, c)", "c = a + d", "d = 2*b", "END"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  const BlockRec& m = test::BlockNamed("M");
  EXPECT_FALSE(m.isSubProgram);
  EXPECT_FALSE(m.HasColon);
  // Four variables, a, b, c and d, less two equations leave two values to be given, so a and b
  // become inputs. The argument left over, c, is the output, and the local d is in neither list.
  EXPECT_EQ(Names(m, m.VarNoIns, m.NIns), (Names_t{"a", "b"}));
  EXPECT_EQ(Names(m, m.VarNoOuts, m.NOuts), (Names_t{"c"}));
  EXPECT_EQ(m.Variable[m.VarNoIns[1]]->InUse, -1);
  EXPECT_EQ(m.Variable[m.VarNoIns[2]]->InUse, -1);
  // An output is still an unknown of the block, so its InUse is positive, where an input carries
  // -1.
  EXPECT_GT(m.Variable[m.VarNoOuts[1]]->InUse, 0);
}

TEST(BlockHeader, AnArrayRangeArgumentStandsForEachElement) {
  test::CheckLines({"MODULE M(x[1..3] : y)", "y = x[1] + x[2] + x[3]", "END"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  const BlockRec& m = test::BlockNamed("M");
  // The one range in the header makes three inputs, listed in the order of their indexes, so NIns
  // is 3.
  EXPECT_EQ(Names(m, m.VarNoIns, m.NIns), (Names_t{"x[1]", "x[2]", "x[3]"}));
  EXPECT_EQ(m.NOuts, 1);
}

TEST(BlockHeader, ErrorsOfHeadersAndEnd) {
  // The header gets a1 to a300 and then b and c, 302 arguments in all, which is above the limit of
  // 300.
  std::string many = "MODULE M(";
  for (int k = 1; k <= 300; ++k) many += "a" + std::to_string(k) + ", ";
  many += "b : c)";
  struct Case {
    std::vector<std::string> lines;
    int error;
    std::string message;  // checked when not empty
  } cases[] = {
      {{many, "END"},
       ErrTooManyModuleArguments,
       "This operation exceeds the limit of 300 inputs and outputs to a Module or Subprogram."},
      {{"MODULE M(a, b", "END"}, ErrProcedureColonMissing, ""},
      {{"MODULE M", "END"}, ErrRoutineHeaderSyntax, ""},
      {{"MODULE M(a, : b)", "b = a", "END"}, ErrRoutineHeaderSyntax, ""},
      {{"MODULE M(a : )", "b = a", "END"}, ErrRoutineHeaderSyntax, ""},
      {{"SUBPROGRAM S(a : b", "b = a", "END"}, ErrRoutineHeaderSyntax, ""},
      {{"x = 1", "END"}, ErrMisplacedEnd, ""},
      {{"MODULE M(a : b)", "b = a", "END", "MODULE M(a : b)", "b = a", "END"},
       ErrModuleExists,
       "A Module or Subprogram with name M already exists."},
      {{"x = 1", "MODULE M(a : b)", "b = a", "END"},
       ErrModulesAfterEquations,
       "Modules and Subprograms must appear before any of the equations in the main program."},
      {{"FUNCTION f(x)", "MODULE M(a : b)", "END"}, ErrNestedRoutines, ""},
      {{"MODULE M(a : b)", "SUBPROGRAM S(a : b)", "END"}, ErrNestedRoutines, ""},
      {{"MODULE M(a : b)", "b = a"},
       ErrRoutineNotClosed,
       "Module M is not closed by an END statement."},
      {{"SUBPROGRAM S(a : b)", "b = a"},
       ErrRoutineNotClosed,
       "Subprogram S is not closed by an END statement."},
  };
  // The cases run in one test without a reset between them here, so each must give its own error
  // whatever the faulty text before it left behind.
  for (const Case& c : cases) {
    test::CheckLines(c.lines);
    EXPECT_EQ(ErrorState, c.error) << c.lines[0];
    if (!c.message.empty()) {
      EXPECT_EQ(GetMessageText(ErrorState), c.message) << c.lines[0];
    }
    // This holds for an unclosed block as well: a tag left set would make later lines count as
    // part of the failed block.
    EXPECT_EQ(CurrentModuleTag, 0) << c.lines[0];
  }
}

TEST(BlockHeader, ANameDefinedTwiceIsRefusedOnTheFirstCompile) {
  // The pairs show that Modules and Subprograms share one set of names and that case does not
  // matter, as M and m clash.
  const std::vector<std::string> headers[] = {
      {"MODULE M(a : b)", "MODULE M(a : b)"},
      {"SUBPROGRAM M(a : b)", "SUBPROGRAM m(a : b)"},
      {"MODULE M(a : b)", "SUBPROGRAM M(a : b)"},
  };
  for (const std::vector<std::string>& pair : headers) {
    // The reset makes each pair a first compile. Without it, blocks named M from the pair before
    // could still be there, and the test would no longer show that case.
    ResetAllGlobalState();
    test::CheckLines({pair[0], "b = a", "END", pair[1], "b = 2*a", "END", "CALL M(1 : z)"});
    EXPECT_EQ(ErrorState, ErrModuleExists) << pair[1];
    EXPECT_EQ(SetUpLineNo, 4) << pair[1];
  }
}

TEST(BlockHeader, ANameThatOnlyBeginsWithTheKeywordIsAnEquation) {
  test::CheckLines({"MODULEX = 3"});
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // Only the main program is in the list: X follows the keyword without a break, so no block may
  // be started.
  EXPECT_EQ(BlockList.size(), 1u);
  EXPECT_EQ(test::MainValue("MODULEX"), 3);
}

TEST(BlockHeader, AfterABadArgumentListTheMainProgramIsCurrentAgain) {
  // The header is compiled by a direct call, without the pass over the lines, so the pass number
  // has to be set by hand.
  SetUpPassNo = 1;
  // The last argument is the length of the text, 13 characters here and 20 for the next header.
  // The result is true even for a faulty header: it says that the line was taken as a header,
  // while the failure itself is in ErrorState.
  bool handledHeader = CompileSubprogramHeader("MODULE M(a, b", 0, 13);
  EXPECT_TRUE(handledHeader);
  EXPECT_EQ(ErrorState, ErrProcedureColonMissing);
  EXPECT_EQ(CurrentBlock, MainBlock);
  EXPECT_EQ(CurrentModuleTag, 0);
  // Cleared so that the second header does not start with the error of the first.
  ErrorState = 0;
  handledHeader = CompileSubprogramHeader("MODULE N(a, b+c : d)", 0, 20);
  EXPECT_TRUE(handledHeader);
  // The fault lies in the second argument, b+c, so the list has already been started when the
  // compile fails. The main program must be current again all the same.
  EXPECT_NE(ErrorState, 0);
  EXPECT_EQ(CurrentBlock, MainBlock);
  EXPECT_EQ(CurrentModuleTag, 0);
}

// 251 exists only while a calculation is in progress.
TEST(BlockHeader, UnbalancedCountsAreAnErrorOnlyWhileCalculating) {
  // The block has five variables. Less the inputs a and b, the unknowns c, d and e remain against
  // one equation, which is the 3 in the message.
  const std::vector<std::string> lines = {"MODULE M(a, b : c)", "c = a + b + d + e", "END",
                                          "x = 1"};
  test::CheckLines(lines);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_EQ(UnbalancedBlockAlert(lines, "M"),
            "There is one equation and 3 variables.  Module M is underspecified and cannot be "
            "solved. Show Debug information?");
}

// A Subprogram's header is read before its own $COMPLEX, so each part of a
// complex argument is an argument of its own.
TEST(BlockHeader, AComplexSubprogramTakesThePartsOfItsArgumentsOneByOne) {
  const std::vector<std::string> lines = {"SUBPROGRAM S(a_r, a_i : b_r, b_i)", "$COMPLEX ON i",
                                          "b = (1+i)*a", "END", "CALL S(3, 4 : y, z)"};
  test::CheckLines(lines);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  const BlockRec& s = test::BlockNamed("S");
  EXPECT_TRUE(s.doComplex);
  // $COMPLEX inside the Subprogram is a setting of that block alone and must not reach the main
  // program, whose y and z are plain real variables.
  EXPECT_FALSE(MainBlock->doComplex);
  EXPECT_EQ(s.NEqns, 2);  // the real and the imaginary part
  // The variables are a_r, a_i, b_r and b_i. Two of them are inputs, so two unknowns face two
  // equations and the counts balance.
  EXPECT_EQ(s.NAlphaVar, 4);
  EXPECT_EQ(s.Variable[s.VarNoIns[1]]->InUse, -1);
  EXPECT_EQ(s.Variable[s.VarNoIns[2]]->InUse, -1);

  test::SolveText(test::JoinLines(lines));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::MainValue("y"), -1);  // (1+i)*(3+4i) = -1+7i
  EXPECT_EQ(test::MainValue("z"), 7);
}

// Arguments named as whole complex numbers stay real variables beside the
// parts that the equations use, and the counts do not balance.
TEST(BlockHeader, AComplexSubprogramWithWholeNumberArgumentsIsUnbalanced) {
  // Beside a and b the equation brings in a_r, a_i, b_r and b_i, six variables in all. Less the
  // input a that leaves the 5 of the message, against 2 equations for the real and imaginary
  // parts.
  EXPECT_EQ(UnbalancedBlockAlert(
                {"SUBPROGRAM S(a : b)", "$COMPLEX ON i", "b = 2*a", "END", "CALL S(3 : y)"}, "S"),
            "There are 2 equations and 5 variables in complex number mode.  Subprogram S is "
            "underspecified and cannot be solved. Show Debug information?");
}

}  // namespace
}  // namespace zol
