// Freeing user routines: the library's routines stay and move to the front,
// and locals whose units the user set are kept for the routine's next compile.
#include "core/routine_disposal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/model.h"
#include "core/variable_services.h"

namespace zol {
namespace {

UserFunctionRec& AddRoutine(std::int32_t n, const std::string& name, bool fromLibrary = false) {
  auto routine = std::make_unique<UserFunctionRec>();
  routine->Name = name;
  routine->UCName = UpperCase(name);
  routine->FromLibrary = fromLibrary;
  UserFunctionRec& added = *UserFunctions.Replace(static_cast<size_t>(n), std::move(routine));
  auto* result = new ParRec;
  NewParRec(*result, n, 0, name);
  added.FirstParHndl = result;
  NUserFunctions = std::max(NUserFunctions, n);
  return added;
}

TEST(DisposeUserFunctions, KeepsLibraryRoutinesInTheirOrderAtTheFront) {
  AddRoutine(1, "a");
  AddRoutine(3, "lib", true);
  AddRoutine(5, "b");
  AddRoutine(6, "lib2", true);
  DisposeUserFunctions();
  EXPECT_EQ(NUserFunctions, 2);
  ASSERT_NE(UserFunctions[1], nullptr);
  ASSERT_NE(UserFunctions[2], nullptr);
  EXPECT_EQ(UserFunctions[1]->Name, "lib");
  EXPECT_EQ(UserFunctions[2]->Name, "lib2");
  // Its records follow the routine to its new number.
  EXPECT_EQ(UserFunctions[1]->FirstParHndl->inFuncNo, 1);
  for (int n : {3, 5, 6}) EXPECT_EQ(UserFunctions[n], nullptr) << n;

  UnloadLibraries = true;
  DisposeUserFunctions();
  EXPECT_EQ(NUserFunctions, 0);
  EXPECT_EQ(UserFunctions[1], nullptr);
}

TEST(DisposeUserFunction, KeepsTheUnitsTheUserSetForTheNextCompile) {
  UserFunctionRec& f = AddRoutine(2, "f");
  auto* local = new ParRec;
  NewParRec(*local, 2, 1, "T");
  local->Units = "K";
  local->SetUnits = true;
  auto* plain = new ParRec;
  NewParRec(*plain, 2, 2, "p");
  local->next = plain;
  f.FirstParHndl->next = local;
  CallStack.push_back({MainBlock, 2, 0, nullptr, false, false});
  CallStack.push_back({MainBlock, 0, 0, nullptr, false, false});

  DisposeUserFunction(2);
  EXPECT_EQ(UserFunctions[2], nullptr);
  ASSERT_EQ(SavedLocalSettings.size(), 1u);
  EXPECT_EQ(SavedLocalSettings[0]->Name, "T");
  EXPECT_EQ(SavedLocalSettings[0]->UCName, "F");
  ASSERT_EQ(CallStack.size(), 1u);  // the traceback keeps no entry of it
  EXPECT_EQ(CallStack[0].RoutineNo, 0);

  // The routine compiled again: its local finds its units.
  AddRoutine(2, "f");
  ParRec again;
  NewParRec(again, 2, 1, "t");
  EXPECT_EQ(again.Units, "K");
  EXPECT_TRUE(again.SetUnits);
  EXPECT_TRUE(SavedLocalSettings.empty());
}

}  // namespace
}  // namespace zol
