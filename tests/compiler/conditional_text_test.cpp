/*
 * Checks which $IF and $IFNOT conditions hold and how nested blocks turn text on and off.
 * EvaluateIfCondition reads the run state from globals such as MinMaxActive, TableRunNumber and
 * UnitSettings, and can ask for more compiling through RecompileEachRun or NeedSecondPass.
 * Opening, switching and closing a block work on the shared IfStack and IfActive, so their order
 * matters.
 */
#include "compiler/conditional_text.h"

#include <gtest/gtest.h>

#include "compiler/compile_state.h"
#include "compiler/directive_parser.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

// The negation comes from the flag, so callers pass true along with the word IFNOT. A result that
// is never set reads as false.
bool Holds(const std::string& condition, bool negate = false) {
  bool result = false;
  EvaluateIfCondition(condition, negate, result);
  return result;
}

TEST(EvaluateIfCondition, RunStateConditions) {
  EXPECT_FALSE(Holds("IF MINMAX"));
  EXPECT_TRUE(Holds("IFNOT MINMAX", true));
  MinMaxActive = true;
  EXPECT_TRUE(Holds("IF MIN/MAX"));
  TableRunNumber = 2;  // a Min/Max table run: both forms are false
  EXPECT_FALSE(Holds("IF MINMAX"));
  EXPECT_FALSE(Holds("IFNOT MINMAX", true));
  EXPECT_TRUE(Holds("IF MINMAXTABLE"));
  EXPECT_FALSE(Holds("IF MIN/MAXTABLE"));  // one T: caught as MIN/MAX

  MinMaxActive = false;
  EXPECT_FALSE(Holds("IF UNCERTAINTYTABLE"));
  EXPECT_TRUE(Holds("IFNOT UNCERTAINTYTABLE", true));
  // IFNOT is not the plain opposite here: outside a table run it is false as well.
  TableRunNumber = 0;
  EXPECT_FALSE(Holds("IFNOT UNCERTAINTYTABLE", true));

  EXPECT_FALSE(Holds("IF MACRO"));
  MacroWindowRun = true;
  EXPECT_TRUE(Holds("IF MACRO"));
}

TEST(EvaluateIfCondition, TableRunNumbers) {
  TableRunNumber = 3;
  EXPECT_TRUE(Holds("IF TABLERUN# = 3"));
  // The answer is good for run 3 alone, so the next run needs a compile of its own.
  EXPECT_TRUE(RecompileEachRun);
  EXPECT_TRUE(Holds("IF TABLERUN# > 2"));
  EXPECT_FALSE(Holds("IF TABLERUN# < 3"));
  TableRunNumber = 4;
  RecompileEachRun = false;
  EXPECT_FALSE(Holds("IF TABLERUN# = 3"));
  EXPECT_FALSE(RecompileEachRun);  // run 3 has passed for good

  Holds("IF TABLERUN# = X");
  EXPECT_EQ(ErrorState, 681);
  EXPECT_EQ(ErrorArgs[1], "$IF TABLERUN# = X");
}

TEST(EvaluateIfCondition, UnitSystemWords) {
  UnitSettings.Units = SI;
  UnitSettings.PUnits = kP;
  UnitSettings.TUnits = CF;
  EXPECT_TRUE(Holds("IF UNITSYSTEM('KPA')"));
  EXPECT_TRUE(Holds("IF UNITSYSTEM(KPA)"));
  EXPECT_TRUE(Holds("IF UNITSYSTEM('C')"));
  // The temperature setting is still CF, but 'C' also needs the SI system.
  UnitSettings.Units = Eng;
  EXPECT_FALSE(Holds("IF UNITSYSTEM('C')"));
  EXPECT_TRUE(Holds("IFNOT UNITSYSTEM('C')", true));
  Holds("IF UNITSYSTEM('XY')");
  EXPECT_EQ(ErrorState, 681);
}

TEST(EvaluateIfCondition, IntegralTableAsksForASecondPass) {
  // The directive that makes the table may still follow further down, so the question is put off
  // to a second pass.
  EXPECT_FALSE(Holds("IF INTEGRALTABLE"));
  EXPECT_TRUE(NeedSecondPass);
  IntegralTableDirectiveText = "t: 0.1";
  EXPECT_TRUE(Holds("IF INTEGRALTABLE"));
}

TEST(ConditionalText, OrSplitsAtTheFirstOr) {
  MacroRunning = true;
  OpenConditional("IF MINMAX OR MACRO", false);
  EXPECT_TRUE(IfActive);
  OpenConditional("IFNOT MINMAX OR MACRO", true);  // neither may hold
  EXPECT_FALSE(IfActive);
  SwitchConditional();
  EXPECT_TRUE(IfActive);
  SwitchConditional();  // "$ELSE" twice flips back
  EXPECT_FALSE(IfActive);
  // Closing the inner block brings back the state of the outer one, whatever the inner one ended
  // with.
  CloseConditional();
  EXPECT_TRUE(IfActive);
  CloseConditional();
  EXPECT_TRUE(IfStack.empty());
  CloseConditional();
  EXPECT_EQ(ErrorState, 682);
}

}  // namespace
}  // namespace zol
