#include "core/owned_records.h"

#include <gtest/gtest.h>

#include "core/model.h"
#include "core/model_disposal.h"

namespace zol {
namespace {

// A record that counts how many of its kind are alive.
struct Counted {
  static inline int alive = 0;
  Counted* next = nullptr;
  Counted() { ++alive; }
  ~Counted() { --alive; }
};

TEST(OwnedChain, FreesALongChainWithoutRecursionAndReadsLikeItsHead) {
  Counted::alive = 0;
  {
    OwnedChain<Counted> chain;
    EXPECT_EQ(chain, nullptr);
    // Far longer than the 12000 equations of a block: a recursive free would
    // overflow the stack.
    Counted** link = &chain.Head();
    for (int i = 0; i < 200000; ++i) {
      *link = new Counted;
      link = &(*link)->next;
    }
    EXPECT_EQ(Counted::alive, 200000);
    // Code that relinks takes a record off the chain and frees it itself.
    Counted* first = chain.get();
    chain = first->next;
    delete first;
    EXPECT_EQ(Counted::alive, 199999);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(OwnedChain, MovingHandsOverTheRecords) {
  Counted::alive = 0;
  OwnedChain<Counted> from;
  from = new Counted;
  OwnedChain<Counted> to(std::move(from));
  EXPECT_EQ(from, nullptr);
  EXPECT_NE(to, nullptr);
  to = OwnedChain<Counted>();
  EXPECT_EQ(Counted::alive, 0);
}

TEST(OwnedVector, EntriesFreeTheirRecordsWhenDroppedOrReplaced) {
  Counted::alive = 0;
  {
    OwnedVector<Counted> records(3);
    EXPECT_EQ(records[1], nullptr);
    Counted* first = records.Replace(1, std::make_unique<Counted>());
    EXPECT_EQ(records[1], first);
    records.Replace(1, std::make_unique<Counted>());
    records.push_back(std::make_unique<Counted>());
    EXPECT_EQ(Counted::alive, 2);
    int seen = 0;
    for (Counted* record : records) seen += record ? 1 : 0;
    EXPECT_EQ(seen, 2);
    records.resize(2);
    EXPECT_EQ(Counted::alive, 1);
    records.erase(0);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_NE(records[0], nullptr);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(OwnedRecords, ABlockFreesItsChainAndLeavesTheReusableChainNil) {
  BlockRec* module = NewBlock();
  module->FirstEqnHndl = new EquationRec;
  module->FirstEqnHndl->NextEqn = new EquationRec;
  ReusableEquations = module->FirstEqnHndl;
  CurrentEquation = module->FirstEqnHndl->NextEqn;
  BlockList.resize(1);
  EXPECT_EQ(ReusableEquations, nullptr);
  EXPECT_EQ(CurrentEquation, nullptr);  // freed the way DisposeEquation frees
}

}  // namespace
}  // namespace zol
