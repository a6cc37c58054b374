/*
 * Pins the summary sentence that follows a check or a compile, together with the degrees of
 * freedom left behind in a global. Almost all input is global state: a test fills a block with
 * FillBlock, sets the mode flags and the two compile ticks, and only then calls CheckSummaryText,
 * whose second argument is the number of variables set in the Parametric table. The same block is
 * often changed a little and summarised again, so later expectations in a test build on the
 * earlier set-up.
 */
#include "core/check_summary.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Gives the block `equations` plain equations and `variables` counted
// variables, as a set-up pass leaves them.
void FillBlock(BlockRec& block, int equations, int variables) {
  // link is the address of the slot the next record goes into: first the list head, then the
  // NextEqn of the record just added. This keeps the equations in order without a special case for
  // the first. Whatever chain the head held before is overwritten, not extended.
  EquationRec** link = &block.FirstEqnHndl.Head();
  for (int i = 0; i < equations; ++i) {
    *link = new EquationRec;
    (*link)->PEqn = "e" + std::to_string(i) + "=0";
    link = &(*link)->NextEqn;
  }
  // Only the count is set; no variable records are made, so a test that needs records adds them
  // itself.
  block.NAlphaVar = static_cast<SmallInt>(variables);
}

// Only the difference of the two ticks matters: 4237 ms is expected as "4.2 sec", and 100 ms as
// ".1 sec" without a leading zero.
void CompileTook(std::uint32_t ms) {
  CompileStartTick = 5000;
  CompileEndTick = 5000 + ms;
}

TEST(CheckSummary, EnglishTextsOfTheMainProgram) {
  struct Case {
    const char* name;
    int equations, variables;
    bool checkOnly;
    std::uint32_t ms;
    const char* text;
    int freedoms;
  };
  const Case cases[] = {
      {"balanced", 1, 1, true, 100,
       "There is one equation and one variable.  No syntax errors were detected.  Compilation "
       "time: .1 sec",
       0},
      {"under in solve mode", 3, 4, false, 100,
       "There are 3 equations and 4 variables.  The problem is underspecified and cannot be "
       "solved.",
       1},
      {"under in check mode", 3, 4, true, 100, "There are 3 equations and 4 variables.  ", 1},
      {"over", 2, 1, true, 0,
       "There are 2 equations and one variable.  The problem is overspecified and cannot be "
       "solved.",
       -1},
      {"seconds and tenths", 2, 2, true, 4237,
       "There are 2 equations and 2 variables.  No syntax errors were detected.  Compilation time: "
       "4.2 sec",
       0},
      {"whole seconds", 2, 2, false, 12000,
       "There are 2 equations and 2 variables.  No syntax errors were detected.  Compilation time: "
       "12.0 sec",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // MainBlock and the flags are shared by the cases, so each one starts from a reset and not
    // from the equations of the case before.
    ResetAllGlobalState();
    FillBlock(*MainBlock, c.equations, c.variables);
    CheckOnlyMode = c.checkOnly;
    CompileTook(c.ms);
    EXPECT_EQ(CheckSummaryText(MainBlock, 0), c.text);
    // Variables minus equations: 4 - 3 = 1 is underspecified, 1 - 2 = -1 is overspecified.
    EXPECT_EQ(DegreesOfFreedom, c.freedoms);
    EXPECT_EQ(CurrentEquation, nullptr);
  }
}

TEST(CheckSummary, NamesWhatFixesVariables) {
  FillBlock(*MainBlock, 2, 6);
  MainBlock->NEqnIntegralVars = 2;
  MainBlock->doComplex = true;
  for (int i = 0; i < 2; ++i) {
    auto* v = new VariableRec;
    v->InUse = -5;  // set with $IMPORT
    // The block takes ownership of the record; NVars is a separate count and has to be raised
    // along with it.
    MainBlock->Variable.push_back(std::unique_ptr<VariableRec>(v));
    MainBlock->NVars += 1;
  }
  CompileTook(300);
  CheckOnlyMode = true;
  EXPECT_EQ(CheckSummaryText(MainBlock, 0),
            "There are 2 equations and 6 variables in complex number mode with 2 variables used "
            "for integration and 2 set with $IMPORT.  No syntax errors were detected.  "
            "Compilation time: .3 sec");
  // 6 variables less 2 equations, 2 integration variables and 2 imported ones leave 0.
  EXPECT_EQ(DegreesOfFreedom, 0);
  const std::string withTable =
      "There are 2 equations and 6 variables in complex number mode with 2 variables used "
      "for integration and 2 set with $IMPORT and 3 set in the Parametric table.  ";
  EXPECT_EQ(CheckSummaryText(MainBlock, 3).substr(0, withTable.size()), withTable);
  // The three table variables come off as well: 0 - 3 = -3. Only the start of the text is
  // compared, because what follows depends on that result.
  EXPECT_EQ(DegreesOfFreedom, -3);
}

TEST(CheckSummary, CountsOnlyModuleLinksAmongDiagramEquations) {
  FillBlock(*MainBlock, 3, 2);
  MainBlock->FirstEqnHndl->isDiagramEqn = true;  // a Diagram input: not counted
  MainBlock->FirstEqnHndl->NextEqn->isDiagramEqn = true;
  MainBlock->FirstEqnHndl->NextEqn->PEqn = "x@1=0";  // a Module link: counted
  // The first equation is left out, the second counts because of its text, and the plain third
  // counts too, which makes 2.
  EXPECT_EQ(CountBlockEquations(MainBlock), 2);
}

TEST(CheckSummary, ModulesAndSubprograms) {
  BlockRec* block = FindOrCreateBlock("Sub");
  block->Name = "Sub";
  block->isSubProgram = true;
  block->NIns = 1;
  FillBlock(*block, 2, 3);
  CheckOnlyMode = true;
  // The one input is taken off the variables, 3 - 1 = 2. The counts then balance, yet a subprogram
  // without outputs is still reported.
  EXPECT_EQ(CheckSummaryText(block, 0),
            "There are 2 equations and 2 variables.  Subprogram Sub is missing one or more "
            "equations since it currently does not have any outputs.");
  EXPECT_EQ(ErrorArgs[1], "Subprogram Sub");

  CheckOnlyMode = false;
  block->NAlphaVar = 5;
  block->isSubProgram = false;
  // Again less the one input: 5 - 1 = 4 variables against 2 equations, and below 2 - 1 = 1.
  EXPECT_EQ(
      CheckSummaryText(block, 0),
      "There are 2 equations and 4 variables.  Module Sub is underspecified and cannot be solved.");
  block->NAlphaVar = 2;
  EXPECT_EQ(
      CheckSummaryText(block, 0),
      "There are 2 equations and one variable.  Module Sub is overspecified and cannot be solved.");
}

TEST(CheckSummary, MinMaxNeedsTenOrFewerFreedoms) {
  MinMaxActive = true;
  FillBlock(*MainBlock, 1, 3);
  EXPECT_EQ(CheckSummaryText(MainBlock, 0), "There is one equation and 3 variables.  ");
  // 12 - 1 = 11 degrees of freedom, just past the limit; the 3 - 1 = 2 above were accepted.
  MainBlock->NAlphaVar = 12;
  EXPECT_EQ(CheckSummaryText(MainBlock, 0),
            "Minimization or maximization is possible only with ten or fewer degrees of freedom.");
}

// Sets an environment variable for the test's duration.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // had_ is kept apart from old_ so that a variable that was set but empty is put back as empty
    // and not removed.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // The pointer is kept, not a copy, so the name must outlive this object; a string literal does.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(CheckSummary, FrenchOnlyWithTheFrenchFile) {
  ScopedEnv all("LC_ALL", "fr_FR.UTF-8");
  test::TempFolder folder;
  ProgramFolder = folder.Text();
  FillBlock(*MainBlock, 3, 4);
  CompileTook(100);
  CheckOnlyMode = true;
  // The locale alone does not switch the language while the folder lacks the French file.
  EXPECT_EQ(CheckSummaryText(MainBlock, 0).substr(0, 9), "There are");

  folder.Write("ZOL.FRA");
  EXPECT_EQ(CheckSummaryText(MainBlock, 0), "Il y a 3 \xE9quations et 4 variables.  ");
  CheckOnlyMode = false;
  EXPECT_EQ(CheckSummaryText(MainBlock, 0),
            "Il y a 3 \xE9quations et 4 variables.  Le probl\xE8me  is underspecified and cannot "
            "be solved.");
  MainBlock->NAlphaVar = 3;
  EXPECT_EQ(CheckSummaryText(MainBlock, 0),
            "Il y a 3 \xE9quations et 3 variables.  No syntax errors were detected.  "
            "Temps de compilation: .1 sec");
}

}  // namespace
}  // namespace zol
