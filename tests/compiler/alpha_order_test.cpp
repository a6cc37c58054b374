#include "compiler/alpha_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

TEST(SortAlphaVar, ArrayElementsGoBySubscriptValue) {
  const std::vector<std::string> names = {"X[10]", "Y", "X[2]", "T[2,1]", "T[1,2]", "A", "X9"};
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
  EXPECT_EQ(sorted,
            (std::vector<std::string>{"A", "T[1,2]", "T[2,1]", "X9", "X[2]", "X[10]", "Y"}));
}

}  // namespace
}  // namespace zol
