#include "solver/pivot_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace zol {
namespace {

// Candidates of one column: their rows, magnitudes and row lengths.
struct Candidate {
  int row;
  Extended magnitude;
  int length;
};

TEST(PivotChoice, TakesTheShortestRowWithinATenthOfTheLargest) {
  struct Case {
    const char* what;
    Extended largest;
    std::vector<Candidate> candidates;
    int chosen;
  };
  const Case cases[] = {
      // Only 10 and 1.5 are at least 1.0; of those the shorter row wins.
      {"threshold", 10, {{1, 10, 5}, {2, 1.5L, 2}, {3, 0.5L, 1}}, 2},
      {"equal lengths: the larger", 4, {{1, 1, 3}, {2, 4, 3}, {3, 2, 3}}, 2},
      {"the shortest, not the first short one", 8, {{1, 8, 6}, {2, 2, 4}, {3, 1, 2}}, 3},
      // Near zero the absolute floor of 1E-20 rules, not the tenth.
      {"floor", 2E-20L, {{1, 2E-20L, 9}, {2, 1E-20L, 1}}, 1},
  };
  for (const Case& c : cases) {
    PivotChoice choice(c.largest);
    for (const Candidate& k : c.candidates) choice.Consider(k.row, k.magnitude, k.length);
    EXPECT_EQ(choice.Row(), c.chosen) << c.what;
  }
}

}  // namespace
}  // namespace zol
