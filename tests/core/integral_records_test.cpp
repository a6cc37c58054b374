/*
 * Builds equations with integral terms by hand and checks how CountIntegrals groups the terms by
 * variable and which mixtures CheckIntegralVariableRanges accepts. The equations hang in a list on
 * MainBlock, and the records stand in its IntegralInfo from index 1. FindIntegralVariable looks in
 * those records, so the count has to come first. ClearCompiledModel ends each round, because
 * equations left in the list would be counted again.
 */
#include "core/integral_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/error_state.h"
#include "core/integral_term.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_disposal.h"

namespace zol {
namespace {

// Describes one term to build. The table form is off by default, so {7} is enough for a plain term
// of variable 7.
struct TermWanted {
  std::int32_t varNo;
  bool tableForm = false;
};

// Appends an equation of solver block `block` with one integral term per entry of terms.
EquationRec& AddEquation(std::int32_t block, const std::vector<TermWanted>& terms) {
  auto* eqn = new EquationRec;
  eqn->Block = block;
  // Points at the link to be filled next, so the first term and later ones are appended in the
  // same way and keep their order.
  IntegralTerm** tail = &eqn->FirstIntegral;
  for (const TermWanted& wanted : terms) {
    *tail = InitIntegralTerm();
    (*tail)->VarNo = wanted.varNo;
    (*tail)->TableForm = wanted.tableForm;
    tail = &(*tail)->Next;
  }
  // An empty list takes the equation as its head, otherwise it is linked behind the last one.
  // LastEqnHndl moves in both cases, or the next call would lose an equation.
  if (MainBlock->LastEqnHndl) {
    MainBlock->LastEqnHndl->NextEqn = eqn;
  } else {
    MainBlock->FirstEqnHndl = eqn;
  }
  MainBlock->LastEqnHndl = eqn;
  return *eqn;
}

TEST(IntegralRecords, FifteenVariablesAreCountedWithAllTheirTerms) {
  EquationRec& first = AddEquation(1, {{7}, {7}, {3, true}});
  // Variables 8 to 21 add 14 to variable 7, which makes 15. With the two terms of 7 there are 2 +
  // 14 = 16 terms.
  for (int v = 8; v <= 21; ++v) AddEquation(1, {{v}});
  std::int32_t variables = 0;
  EXPECT_EQ(16, CountIntegrals(variables));  // the table form is not counted
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(15, variables);
  EXPECT_EQ(7, MainBlock->IntegralInfo[1].IntVarNo);
  EXPECT_EQ(2, MainBlock->IntegralInfo[1].NTerms);
  EXPECT_EQ(21, MainBlock->IntegralInfo[15].IntVarNo);
  EXPECT_EQ(1, first.FirstIntegral->Index);
  EXPECT_EQ(2, first.FirstIntegral->Next->Index);

  // A recount starts afresh.
  EXPECT_EQ(16, CountIntegrals(variables));
  // Would be 4 if the second count added to the first.
  EXPECT_EQ(2, MainBlock->IntegralInfo[1].NTerms);

  std::int32_t record = -1;
  EXPECT_TRUE(FindIntegralVariable(21, record));
  EXPECT_EQ(15, record);
  // Variable 3 occurs only in table form and so has no record. The failed search sets the number
  // to 0 instead of leaving the 15 found before.
  EXPECT_FALSE(FindIntegralVariable(3, record));
  EXPECT_EQ(0, record);

  // One variable more than the limit. The count then reports no variables at all, not the 15 that
  // would fit.
  AddEquation(1, {{22}});
  CountIntegrals(variables);
  EXPECT_EQ(316, ErrorState);
  EXPECT_EQ("Current implementation restricts the number of integration variables to 15",
            GetMessageText(ErrorState));
  EXPECT_EQ(0, variables);
  EXPECT_EQ(0, MainBlock->NEqnIntegralVars);
  ClearCompiledModel(0);  // frees the terms (the sanitizer build checks)
}

TEST(IntegralRecords, AVariableWithSeveralTermsSharesNoBlockWithAnother) {
  constexpr std::int32_t t = 1, s = 2;
  // Two variables may share a solver block as long as each has a single term. In the second case
  // the two terms of t stand in different equations of the block and still count together.
  struct Case {
    std::vector<TermWanted> first;   // in solver block 1
    std::vector<TermWanted> second;  // in solver block `secondBlock`
    std::int32_t secondBlock;
    bool accepted;
  };
  const Case cases[] = {
      {{{t}, {t}}, {{s}}, 1, false},
      {{{t}}, {{t}, {s}}, 1, false},
      {{{t}}, {{s}}, 1, true},  // one term each
      {{{t}, {t}}, {{s}}, 2, true},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    AddEquation(1, c.first);
    AddEquation(c.secondBlock, c.second);
    // The solver's block ranges start empty.
    for (int k = 1; k <= 2; ++k) {
      // A first block above the last makes the range empty: 32766 lies above the blocks 1 and 2
      // used here, and 0 below them.
      MainBlock->IntegralInfo[k].FirstIntBlock = 32766;
      MainBlock->IntegralInfo[k].LastIntBlock = 0;
    }
    EXPECT_EQ(c.accepted, CheckIntegralVariableRanges());
    EXPECT_EQ(c.accepted ? 0 : 369, ErrorState);
    ClearCompiledModel(0);
  }
  EXPECT_EQ(
      "Current implementation requires that no more than one occurence of an integration variable "
      "be used with multi-variable integration.  It may be possible to include the integral in a "
      "Subprogram.",
      GetMessageText(369));
}

}  // namespace
}  // namespace zol
