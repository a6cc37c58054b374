#include "core/model_disposal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/model.h"
#include "core/property_caches.h"

namespace zol {
namespace {

// Notes what the core hands over; the chains are the libraries' own, so the
// test stands addresses in for them.
struct RecordingDisposal : ModelDisposalHandler {
  std::vector<IntegralTerm*> integrals;
  void FreeIntegralTerms(IntegralTerm* first) override { integrals.push_back(first); }
};

char IntegralChain;

// A property object that counts its destruction.
int PropertyObjectsDestroyed = 0;
struct CountedObject : PropertyObject {
  ~CountedObject() override { ++PropertyObjectsDestroyed; }
};

// The first equation owns two property objects.
void GiveMainBlockTwoEquations() {
  auto* first = new EquationRec;
  auto* second = new EquationRec;
  first->NextEqn = second;
  first->FirstPropFunc = new CountedObject;
  first->FirstPropFunc->Next = new CountedObject;
  second->FirstIntegral = reinterpret_cast<IntegralTerm*>(&IntegralChain);
  MainBlock->FirstEqnHndl = first;
  MainBlock->LastEqnHndl = second;
}

TEST(ModelDisposal, TheLibrariesFreeTheirOwnPartsOfEachEquation) {
  RecordingDisposal disposal;
  SetModelDisposalHandler(&disposal);
  PropertyObjectsDestroyed = 0;
  for (int mode : {0, 1}) {
    GiveMainBlockTwoEquations();
    UserFunctions.Replace(1, std::make_unique<UserFunctionRec>());
    NUserFunctions = 1;
    ClearCompiledModel(mode);
    EXPECT_EQ(MainBlock->FirstEqnHndl, nullptr);
    EXPECT_EQ(UserFunctions[1] == nullptr, mode == 1) << "mode " << mode;
  }
  EXPECT_EQ(PropertyObjectsDestroyed, 4);  // the equation owns its objects
  EXPECT_EQ(disposal.integrals,
            (std::vector<IntegralTerm*>(2, reinterpret_cast<IntegralTerm*>(&IntegralChain))));
  SetModelDisposalHandler(nullptr);
}

int staleCacheClears = 0;
void ForgetStaleState() { ++staleCacheClears; }
ZOL_PROPERTY_CACHE(ForgetStaleState)

TEST(ModelDisposal, ClearingTheModelForgetsThePropertyFamiliesLastStates) {
  staleCacheClears = 0;
  ClearCompiledModel(2);
  EXPECT_EQ(staleCacheClears, 1);
  InvalidatePropertyCaches();
  EXPECT_EQ(staleCacheClears, 2);
}

}  // namespace
}  // namespace zol
