#include "compiler/alpha_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_reset.h"
#include "core/model.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

std::vector<std::string> SortedNames(const std::vector<std::string>& names) {
  BlockRec& block = *MainBlock;
  for (const std::string& name : names) {
    auto* v = new VariableRec;
    v->Name = v->UCName = name;
    block.Variable.push_back(std::unique_ptr<VariableRec>(v));
    block.NVars += 1;
    block.NAlphaVar += 1;
    block.AlphaVar[block.NAlphaVar] = block.NVars;
  }
  SortAlphaVar(1, block.NAlphaVar);
  std::vector<std::string> sorted;
  for (int k = 1; k <= block.NAlphaVar; ++k)
    sorted.push_back(block.Variable[block.AlphaVar[k]]->Name);
  return sorted;
}

TEST(SortAlphaVar, ArrayElementsGoBySubscriptValue) {
  EXPECT_EQ(SortedNames({"X[10]", "Y", "X[2]", "T[2,1]", "T[1,2]", "A", "X9"}),
            (std::vector<std::string>{"A", "T[1,2]", "T[2,1]", "X9", "X[2]", "X[10]", "Y"}));
}

// Names made in order are left as they are; one pair out of order at the
// very end still sorts the whole list.
TEST(SortAlphaVar, ListsInOrderAndOneLastPairOutOfOrder) {
  const std::vector<std::string> inOrder = {"A", "U[1]", "U[2]", "U[10]", "U[11]", "Z"};
  EXPECT_EQ(SortedNames(inOrder), inOrder);
  ResetAllGlobalState();
  EXPECT_EQ(SortedNames({"A", "U[1]", "U[2]", "U[10]", "Z", "U[11]"}), inOrder);
}

// A plain name is ordered against elements by text, elements among
// themselves by base name: "AC" < "A[1]" < "AB[1]" < "AC" is a cycle.  Each
// neighbour below is in order, yet the sort has always put "AC" first.
TEST(SortAlphaVar, NeighboursInOrderAroundACycleStillSort) {
  EXPECT_EQ(SortedNames({"A[1]", "A[2]", "AB[1]", "AC"}),
            (std::vector<std::string>{"AC", "A[1]", "A[2]", "AB[1]"}));
}

}  // namespace
}  // namespace zol
