/*
 * Checks how equation records are opened, filled, chained and taken over by the next compile.
 * NewEquationRec sets CurrentEquation, and the code and constant routines append to that record.
 * When the chain in ReusableEquations holds the same text, the old record returns with its code
 * and need not be compiled again. The reuse tests therefore compile, call StartNextCompile and
 * compile again, in that order, all on global state.
 */
#include <gtest/gtest.h>

#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/constant_reading.h"
#include "compiler/equation_records.h"
#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/model_status.h"
#include "core/string_pool.h"

namespace zol {
namespace {

// Stands in for the statement compiler: an equation "name = 2" with its code.
EquationRec* CompileAssignment(const std::string& text, const std::string& name) {
  MainBlock->NEqns += 1;
  NewEquationRec(text, 1);
  EquationRec* eqn = CurrentEquation;
  // A record taken over already has its code, and emitting again would double it. A fresh one gets
  // four entries: -2, the variable, the constant's own code and 7.
  if (eqn->NPols == 0) {
    // The next compile looks for this text, so without it the record could not be found again.
    eqn->PEqn = text;
    EmitCode(-2);
    EmitCode(FindOrAddVariable(name, 0, 0));
    StoreConstant("", 2);
    EmitCode(7);
  }
  return eqn;
}

// What the set-up pass does between two compiles.
void StartNextCompile() {
  // Leftovers go first, because the next line overwrites the only pointer to them. The block's
  // chain is then emptied, so that each record hangs on one chain only.
  DropLeftoverReusableEquations();
  ReusableEquations = MainBlock->FirstEqnHndl;
  MainBlock->FirstEqnHndl = MainBlock->LastEqnHndl = nullptr;
  MainBlock->NEqns = 0;
  // Use is counted afresh in each compile, so a record taken over has to register its variables
  // again. Variables are numbered from 1.
  for (int v = 1; v <= MainBlock->NVars; ++v) MainBlock->Variable[v]->InUse = 0;
  MainBlock->NVarRefNo = MainBlock->NAlphaVar = 0;
}

TEST(EquationRecords, IdenticalTextTakesTheOldEquationOver) {
  EquationRec* first = CompileAssignment("x = 2", "x");
  const std::vector<std::int32_t> code = first->PolArray;
  StartNextCompile();
  StatementSelBeg = 10;
  StatementSelEnd = 14;
  EXPECT_TRUE(NewEquationRec("x = 2", 3));
  EquationRec* second = CurrentEquation;
  EXPECT_EQ(code, second->PolArray);  // the code array came along, unchanged
  EXPECT_EQ(4, second->NPols);
  EXPECT_EQ(1, second->NCons);
  // The single old record has moved to the block's chain, so nothing is left to reuse.
  EXPECT_EQ(nullptr, ReusableEquations);
  EXPECT_EQ(second, MainBlock->FirstEqnHndl);
  EXPECT_EQ(3, second->LineNo);
  EXPECT_EQ(10, second->SelBeg);
  EXPECT_EQ(1, MainBlock->Variable[1]->InUse);  // its variable is referenced again
  EXPECT_TRUE(MainEquationsSeen);
}

TEST(EquationRecords, MarkedOrDifferentTextCompilesAfresh) {
  CompileAssignment("x = 2", "x");
  // The "~" makes the text differ from what is typed, which rules out reuse. Marking twice adds
  // only one.
  MarkEquationText(MainBlock->FirstEqnHndl);
  EXPECT_EQ("~x = 2", MainBlock->FirstEqnHndl->PEqn);
  MarkEquationText(MainBlock->FirstEqnHndl);
  EXPECT_EQ("~x = 2", MainBlock->FirstEqnHndl->PEqn);
  StartNextCompile();
  EXPECT_FALSE(NewEquationRec("x = 2", 1));
  EXPECT_EQ(0, CurrentEquation->NPols);
  EXPECT_EQ(200, CurrentEquation->PolArraySize);
  EXPECT_EQ(50, CurrentEquation->ConArraySize);
  EXPECT_EQ(20, CurrentEquation->StrArraySize);
  EXPECT_EQ(UnsetValue, CurrentEquation->Res);
  EXPECT_FALSE(NewEquationRec("x = 3", 2));

  // With this set, even identical text is compiled again.
  RecompileAll = true;
  CompileAssignment("y = 2", "y");
  StartNextCompile();
  EXPECT_FALSE(NewEquationRec("y = 2", 1));
}

TEST(EquationRecords, ChainsInOrderAndTakesTheUnitCheckSetting) {
  // Listed by its text, so b loses the unit check while a keeps it.
  UncheckedEquations.push_back("b = 1");
  NewEquationRec("a = 1", 1);
  EquationRec* a = CurrentEquation;
  EXPECT_TRUE(a->DoCheckUnits);
  IncludedTextMode = true;
  NewEquationRec("b = 1", 2);
  EXPECT_FALSE(CurrentEquation->DoCheckUnits);
  EXPECT_TRUE(CurrentEquation->EHide);
  EXPECT_EQ(CurrentEquation, a->NextEqn);
  EXPECT_EQ(CurrentEquation, MainBlock->LastEqnHndl);

  // A detached equation is current but stays out of the block's chain, so b remains last.
  CompilingDetached = true;
  NewEquationRec("c = 1", 3);
  EXPECT_EQ(CurrentEquation, DetachedEquation);
  EXPECT_EQ(nullptr, MainBlock->LastEqnHndl->NextEqn);
}

TEST(EquationRecords, ConstantArraysGrowInTheirSteps) {
  NewEquationRec("c", 1);
  for (int i = 0; i < 6; ++i) StoreConstant(i == 5 ? "kJ/kg" : "", i);
  // The sizes are not counts of entries: the 50 of a fresh record has already grown to 100 by the
  // sixth constant.
  EXPECT_EQ(100, CurrentEquation->ConArraySize);
  EXPECT_EQ(40, CurrentEquation->ConUnitsArraySize);
  EXPECT_EQ(6, CurrentEquation->NCons);
  EXPECT_EQ(5, CurrentEquation->ConArray[5]);
  EXPECT_EQ(0, CurrentEquation->ConUnitsArray[4]);
  EXPECT_EQ("kJ/kg", GetPoolString(CurrentEquation->ConUnitsArray[5]));
  for (int i = 0; i < 6; ++i) StoreStringConstant(2);
  EXPECT_EQ(40, CurrentEquation->StrArraySize);
  // Each of the six constants and six strings adds one code; -5 stands for a string.
  EXPECT_EQ(12, CurrentEquation->NPols);
  EXPECT_EQ(-5, CurrentEquation->PolArray[11]);
}

TEST(Constants, NumbersWithUnitsClockTimesAndAngles) {
  struct Case {
    const char* text;
    bool complex;
    int error;
    // A clock time is in hours: 1:30 is 1 + 30/60 = 1.5.
    Extended value;
    const char* units;
    std::vector<std::int32_t> code;
    // The reader stops on the last character it used, not behind it. In "1:x)" no digit follows
    // the colon, so it stays at 0 with the value 1.
    size_t lastChar;
  } cases[] = {
      {"2.5E-3[m])", false, 0, 0.0025L, "m", {-1}, 8},
      {"2.5e+3*x", false, 0, 2500, "", {-1}, 5},
      {"1:30)", false, 0, 1.5L, "", {-1}, 3},
      {"3RAD)", false, 0, 3, "", {-1, -14}, 3},
      {"3DEG)", true, 0, 3, "", {-1, -13}, 3},
      {"3DEG)", false, 376, 0, "", {}, 3},
      {"1:3x)", false, 2, 0, "", {}, 3},
      {"1:x)", false, 0, 1, "", {-1}, 0},
      {"1.2.3)", false, 2, 0, "", {}, 4},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    NewEquationRec(c.text, 1);
    CurrentBlock->doComplex = c.complex;
    size_t pos = 0;
    ReadNumberConstant(c.text, pos);
    EXPECT_EQ(c.error, ErrorState) << c.text;
    EXPECT_EQ(c.lastChar, pos) << c.text;
    const std::vector<std::int32_t> code(
        CurrentEquation->PolArray.begin(),
        CurrentEquation->PolArray.begin() + CurrentEquation->NPols);
    EXPECT_EQ(c.code, code) << c.text;
    if (c.error == 0) {
      EXPECT_EQ(c.value, CurrentEquation->ConArray[0]) << c.text;
      EXPECT_EQ(c.units, GetPoolString(CurrentEquation->ConUnitsArray[0]) == "??"
                             ? std::string()
                             : GetPoolString(CurrentEquation->ConUnitsArray[0]))
          << c.text;
    }
  }
  ErrorState = 0;
  size_t pos = 0;
  // The last case left doComplex false, which this call needs to raise 376 again with its message
  // arguments.
  ReadNumberConstant("3DEG", pos);
  EXPECT_EQ("Illegal character D was encountered while evaluating 3DEG.", GetMessageText(376));
}

// Either end of the text counts as a separator, so a lone 'abc' passes. A comma between the quotes
// is part of the text.
TEST(Constants, QuotedTextsMustStandBetweenSeparators) {
  struct Case {
    const char* text;
    size_t quote;
    int error;
  } cases[] = {
      {"(x$)=('abc')", 6, 0}, {"f(1,'a,b')", 4, 0}, {"('abc'x)", 1, 245},
      {"(x'abc')", 2, 245},   {"('abc", 1, 245},    {"'abc'", 0, 0},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    NewEquationRec(c.text, 1);
    size_t pos = c.quote;
    ReadStringConstant(c.text, pos);
    EXPECT_EQ(c.error, ErrorState) << c.text;
    if (c.error == 0) {
      EXPECT_EQ('\'', std::string(c.text)[pos]) << c.text;
      EXPECT_EQ(-5, CurrentEquation->PolArray[0]) << c.text;
    }
  }
  // Left by the last failing case; the successful one after it does not clear it.
  EXPECT_EQ(190, ErrorHelpContext);
}

}  // namespace
}  // namespace zol
