#include "core/name_slot_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace zol {
namespace {

// Random entries, changes and removals against std::map: the removals move
// later entries of a probe run back, which is where an open table goes wrong.
// Few distinct names over many operations make long runs and wrap-arounds.
TEST(NameSlotIndex, AgreesWithAMapThroughEntriesChangesAndRemovals) {
  std::mt19937 rng(7);
  for (const int distinct : {5, 40, 300, 3000}) {
    SCOPED_TRACE("names: " + std::to_string(distinct));
    NameSlotIndex index;
    std::map<std::string, std::int32_t> reference;
    for (int step = 0; step < 20000; ++step) {
      const int k = static_cast<int>(rng() % distinct);
      // Short names sit in their entries, long ones do not.
      const std::string name =
          k % 7 == 0 ? "A_LONG_VARIABLE_NAME[" + std::to_string(k) + "]" : "X" + std::to_string(k);
      const auto slot = static_cast<std::int32_t>(rng() % 16000 + 1);
      switch (rng() % 3) {
        case 0:
        case 1:
          index.Set(name, slot);
          reference[name] = slot;
          break;
        default: index.Erase(name); reference.erase(name);
      }
      if (step % 500 == 0 && distinct == 40) {
        index.Clear();
        reference.clear();
      }
    }
    ASSERT_EQ(index.Size(), reference.size());
    for (int k = 0; k < distinct; ++k) {
      for (const std::string& name :
           {"X" + std::to_string(k), "A_LONG_VARIABLE_NAME[" + std::to_string(k) + "]"}) {
        const auto found = reference.find(name);
        const std::int32_t* slot = index.Find(name);
        if (found == reference.end()) {
          EXPECT_EQ(slot, nullptr) << name;
        } else {
          ASSERT_NE(slot, nullptr) << name;
          EXPECT_EQ(*slot, found->second) << name;
        }
      }
    }
  }
}

TEST(NameSlotIndex, EmptyIndexFindsAndRemovesNothing) {
  NameSlotIndex index;
  EXPECT_EQ(index.Find("X"), nullptr);
  index.Erase("X");
  index.Clear();
  EXPECT_EQ(index.Size(), 0u);
}

}  // namespace
}  // namespace zol
