/*
 * Tests the handle and plain-block allocators, including a simulated shortage of memory, and the
 * routines that free linked records. Failures are seen through the global error state and through
 * the alerts and sounds that the fake user interface records.
 */
#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/memory.h"
#include "core/model.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

TEST(Handles, FailedAllocationReportsOnceAndYieldsNone) {
  // The count is the number of allocations that will fail, so the second NewHandle below succeeds.
  InjectAllocationFailures(1);
  Handle h = NewHandle(64);
  EXPECT_EQ(h, nullptr);
  EXPECT_TRUE(MemoryFailed);
  EXPECT_EQ(ErrorState, 75);
  // Held by reference, so the size check after the second allocation would also see a newly added
  // alert.
  const auto& alerts = test::FakeUI().alerts;
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, "There is not enough memory to complete this process.  Sorry...");
  EXPECT_EQ(alerts[0].icon, AlertIcon::Error);
  EXPECT_EQ(alerts[0].buttons, ButtonOK);

  // The next allocation works again; the pending error stays for the caller.
  Handle next = NewHandle(16);
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(MemoryFailed);
  EXPECT_EQ(ErrorState, 75);
  EXPECT_EQ(alerts.size(), 1u);
  DisposeHandle(next);
}

TEST(Handles, FailedPlainBlockReportsToo) {
  InjectAllocationFailures(1);
  EXPECT_EQ(NewPtr(8), nullptr);
  EXPECT_EQ(ErrorState, 75);
  EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
}

TEST(Handles, DataIsReachedThroughTwoIndirectionsAndDisposeClears) {
  Handle h = NewHandle(sizeof(int) * 4);
  ASSERT_NE(h, nullptr);
  // A handle points to a pointer to the block, so Deref and the explicit *h must reach the same
  // int.
  Deref<int>(h)[3] = 42;
  EXPECT_EQ(static_cast<int*>(*h)[3], 42);
  DisposeHandle(h);
  EXPECT_EQ(h, nullptr);
  EXPECT_TRUE(test::FakeUI().sounds.empty());

  DisposeHandle(h);  // an empty handle only plays the Unexpected sound
  EXPECT_EQ(h, nullptr);
  EXPECT_EQ(test::FakeUI().sounds.size(), 1u);
}

TEST(LinkedLists, FreeEveryRecordAndEmptyTheHead) {
  auto* first = new FunctionRefRec;
  first->next = new FunctionRefRec;
  first->next->next = new FunctionRefRec;
  // The head is passed by reference and comes back null, which leaves the caller no pointer to the
  // freed records.
  FreeLinkedList(first);
  EXPECT_EQ(first, nullptr);

  ParRec* none = nullptr;
  FreeLinkedList(none);
  EXPECT_EQ(none, nullptr);
}

TEST(LinkedLists, RoutineEquationTextsAreFreedButTheEquationsStay) {
  auto* routine = new UserFunctionRec;
  routine->FirstEqnHndl = new EquationRec;
  routine->FirstEqnHndl->PEqn = "y = x^2";
  routine->FirstEqnHndl->NextEqn = new EquationRec;
  routine->FirstEqnHndl->NextEqn->PEqn = "z = y";
  // The table owns the routine from here on. The raw pointer stays usable only while entry 1 keeps
  // this record, so the test must not delete it.
  UserFunctions.Replace(1, std::unique_ptr<UserFunctionRec>(routine));

  FreeFunctionEquationTexts(1);
  ASSERT_NE(routine->FirstEqnHndl, nullptr);
  EXPECT_TRUE(routine->FirstEqnHndl->PEqn.empty());
  ASSERT_NE(routine->FirstEqnHndl->NextEqn, nullptr);
  EXPECT_TRUE(routine->FirstEqnHndl->NextEqn->PEqn.empty());
  FreeFunctionEquationTexts(0);  // no routine: nothing happens
  FreeFunctionEquationTexts(2);
}

}  // namespace
}  // namespace zol
