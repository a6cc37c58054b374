#include "core/model_disposal.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/model.h"

namespace zol {
namespace {

// Notes what the core hands over; the chains are the libraries' own, so the
// test stands addresses in for them.
struct RecordingDisposal : ModelDisposalHandler {
  std::vector<PropertyObject*> properties;
  std::vector<IntegralTerm*> integrals;
  int userFunctionDisposals = 0;
  void FreePropertyObjects(PropertyObject* first) override { properties.push_back(first); }
  void FreeIntegralTerms(IntegralTerm* first) override { integrals.push_back(first); }
  void DisposeUserFunctions() override { ++userFunctionDisposals; }
};

char PropertyChain, IntegralChain;

void GiveMainBlockTwoEquations() {
  auto* first = new EquationRec;
  auto* second = new EquationRec;
  first->NextEqn = second;
  first->FirstPropFunc = reinterpret_cast<PropertyObject*>(&PropertyChain);
  second->FirstIntegral = reinterpret_cast<IntegralTerm*>(&IntegralChain);
  MainBlock->FirstEqnHndl = first;
  MainBlock->LastEqnHndl = second;
}

TEST(ModelDisposal, TheLibrariesFreeTheirOwnPartsOfEachEquation) {
  RecordingDisposal disposal;
  SetModelDisposalHandler(&disposal);
  for (int mode : {0, 1}) {
    GiveMainBlockTwoEquations();
    ClearCompiledModel(mode);
    EXPECT_EQ(MainBlock->FirstEqnHndl, nullptr);
  }
  EXPECT_EQ(disposal.properties,
            (std::vector<PropertyObject*>(2, reinterpret_cast<PropertyObject*>(&PropertyChain))));
  EXPECT_EQ(disposal.integrals,
            (std::vector<IntegralTerm*>(2, reinterpret_cast<IntegralTerm*>(&IntegralChain))));
  EXPECT_EQ(disposal.userFunctionDisposals, 1);  // mode 1 only
  SetModelDisposalHandler(nullptr);
}

}  // namespace
}  // namespace zol
