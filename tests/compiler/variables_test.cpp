/*
 * Covers the creation and naming of variables, both in blocks and inside routines. A new block
 * variable gets its settings from several sources: the defaults of its first letter, a sibling or
 * template element of the same array, or the main program's variable of the same name. Further
 * tests cover the name check, the numbering of references, and the records of a routine's locals.
 * CurrentBlock and CurrentRoutine decide where a name is added, and errors are reported through
 * ErrorState, which a test clears before it provokes the next one.
 */
#include <gtest/gtest.h>

#include "compiler/compile_state.h"
#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/settings.h"
#include "core/variable_comments.h"
#include "core/variable_lookup.h"

namespace zol {
namespace {

// Numbers count from 1 and belong to CurrentBlock, so the same number means another variable once
// the block changes.
VariableRec& Var(int n) { return *CurrentBlock->Variable[n]; }

// The newest variable has number NVars, but only if creation succeeded; after an error this would
// return an older record, hence the check.
VariableRec& Created(const std::string& name) {
  CreateVariable(name);
  EXPECT_EQ(0, ErrorState) << name;
  return Var(CurrentBlock->NVars);
}

TEST(CreateVariable, StopsAtTheVariableLimit) {
  for (int i = 1; i <= MaxVariables; ++i) CreateVariable("V" + std::to_string(i));
  ASSERT_EQ(0, ErrorState);
  EXPECT_EQ(MaxVariables, FindVariable("v12000"));
  // The refused name must leave no trace: NVars stays at the limit and the lookup still gives 0.
  CreateVariable("ONE_TOO_MANY");
  EXPECT_EQ(70, ErrorState);
  EXPECT_EQ(MaxVariables, MainBlock->NVars);
  EXPECT_EQ(0, FindVariable("ONE_TOO_MANY"));
  EXPECT_EQ(
      "ZOL provides memory space for up to 12000 variables.  This problem has exceeded this "
      "limit.  Memory for variables that are no longer in use can be recovered with the Save "
      "As... command.  Select Purge Unused Variables.  Click Help for more information.",
      GetMessageText(70));
}

TEST(CreateVariable, TakesTheDefaultsOfTheFirstLetter) {
  DefaultVarInfo[0].Guess = 7;  // A
  DefaultVarInfo[0].Lower = -3;
  DefaultVarInfo[0].Units = "kPa";
  DefaultVarInfo[1].DisplayF = {NoShow, 2};  // B
  // The leading "@" is skipped when the letter is chosen, so "@abc" uses entry 0, the one for A.
  VariableRec& at = Created("@abc");
  EXPECT_EQ(7, at.Guess);
  EXPECT_EQ(-3, at.Lower);
  EXPECT_EQ("kPa", at.Units);
  EXPECT_EQ("@ABC", at.UCName);
  EXPECT_EQ(UnsetValue, at.Value);
  EXPECT_EQ(NoArrayNo, at.ArrayNo);
  EXPECT_EQ(UnsetValue, at.HoldValue);

  VariableRec& hidden = Created("b");
  // A NoShow default does not stay in the format. It becomes Show = 0 with the style Auto.
  EXPECT_EQ(0, hidden.Show);
  EXPECT_EQ(Auto, hidden.DisplayF.Style);

  for (const char* name : {"S$", "S$[2]"}) {
    VariableRec& text = Created(name);
    EXPECT_TRUE(text.isStringVar) << name;
    EXPECT_EQ((DecForm{StrVar, 0}), text.DisplayF) << name;
    // String variables start with pool entry 1 as value and guess instead of UnsetValue. The
    // subscript in "S$[2]" must not hide the "$".
    EXPECT_EQ(1, text.Value) << name;
    EXPECT_EQ(1, text.Guess) << name;
  }
  // One comment entry per variable, plus entry 0, because variable numbers start at 1.
  EXPECT_EQ(static_cast<size_t>(MainBlock->NVars + 1), VariableComments.size());
}

TEST(CreateVariable, ArrayElementsFollowTheirSiblingAndTemplate) {
  Created("X[1]").Units = "m";
  VariableRec& pattern = Created("X[I]");
  Created("G[I]");
  const std::int32_t g5 = FindVariable("G[5]");
  // The template G[I] must not answer for an element that has not been created.
  EXPECT_EQ(0, g5);
  Created("G[5]");
  Created("LOW");
  pattern.GuessVarNo = static_cast<SmallInt>(FindVariable("G[I]"));
  pattern.LowerVarNo = static_cast<SmallInt>(FindVariable("LOW"));

  VariableRec& x5 = Created("X[5]");
  EXPECT_EQ("m", x5.Units);
  EXPECT_EQ(FindVariable("G[5]"), x5.GuessVarNo);
  EXPECT_EQ(FindVariable("LOW"), x5.LowerVarNo);  // a plain link is copied
  VariableRec& x6 = Created("X[6]");
  // The link would lead to G[6]. Since a link of 0 means none, X[6] simply gets no guess variable.
  EXPECT_EQ(0, x6.GuessVarNo);  // G[6] does not exist
}

TEST(CreateVariable, ModuleVariableStartsFromTheMainProgram) {
  VariableRec& main = Created("T");
  main.Guess = 300;
  main.Lower = 200;
  main.Upper = 400;
  main.Units = "K";
  BlockRec* module = FindOrCreateBlock("PUMP");
  module->Name = module->UCName = "PUMP";
  CurrentBlock = module;
  VariableRec& local = Created("t");
  EXPECT_EQ(300, local.Guess);
  EXPECT_EQ(200, local.Lower);
  EXPECT_EQ(400, local.Upper);
  EXPECT_EQ("K", local.Units);
  // Taking settings from the main program must not leave the main block current, or the next
  // variable would be added to the wrong block.
  EXPECT_EQ(module, CurrentBlock);
  // Numbering starts again in each block, so the module's first variable is 1 although T is also 1
  // in the main block.
  EXPECT_EQ(1, FindVariable("T"));

  FindOrAddVariable("pump", 0, 0);
  EXPECT_EQ(253, ErrorState);
  EXPECT_EQ("Module PUMP can not have a variable named PUMP.", GetMessageText(253));
}

TEST(CreateVariable, DetachedLoopNamesBecomeTheLoopElement) {
  CompilingDetached = true;
  EXPECT_EQ("Y[i]", Created("Y[k]").Name);
  // Y[i] is taken by the first call, so renaming again would give two variables one name; the
  // second keeps its own spelling. Numeric subscripts and string arrays are not renamed.
  EXPECT_EQ("Y[k]", Created("Y[k]").Name);  // Y[i] exists now
  EXPECT_EQ("Y[2]", Created("Y[2]").Name);
  EXPECT_EQ("Y$[k]", Created("Y$[k]").Name);
}

// The check runs from left to right and the first problem wins. Thirty characters pass and the
// 31st gives error 18, even with a "+" behind it; a "+" in second place is met earlier and gives
// 16. Operators are accepted inside brackets, but the subscript counts towards the length.
TEST(CheckVariableName, AcceptsAndRejects) {
  struct Case {
    const char* name;
    int error;
    const char* arg;
  } cases[] = {
      {"", 0, ""},
      {"x_1!", 0, ""},
      {"@abc", 0, ""},
      {"X[2*3]", 0, ""},
      {"1x", 16, "1"},
      {"a+b", 16, "+"},
      {"a{b", 16, "{"},
      {"A23456789012345678901234567890", 0, ""},
      {"A234567890123456789012345678901", 18, ""},
      {"A234567890123456789012345678901+", 18, ""},
      {"A234567890123456789012345678[1+1]", 18, ""},
      {"A+34567890123456789012345678901", 16, "+"},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    // A dummy text, so that error 18 has to blank the argument itself to match the empty string in
    // the table.
    ErrorArgs[1] = "?";
    CheckVariableName(c.name);
    EXPECT_EQ(c.error, ErrorState) << c.name;
    if (c.error) {
      EXPECT_EQ(c.arg, ErrorArgs[1]) << c.name;
    }
  }
}

TEST(References, NumberedInTheOrderOfFirstUse) {
  EXPECT_EQ(1, FindOrAddVariable("b", 0, 0));
  EXPECT_EQ(2, FindOrAddVariable("a", 0, 0));
  EXPECT_EQ(1, FindOrAddVariable("B", 0, 0));
  EXPECT_EQ(2, MainBlock->NVarRefNo);
  EXPECT_EQ(2, MainBlock->VarRefNo[2]);
  EXPECT_EQ(2, Var(2).InUse);
  EXPECT_EQ("b", Var(1).Name);  // the first reference's spelling stays

  Var(1).InUse = 0;
  MarkVariableReferenced(1, "bb_new");
  // With InUse at 0 the variable looks unreferenced, so it is appended as third reference and
  // takes the new spelling. While it was referenced, "B" above did not change "b".
  EXPECT_EQ(3, Var(1).InUse);
  EXPECT_EQ("bb_new", Var(1).Name);
  MarkVariableReferenced(99, "x");  // ignored

  CompilingDetached = true;
  Var(2).InUse = 0;
  MarkVariableReferenced(2, "AA");
  // While CompilingDetached is set, a reference updates the spelling but does not enter the
  // reference list.
  EXPECT_EQ(0, Var(2).InUse);
  EXPECT_EQ("AA", Var(2).Name);
}

// A routine with its own result record, as the header compiler leaves it.
UserFunctionRec& NewRoutine(const std::string& name, int outputs) {
  auto* routine = new UserFunctionRec;
  routine->Name = name;
  routine->UCName = UpperCase(name);
  routine->NOuts = outputs;
  routine->FirstParHndl = new ParRec;
  NewParRec(*routine->FirstParHndl, 1, 0, name);
  UserFunctions.Replace(1, std::unique_ptr<UserFunctionRec>(routine));
  // Locals are added to the routine that CurrentRoutine names, so it must match the entry filled
  // above.
  CurrentRoutine = 1;
  return *routine;
}

TEST(LocalVariables, ProcedureCannotNameAVariableAfterItself) {
  // An output count of 1 makes this a procedure; the next test passes 0 to get a function, whose
  // own name is allowed as a variable.
  NewRoutine("P", 1);
  EXPECT_EQ(0, FindOrAddLocalVariable("p", 0));
  EXPECT_EQ(253, ErrorState);
  EXPECT_EQ("\r\nProcedure P can not have a variable named P.", GetMessageText(253));
}

TEST(LocalVariables, FunctionAssignsItsNameAndAppendsLocals) {
  UserFunctionRec& routine = NewRoutine("F", 0);
  // The function's name resolves to the result record at the head of the list, number 0, so
  // ordinary locals start at 1.
  EXPECT_EQ(0, FindOrAddLocalVariable("f", 0));
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(1, FindOrAddLocalVariable("x", 0));
  EXPECT_EQ(2, FindOrAddLocalVariable("name$", 0));
  EXPECT_EQ(1, FindOrAddLocalVariable("X", 0));
  // The list runs result, x, name$, so the string local is two links behind the head.
  const ParRec* text = routine.FirstParHndl->next->next;
  EXPECT_TRUE(text->IsStringVar);
  EXPECT_EQ(StrVar, text->DisplayF.Style);
  EXPECT_EQ(LocalUnsetValue, text->Value);
  EXPECT_EQ(1, text->inFuncNo);
}

TEST(LocalVariables, NewRecordTakesOverASavedSetting) {
  NewRoutine("F", 0);
  auto* saved = new ParRec;
  saved->Name = "len";
  // The two name fields play different parts here: Name holds the variable and UCName the routine
  // it belongs to. Both are needed for a match, and "len" matches "LEN" regardless of case.
  saved->UCName = "F";  // the routine's name, as stored
  saved->Units = "m";
  saved->DisplayF = {FixedDecimal, 2};
  SavedLocalSettings.push_back(std::unique_ptr<ParRec>(saved));
  ParRec par;
  NewParRec(par, 1, 3, "LEN");
  EXPECT_EQ("m", par.Units);
  EXPECT_EQ((DecForm{FixedDecimal, 2}), par.DisplayF);
  EXPECT_TRUE(par.SetUnits);
  // A saved setting is used once: taking it over removes it from the list.
  EXPECT_TRUE(SavedLocalSettings.empty());

  ParRec element;
  NewParRec(element, 1, 4, "S$[3]");
  EXPECT_TRUE(element.IsStringVar);
  EXPECT_FALSE(element.SetUnits);
}

TEST(StringVariables, TextAndIdOfAStringVariable) {
  VariableRec& s = Created("S$");
  s.Value = InternString("R134a");
  std::int32_t id = -1;
  std::string text;
  GetStringVariableText("s$", id, text);
  EXPECT_EQ(InternString("R134a"), id);
  EXPECT_EQ("R134a", text);
  GetStringVariableText("T", id, text);
  // T is no variable, so the id becomes 0, replacing the former one, and the name itself is
  // returned as text.
  EXPECT_EQ(0, id);
  EXPECT_EQ("T", text);

  struct Case {
    const char* name;
    bool isString;
  } cases[] = {{"A$", true}, {"A$[2]", true}, {"A$,", true}, {"A$B", false}, {"AB", false}};
  // The "$" must end the name or be followed by "[" or ","; in "A$B" it does not make a string.
  for (const Case& c : cases) EXPECT_EQ(c.isString, IsStringName(c.name)) << c.name;
}

}  // namespace
}  // namespace zol
