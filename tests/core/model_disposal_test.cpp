#include "core/model_disposal.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/model.h"
#include "core/property_caches.h"

namespace zol {
namespace {

// Notes what the core hands over; the chains are the libraries' own, so the
// test stands addresses in for them.
struct RecordingDisposal : ModelDisposalHandler {
  std::vector<IntegralTerm*> integrals;
  int userFunctionDisposals = 0;
  void FreeIntegralTerms(IntegralTerm* first) override { integrals.push_back(first); }
  void DisposeUserFunctions() override { ++userFunctionDisposals; }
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
    ClearCompiledModel(mode);
    EXPECT_EQ(MainBlock->FirstEqnHndl, nullptr);
  }
  EXPECT_EQ(PropertyObjectsDestroyed, 4);  // the equation owns its objects
  EXPECT_EQ(disposal.integrals,
            (std::vector<IntegralTerm*>(2, reinterpret_cast<IntegralTerm*>(&IntegralChain))));
  EXPECT_EQ(disposal.userFunctionDisposals, 1);  // mode 1 only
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
