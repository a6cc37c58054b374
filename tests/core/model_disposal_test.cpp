#include "core/model_disposal.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/integral_term.h"
#include "core/model.h"
#include "core/property_caches.h"

namespace zol {
namespace {

// A property object that counts its destruction.
int PropertyObjectsDestroyed = 0;
struct CountedObject : PropertyObject {
  ~CountedObject() override { ++PropertyObjectsDestroyed; }
};

// The first equation owns two property objects, the second two integral
// terms (the sanitizer build sees them freed).
void GiveMainBlockTwoEquations() {
  auto* first = new EquationRec;
  auto* second = new EquationRec;
  first->NextEqn = second;
  first->FirstPropFunc = new CountedObject;
  first->FirstPropFunc->Next = new CountedObject;
  second->FirstIntegral = InitIntegralTerm();
  second->FirstIntegral->Next = InitIntegralTerm();
  MainBlock->FirstEqnHndl = first;
  MainBlock->LastEqnHndl = second;
}

TEST(ModelDisposal, FreeingEquationsFreesWhatTheyOwn) {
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
