#include "core/model_disposal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/model.h"

namespace zol {
namespace {

// Notes what the core hands over; the chains are the libraries' own, so the
// test stands addresses in for them.
struct RecordingDisposal : ModelDisposalHandler {
  std::vector<PropertyObject*> properties;
  std::vector<IntegralTerm*> integrals;
  void FreePropertyObjects(PropertyObject* first) override { properties.push_back(first); }
  void FreeIntegralTerms(IntegralTerm* first) override { integrals.push_back(first); }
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
    UserFunctions.Replace(1, std::make_unique<UserFunctionRec>());
    NUserFunctions = 1;
    ClearCompiledModel(mode);
    EXPECT_EQ(MainBlock->FirstEqnHndl, nullptr);
    EXPECT_EQ(UserFunctions[1] == nullptr, mode == 1) << "mode " << mode;
  }
  EXPECT_EQ(disposal.properties,
            (std::vector<PropertyObject*>(2, reinterpret_cast<PropertyObject*>(&PropertyChain))));
  EXPECT_EQ(disposal.integrals,
            (std::vector<IntegralTerm*>(2, reinterpret_cast<IntegralTerm*>(&IntegralChain))));
  SetModelDisposalHandler(nullptr);
}

}  // namespace
}  // namespace zol
