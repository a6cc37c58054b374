// The place of a Procedure's output when the call's output arrays differ in
// size from the header's.
#include "solver/routine_call_support.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "core/model.h"

namespace zol {
namespace {

void SetCounts(FunctionRefRec& ref, std::initializer_list<SmallInt> counts) {
  ref.NActualArgs = 0;
  for (SmallInt count : counts) ref.ArgCount[++ref.NActualArgs] = count;
}

TEST(OutputPosition, SkipsTheElementsTheCallDoesNotGive) {
  // PROCEDURE p(a : u[1..3], v): the call gives two elements of u.
  auto routine = std::make_unique<UserFunctionRec>();
  routine->NInTexts = 1;
  routine->NOutTexts = 2;
  SetCounts(routine->CallRef, {1, 3, 1});
  UserFunctionRec& p = *UserFunctions.Replace(1, std::move(routine));
  FunctionRefRec call;
  SetCounts(call, {1, 1, 2, 1});  // the input, the output wanted, u, v

  EXPECT_EQ(OutputPosition(1, 1, &call, &p.CallRef), 1);
  EXPECT_EQ(OutputPosition(2, 1, &call, &p.CallRef), 2);
  EXPECT_EQ(OutputPosition(3, 1, &call, &p.CallRef), 4);  // v
  // Without the call's output counts, the position stands.
  SetCounts(call, {1, 1});
  EXPECT_EQ(OutputPosition(3, 1, &call, &p.CallRef), 3);
  EXPECT_EQ(OutputPosition(3, 1, nullptr, &p.CallRef), 3);
}

}  // namespace
}  // namespace zol
