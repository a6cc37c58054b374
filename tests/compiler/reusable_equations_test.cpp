/*
 * Checks what happens to equations offered for reuse when they are pruned, freed or dropped.
 * OfferChain makes the main block's chain and ReusableEquations point at the same records, so the
 * tests look at both heads after a call. A leading '~' in PEqn marks an equation that pruning must
 * remove.
 */
#include "compiler/reusable_equations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_reset.h"
#include "core/model.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

// Makes the main block's chain from the texts and offers it for reuse.
void OfferChain(const std::vector<std::string>& texts) {
  // link addresses the pointer to fill next, first the block's head and then the NextEqn of the
  // record just made, so the head needs no case of its own.
  EquationRec** link = &MainBlock->FirstEqnHndl.Head();
  for (const std::string& text : texts) {
    *link = new EquationRec;
    (*link)->PEqn = text;
    link = &(*link)->NextEqn;
  }
  CurrentBlock = MainBlock;
  ReusableEquations = MainBlock->FirstEqnHndl;
}

std::vector<std::string> Texts(const EquationRec* eqn) {
  std::vector<std::string> texts;
  for (; eqn; eqn = eqn->NextEqn) texts.push_back(eqn->PEqn);
  return texts;
}

TEST(PruneReusableEquations, DropsMarkedEquationsAndKeepsTheOrder) {
  struct Case {
    std::vector<std::string> chain;
    std::vector<std::string> kept;
  };
  // The marked equation stands first, in the middle, last, and in a run that empties the chain; an
  // empty text counts as unmarked.
  const Case cases[] = {
      {{"~a=1", "b=2", "c=3"}, {"b=2", "c=3"}},
      {{"a=1", "~b=2", "c=3", "~d=4"}, {"a=1", "c=3"}},
      {{"", "~b=2", "c=3"}, {"", "c=3"}},
      {{"~a=1", "~b=2"}, {}},
  };
  for (const Case& c : cases) {
    ResetAllGlobalState();
    OfferChain(c.chain);
    PruneReusableEquations();
    EXPECT_EQ(Texts(ReusableEquations), c.kept);
    EXPECT_EQ(MainBlock->FirstEqnHndl, ReusableEquations);
  }
}

TEST(PruneReusableEquations, ExaminesAtMostTheVariableLimit) {
  // The marked equation is number MaxVariables + 1, one past the limit, so it survives.
  std::vector<std::string> chain(MaxVariables, "a=1");
  chain.push_back("~b=2");
  OfferChain(chain);
  PruneReusableEquations();
  EXPECT_EQ(Texts(ReusableEquations).back(), "~b=2");
}

TEST(FreeReusableEquations, FreesWhatNoStatementTookOver) {
  OfferChain({"a=1", "b=2"});
  FreeReusableEquations();  // nothing compiled: the block has no equations left
  EXPECT_EQ(ReusableEquations, nullptr);
  EXPECT_EQ(MainBlock->FirstEqnHndl, nullptr);

  OfferChain({"a=1"});
  EquationRec* fresh = new EquationRec;
  fresh->PEqn = "c=3";
  // From here the record "a=1" is reachable through ReusableEquations alone, so freeing it must
  // leave fresh in place.
  MainBlock->FirstEqnHndl = fresh;  // a statement compiled this pass
  FreeReusableEquations();
  EXPECT_EQ(MainBlock->FirstEqnHndl, fresh);
  EXPECT_EQ(ReusableEquations, nullptr);
}

TEST(DropLeftoverReusableEquations, NeverFreesABlocksOwnChain) {
  OfferChain({"a=1"});
  DropLeftoverReusableEquations();
  EXPECT_EQ(ReusableEquations, nullptr);
  EXPECT_EQ(Texts(MainBlock->FirstEqnHndl), std::vector<std::string>{"a=1"});
}

}  // namespace
}  // namespace zol
