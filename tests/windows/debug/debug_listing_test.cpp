#include "windows/debug/debug_listing.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/messages.h"
#include "core/model.h"
#include "core/settings.h"

namespace zol {
namespace {

// Every character 8 pixels wide, rows 16 pixels high.
const DebugTextWidth Width = [](const std::string& text, int) {
  return static_cast<std::int32_t>(text.size()) * 8;
};

struct FixtureEquation {
  std::string text;
  std::vector<std::int32_t> vars;  // references, repeats kept
  std::int32_t block = 1;
};

// A main block with the named variables (in use, alphabetical as given) and
// the equations, each on its own line.
class DebugListingTest : public ::testing::Test {
 protected:
  BlockRec* block = nullptr;
  DebugListing listing;
  DebugListingServices services;

  void SetUp() override {
    BlockList.clear();
    block = CreateMainBlock();
  }

  void Build(const std::vector<std::string>& names, const std::vector<FixtureEquation>& eqns,
             std::int32_t blocks) {
    // A second model in one test starts from a fresh block, which frees the first's equations.
    if (block->FirstEqnHndl) {
      BlockList.clear();
      block = CreateMainBlock();
    }
    block->Variable.resize(names.size() + 1);
    block->AlphaVar.assign(names.size() + 1, 0);
    for (size_t i = 0; i < names.size(); ++i) {
      auto var = std::make_unique<VariableRec>();
      var->Name = names[i];
      var->InUse = 1;
      block->Variable.Replace(i + 1, std::move(var));
      block->AlphaVar[i + 1] = static_cast<SmallInt>(i + 1);
    }
    block->NVars = block->NAlphaVar = block->NVarRefNo = static_cast<SmallInt>(names.size());
    block->NEqns = static_cast<SmallInt>(eqns.size());
    block->Blocks = static_cast<SmallInt>(blocks);
    EquationRec* last = nullptr;
    std::int32_t pos = 1;
    for (size_t i = 0; i < eqns.size(); ++i) {
      auto* e = new EquationRec;
      e->PEqn = eqns[i].text;
      for (std::int32_t v : eqns[i].vars) {
        e->PolArray.push_back(-2);
        e->PolArray.push_back(v);
      }
      e->PolArray.push_back(-21);
      e->NPols = static_cast<std::int32_t>(e->PolArray.size());
      e->LineNo = static_cast<std::int32_t>(i + 1);
      e->SelBeg = pos;
      pos += static_cast<std::int32_t>(e->PEqn.size()) + 2;
      e->Block = eqns[i].block;
      if (last)
        last->NextEqn = e;
      else
        block->FirstEqnHndl = e;
      last = e;
    }
    block->LastEqnHndl = last;
  }
  std::vector<std::string> Paint(DebugModeType mode = DebugModeType::DebugMode) {
    listing.Mode = mode;
    listing.Paint(*block, Width, services);
    return listing.RowTexts();
  }
  VariableRec& Var(int n) { return *block->Variable[n]; }
};

TEST_F(DebugListingTest, MissingEquationListsSuspectVariables) {
  // x+y=3 ordered as block 1 nothing, the equation in block 2: block 1 is the
  // first without equations, so its variables are suspect.
  Build({"x", "y"}, {{"x+y=3", {1, 2}, 2}}, 2);
  const auto rows = Paint();
  ASSERT_GE(rows.size(), 7u);
  EXPECT_EQ(
      "Your problem definition is missing one equation that likely involves one or more of the "
      "following variables.",
      rows[0]);
  EXPECT_EQ(GetMessageText(549) + "Residuals may also help ", rows[1]);
  EXPECT_EQ("identify the problem.  The problem seems to occur after block 0.", rows[2]);
  EXPECT_EQ(1, listing.BadBlock);
  EXPECT_EQ(" Variable  Block ", rows[4]);
  EXPECT_EQ(5, listing.VP_BlockStart);
  EXPECT_EQ("x2", rows[5]);
  EXPECT_EQ("y2", rows[6]);
  // The link's place, in pixels, from the pen.
  const std::int32_t left = 8 + static_cast<std::int32_t>(GetMessageText(549).size()) * 8;
  EXPECT_EQ((TRect{left, 16, left + 9 * 8, 32}), listing.ResidualRect);
  // Kinds: the heads red and underlined, the link green.
  bool redHead = false, greenLink = false, blueTail = false;
  for (const DebugTextRun& run : listing.Runs) {
    redHead |= run.Row == 4 && run.Kind == KindRedUnderlined && run.Text == " Block ";
    greenLink |= run.Text == "Residuals" && run.Kind == KindGreen;
    blueTail |= run.Text == " may also help " && run.Kind == KindBlue && run.X == left + 9 * 8;
  }
  EXPECT_TRUE(redHead);
  EXPECT_TRUE(greenLink);
  EXPECT_TRUE(blueTail);
  // x and y appear once, on line 1: the once-only list follows.
  EXPECT_EQ(GetMessageText(545), rows[8]);
  EXPECT_EQ(listing.VP_OnceStart, 10);
  EXPECT_EQ("x", rows[10]);
  EXPECT_EQ(11, listing.VP_OnceStop);
}

TEST_F(DebugListingTest, HeadlinesByDegreesOfFreedom) {
  Build({"a", "b", "c", "d"}, {{"a+b+c+d=3", {1, 2, 3, 4}, 2}}, 2);
  EXPECT_EQ(
      "Your problem definition is missing 3 equations that likely involve one or more of the "
      "following variables.",
      Paint()[0]);

  // A balanced Module that is still short of equations.
  block->Tag = 1;
  block->Name = "M";
  block->NIns = 3;
  const auto rows = Paint();
  EXPECT_EQ(
      "Module M is missing equations that may involve  one or more of the following variables.",
      rows[0]);
  EXPECT_TRUE(block->inUse);
  EXPECT_EQ(" Variable ", rows[4]);  // no block column when d is 0
  block->isSubProgram = true;
  EXPECT_EQ(
      "Subprogram M is missing equations that may involve  one or more of the following "
      "variables.",
      Paint()[0]);
}

TEST_F(DebugListingTest, NothingToListEndsWithApology) {
  // Every block carries an equation; x is used twice in its only equation.
  Build({"x", "y"}, {{"x=x^2", {1, 1}, 1}, {"y=2", {2}, 2}}, 2);
  block->NVarRefNo = 3;
  const auto rows = Paint();
  EXPECT_EQ(GetMessageText(545), rows[0]);
  EXPECT_EQ("y", rows[2]);  // x is used twice: not listed
  EXPECT_EQ(GetMessageText(548), rows.back());
  EXPECT_EQ(-1, Var(1).Extra);
}

TEST_F(DebugListingTest, RedundantEquations) {
  Build({"x", "y"}, {{"x+y=3", {1, 2}, 1}, {"X+Y=3", {1, 2}, 1}, {"x-y=1", {1, 2}, 1}}, 1);
  block->NVarRefNo = 2;
  Var(1).DebugBlock = Var(2).DebugBlock = 1;
  const auto rows = Paint();
  EXPECT_EQ(-1, listing.DegreesOfFreedom);
  EXPECT_EQ(
      "Your problem definition contains 1 too many equations.  The redundant equation(s) may "
      "appear in the list",
      rows[0]);
  EXPECT_EQ(
      "below.  Click on the equation to jump to its location.  The Residuals may help to "
      "identify the problem.",
      rows[1]);
  EXPECT_EQ("X+Y=3", rows[3]);
  ASSERT_EQ(1u, listing.LineStart.size());
  EXPECT_EQ(8, listing.LineStart[0]);
  EXPECT_TRUE(listing.DidDuplicateSearch);

  // Compiled again (the old equations still held elsewhere): the kept list
  // names equations the block no longer has, so the search runs anew.
  auto earlier = std::move(block->FirstEqnHndl);
  Build({"a", "b"}, {{"a+b=3", {1, 2}, 1}, {"a-b=1", {1, 2}, 1}, {"A-B=1", {1, 2}, 1}}, 1);
  block->NVarRefNo = 2;
  Var(1).DebugBlock = Var(2).DebugBlock = 1;
  EXPECT_EQ("A-B=1", Paint()[3]);
  EXPECT_EQ(std::vector<std::int32_t>{15}, listing.LineStart);
}

TEST_F(DebugListingTest, EveryRedundantEquationKeepsItsPlace) {
  std::vector<FixtureEquation> eqns;
  for (int i = 0; i < 250; ++i) eqns.push_back({"x=1", {1}, 1});
  Build({"x"}, eqns, 1);
  Paint();
  // The duplicates, then the first, all of whose variables an earlier block
  // determines.
  ASSERT_EQ(250u, listing.LineStart.size());
  EXPECT_EQ(1 + 249 * 5, listing.LineStart[248]);
  EXPECT_EQ(1, listing.LineStart.back());
  // A click on the 249th listed equation (row 3 holds the first).
  const DebugHit hit = listing.HitTest(10, (3 + 248) * 16 + 1, 500);
  EXPECT_EQ(DebugHit::JumpToLine, hit.What);
  EXPECT_EQ(1 + 249 * 5, hit.Line);
}

TEST_F(DebugListingTest, ConstrainedVariablesAndEquations) {
  Build({"a", "b", "c"}, {{"a=b", {1, 2}, 1}}, 1);
  Var(1).Value = 0;
  Var(1).Lower = 0;  // at its lower limit
  Var(2).Value = 5;
  Var(2).Upper = 5;  // at its upper limit
  Var(3).Value = 2;
  block->FirstEqnHndl->RelRes = 0.5;
  const auto rows = Paint(DebugModeType::ConstrainedMode);
  EXPECT_EQ(GetMessageText(550), rows[1]);
  int heads = 0;
  for (const DebugTextRun& run : listing.Runs)
    if (run.Row == 2 && run.Kind == KindUnderlined) {
      const std::int32_t column = run.X / 8;
      EXPECT_EQ(run.Text, std::vector<std::string>(
                              {"Variable", "Value", "Lower", "Upper", "Routine"})[heads]);
      EXPECT_EQ(column, std::vector<int>({1, 21, 36, 51, 66})[heads++]);
    }
  EXPECT_EQ(5, heads);
  EXPECT_EQ(3, listing.VP_OnceStart);
  EXPECT_EQ(4, listing.VP_OnceStop);  // a and b listed, not c
  EXPECT_EQ(1, Var(1).Extra);
  EXPECT_EQ(0, Var(3).Extra);
  EXPECT_EQ(GetMessageText(554), rows[7]);
  EXPECT_EQ("a=b", rows[8]);
  EXPECT_EQ(8, block->FirstEqnHndl->ExtraER);
  EXPECT_EQ(GetMessageText(462), rows.back());
  EXPECT_EQ("Constrained Variable Information", listing.Caption());

  // A called Subprogram's equation carries its name; one not called is not looked at.
  for (const bool called : {true, false}) {
    BlockRec* sub = NewBlock();
    sub->isSubProgram = sub->inUse = true;
    sub->NCalls = called ? 1 : 0;
    sub->Tag = 1;
    sub->Name = "S";
    auto* e = new EquationRec;
    e->PEqn = "~ p=q ";
    e->RelRes = -0.5;
    sub->FirstEqnHndl = e;
    const auto withSub = Paint(DebugModeType::ConstrainedMode);
    if (called) {
      EXPECT_EQ("S: p=q", withSub[9]);
      EXPECT_EQ(9, e->ExtraER);
    } else {
      EXPECT_EQ(GetMessageText(555), withSub[11]);
    }
    BlockList.erase(BlockList.size() - 1);
  }
}

class UnitFindings : public DebugListingServices {
 public:
  std::int32_t CheckUnits(EquationRec& eqn, std::int32_t, std::string& text) override {
    if (eqn.PEqn.find("bad") != std::string::npos) {
      text = "Units do not match.";
      return 1;
    }
    if (eqn.PEqn.find("table") != std::string::npos) return 354;
    return 0;
  }
};

TEST_F(DebugListingTest, UnitCheckFindings) {
  UnitFindings findings;
  Build({"x"}, {{"x=1", {1}, 1}, {"table=1", {1}, 1}}, 1);
  listing.Mode = DebugModeType::ChkUnitsMode;
  listing.Paint(*block, Width, findings);
  EXPECT_EQ(std::vector<std::string>({"", GetMessageText(461)}), listing.RowTexts());

  Build({"x"}, {{"bad=1", {1}, 1}, {"a@1\\b=bad", {1}, 1}}, 1);
  FormatInfo.ShowLocal = false;
  listing.Paint(*block, Width, findings);
  const auto rows = listing.RowTexts();
  EXPECT_EQ("bad=1", rows[1]);  // no heading: nothing was written before it
  EXPECT_EQ("Units do not match.", rows[2]);
  EXPECT_EQ(1, block->FirstEqnHndl->ExtraER);
  EXPECT_EQ(-1, block->FirstEqnHndl->NextEqn->ExtraER);  // "@" skipped
  EXPECT_EQ(GetMessageText(462), rows.back());
}

// Problems in the IF conditions of user routines.
class ConditionFindings : public DebugListingServices {
 public:
  std::int32_t CheckUnits(EquationRec& eqn, std::int32_t, std::string& text) override {
    if (eqn.PEqn.find('\xC7') == std::string::npos && eqn.PEqn.find("bad") == std::string::npos)
      return 0;
    text = "Units do not match.";
    return 1;
  }
};

TEST_F(DebugListingTest, UnitCheckOfARoutineAndTheMainProgram) {
  // "IF (a<1) AND (b>2) THEN" as a routine stores it: the negated tests.
  Build({"x"}, {{"bad=1", {1}, 1}}, 1);
  auto f = std::make_unique<UserFunctionRec>();
  f->Name = "f";
  f->Used = true;
  f->NIns = 2;
  auto* condition = new EquationRec;
  condition->PEqn = "\xC7(8,\xC7(4,a,1),\xC7(3,b,2))=0";
  f->FirstEqnHndl = condition;
  UserFunctions.Replace(1, std::move(f));
  NUserFunctions = 1;
  FormatInfo.ShowLocal = true;
  ConditionFindings findings;
  listing.Mode = DebugModeType::ChkUnitsMode;
  listing.Paint(*block, Width, findings);
  const auto rows = listing.RowTexts();
  EXPECT_EQ("Function f", rows[1]);
  EXPECT_EQ("(a<1) and (b>2)", rows[2]);
  EXPECT_EQ("Units do not match.", rows[3]);
  EXPECT_EQ(2, condition->ExtraER);
  // Rows were used: the main program gets its heading, with its rule line.
  EXPECT_EQ("Main Program", rows[5]);
  EXPECT_EQ("bad=1", rows[6]);
  EXPECT_EQ(2u, listing.Rules.size());
  // A routine's equation is hit on its own row and on its message's.
  for (std::int32_t row : {2, 3}) {
    const DebugHit hit = listing.HitTest(10, row * 16 + 1, 500);
    EXPECT_EQ(DebugHit::EquationMenu, hit.What) << row;
    EXPECT_EQ(condition, hit.Equation);
    EXPECT_EQ(1, hit.FuncNo);
  }
  const DebugHit mainHit = listing.HitTest(10, 6 * 16 + 1, 500);
  EXPECT_EQ(block->FirstEqnHndl.get(), mainHit.Equation);
  EXPECT_EQ(0, mainHit.FuncNo);
  EXPECT_EQ(DebugHit::Nothing, listing.HitTest(10, 7 * 16 + 1, 500).What);
  UserFunctions.Replace(1, nullptr);
  NUserFunctions = 0;
}

TEST(FixRelationalMarkers, ReadsTheNegatedTest) {
  struct Case {
    std::string stored, shown;
  };
  // "Ç", a character, the operator digit, a character; the separator at
  // depth 1 becomes the operator.
  const std::vector<Case> cases = {
      {"\xC7(4,a,1)=0", "(a<1)"},
      {"\xC7(8,\xC7(4,a,1),\xC7(3,b,2))=0", "(a<1) and (b>2)"},
      {"\xC7(7,\xC7(1,a,1),\xC7(9,b,2))=0", "(a>=1) or (b 2)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, FixRelationalMarkers(c.stored)) << c.stored;
}

TEST_F(DebugListingTest, TraceBack) {
  Build({"x"}, {{"x=f(2)", {1}, 1}}, 1);
  block->Name = "Main";
  CallStack = {{block, 0, 1, block->FirstEqnHndl.get(), false, false},
               {block, 0, 1, nullptr, true, true}};
  const auto rows = Paint(DebugModeType::TraceBackMode);
  EXPECT_EQ("RoutineCall No.Equation", rows[1]);
  std::vector<std::int32_t> headColumns;
  for (const DebugTextRun& run : listing.Runs)
    if (run.Row == 1 && run.Kind == KindUnderlined) headColumns.push_back(run.X / 8);
  EXPECT_EQ((std::vector<std::int32_t>{1, 19, 30}), headColumns);
  EXPECT_EQ("Mainx=f(2)", rows[2]);
  EXPECT_EQ("MainPrivate Equation", rows[3]);
  for (const DebugTextRun& run : listing.Runs) {
    if (run.Row == 3) {
      EXPECT_EQ(KindGrey, run.Kind);
    }
  }
  EXPECT_EQ(GetMessageText(582), rows.back());
  EXPECT_EQ("Traceback Information", listing.Caption());
  CallStack.clear();
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

TEST_F(DebugListingTest, Clicks) {
  // Two lines too many (rows 3 and 4 list the redundant equations).
  Build({"x", "y"}, {{"x+y=3", {1, 2}, 1}, {"X+Y=3", {1, 2}, 1}, {"x-y=1", {1, 2}, 1}}, 1);
  block->NVarRefNo = 2;
  Var(1).DebugBlock = Var(2).DebugBlock = 1;
  Paint();
  const TRect link = listing.ResidualRect;
  struct Case {
    std::int32_t x, y;
    std::int64_t ms;
    DebugHit::Action what;
    std::int32_t line;
  };
  const std::vector<Case> cases = {
      {10, 3 * 16 + 2, 500, DebugHit::JumpToLine, 8},
      {10, 3 * 16 + 2, 99, DebugHit::Nothing, 0},        // the activating click
      {256 * 8, 3 * 16 + 2, 500, DebugHit::Nothing, 0},  // right of 255 characters
      {link.Left + 1, link.Top + 1, 500, DebugHit::ShowResiduals, 0},
      {10, 2 * 16, 500, DebugHit::Nothing, 0},
      {10, -5, 500, DebugHit::Nothing, 0},
  };
  for (const Case& c : cases) {
    const DebugHit hit = listing.HitTest(c.x, c.y, c.ms);
    EXPECT_EQ(c.what, hit.What) << c.x << "," << c.y;
    EXPECT_EQ(c.line, hit.Line) << c.x << "," << c.y;
  }

  // A suspect variable jumps to the line of its equation.
  Build({"x", "y"}, {{"x+y=3", {1, 2}, 2}}, 2);
  listing.OverDefinedEqnList.clear();
  Paint();
  DebugHit hit = listing.HitTest(10, 5 * 16 + 1, 500);
  EXPECT_EQ(DebugHit::JumpToVariable, hit.What);
  EXPECT_EQ("x", hit.Name);
  EXPECT_EQ(1, hit.Line);

  // A traceback entry selects the line of its equation; an external one does nothing.
  CallStack = {{block, 0, 1, block->FirstEqnHndl.get(), false, false},
               {block, 0, 1, block->FirstEqnHndl.get(), true, false}};
  Paint(DebugModeType::TraceBackMode);
  hit = listing.HitTest(10, 2 * 16 + 1, 500);
  EXPECT_EQ(DebugHit::JumpToLine, hit.What);
  EXPECT_EQ(1, hit.Line);  // the line holding the equation's start
  EXPECT_EQ(DebugHit::Nothing, listing.HitTest(10, 3 * 16 + 1, 500).What);
  CallStack.clear();
}

}  // namespace
}  // namespace zol
