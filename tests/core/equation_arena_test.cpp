#include "core/equation_arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace zol {
namespace {

TEST(EquationArena, FreedPlacesServeTheNextRecordsFreshAsNew) {
  // More records than one chunk holds, so that several chunks take part.
  constexpr int Count = 300;
  std::vector<EquationRec*> made;
  for (int i = 0; i < Count; ++i) {
    made.push_back(MakeEquationRecord());
    made.back()->PEqn = "x" + std::to_string(i) + " = a long enough text to own its heap memory";
    made.back()->PolArray.assign(50, i);
    made.back()->NPols = i;
  }
  const std::set<EquationRec*> places(made.begin(), made.end());
  EXPECT_EQ(static_cast<std::size_t>(Count), places.size());

  // Freed out of order, as a recompile frees what it did not take over.
  std::reverse(made.begin(), made.begin() + Count / 2);
  for (EquationRec* record : made) DestroyEquationRecord(record);
  for (int i = 0; i < Count; ++i) {
    EquationRec* again = MakeEquationRecord();
    EXPECT_EQ(1u, places.count(again)) << i;
    EXPECT_TRUE(again->PEqn.empty()) << i;
    EXPECT_TRUE(again->PolArray.empty()) << i;
    EXPECT_EQ(0, again->NPols) << i;
    EXPECT_EQ(UnsetValue, again->Res) << i;
    made[i] = again;
  }
  for (EquationRec* record : made) DestroyEquationRecord(record);
}

TEST(EquationArena, ARecordMadeWithNewIsDeleted) {
  // Records built by hand (tests, benchmarks) go the same way out; the
  // sanitizer build sees a wrong free here.
  auto* record = new EquationRec;
  record->PEqn = "a record of its own, not from the arena's chunks";
  DestroyEquationRecord(record);
}

}  // namespace
}  // namespace zol
