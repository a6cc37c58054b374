#include "solver/sparse_lu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <utility>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/messages.h"
#include "solver/solver_state.h"
#include "tests/solver/sparse_fixture.h"

namespace zol {
namespace {

using test::LoadMatrix;
using test::MatrixEntry;
using Dense = std::vector<std::vector<Extended>>;

Dense ToDense(int n, const std::vector<MatrixEntry>& entries) {
  Dense a(n + 1, std::vector<Extended>(n + 1, 0));
  for (const auto& e : entries) a[e.row][e.col] += e.value;
  return a;
}

// Gaussian elimination with partial pivoting, 1-based.
std::vector<Extended> DenseSolve(Dense a, std::vector<Extended> b) {
  const int n = static_cast<int>(b.size()) - 1;
  for (int k = 1; k <= n; ++k) {
    int p = k;
    for (int i = k + 1; i <= n; ++i) {
      if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
    }
    std::swap(a[k], a[p]);
    std::swap(b[k], b[p]);
    for (int i = k + 1; i <= n; ++i) {
      const Extended m = a[i][k] / a[k][k];
      if (m == 0) continue;
      for (int j = k; j <= n; ++j) a[i][j] -= m * a[k][j];
      b[i] -= m * b[k];
    }
  }
  for (int i = n; i >= 1; --i) {
    for (int j = i + 1; j <= n; ++j) b[i] -= a[i][j] * b[j];
    b[i] /= a[i][i];
  }
  return b;
}

Extended RelativeResidual(int n, const std::vector<MatrixEntry>& entries,
                          const std::vector<Extended>& x, const std::vector<Extended>& b) {
  std::vector<Extended> r(b);
  std::vector<Extended> rowNorm(n + 1, 0);
  for (const auto& e : entries) {
    r[e.row] -= e.value * x[e.col];
    rowNorm[e.row] += std::fabs(e.value);
  }
  Extended worst = 0, aNorm = 0, xNorm = 0, bNorm = 0;
  for (int i = 1; i <= n; ++i) {
    worst = std::max(worst, std::fabs(r[i]));
    aNorm = std::max(aNorm, rowNorm[i]);
    xNorm = std::max(xNorm, std::fabs(x[i]));
    bNorm = std::max(bNorm, std::fabs(b[i]));
  }
  return worst / (aNorm * xNorm + bNorm);
}

std::map<const SparseMatrixRecordType*, std::pair<int, int>> Positions(int n) {
  std::map<const SparseMatrixRecordType*, std::pair<int, int>> positions;
  for (int r = 1; r <= n; ++r) {
    for (auto* e = MainBlock->RowHead[r]; e; e = e->RowNext) positions[e] = {e->Row, e->Col};
  }
  return positions;
}

TEST(SparseLU, SingularOneByOneNamesTheEquationAndTheBlock) {
  struct Case {
    bool inSubprogram;
    const char* arg;
  };
  for (const Case c : {Case{false, " "}, Case{true, " in COOLER"}}) {
    ResetAllGlobalState();
    BlockRec* block = MainBlock;
    if (c.inSubprogram) {
      block = NewBlock();
      block->Name = "COOLER";
      block->isSubProgram = true;
    }
    CurrentBlock = block;
    auto rows = LoadMatrix(1, {{1, 1, 0}}, block);
    std::vector<Extended> rhs{0, 1};
    SparseLUSolve(rhs);
    EXPECT_EQ(ErrorState, 55);
    EXPECT_EQ(ErrorArgs[1], c.arg);
    EXPECT_EQ(ErrorHelpContext, 362);
    EXPECT_EQ(block->LastEqnHndl, rows[1]);
    EXPECT_EQ(GetMessageText(55).substr(0, 31), "The highlighted equation is eit");
  }
}

TEST(SparseLU, SingularLargerBlockGivesTheBlockNumber) {
  struct Case {
    std::vector<MatrixEntry> entries;
  };
  // Numerically singular, and structurally singular (column 2 empty).
  const std::vector<MatrixEntry> cases[] = {
      {{1, 1, 1}, {1, 2, 1}, {2, 1, 2}, {2, 2, 2}},
      {{1, 1, 1}, {2, 1, 2}},
  };
  for (const auto& entries : cases) {
    ResetAllGlobalState();
    SolvingBlockNo = 3;
    LoadMatrix(2, entries);
    std::vector<Extended> rhs{0, 1, 2};
    SparseLUSolve(rhs);
    EXPECT_EQ(ErrorState, 19);
    EXPECT_EQ(ErrorArgs[1], "3");
    EXPECT_EQ(ErrorHelpContext, 362);
    EXPECT_NE(MainBlock->LastEqnHndl, nullptr);
    // The structure keeps its numbering after the error.
    for (int r = 1; r <= 2; ++r) {
      for (auto* e = MainBlock->RowHead[r]; e; e = e->RowNext) EXPECT_EQ(e->Row, r);
    }
  }
}

TEST(SparseLU, TinyLeadingEntryMatchesTheDenseSolution) {
  const std::vector<MatrixEntry> entries{{1, 1, 1E-25L}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}};
  LoadMatrix(2, entries);
  std::vector<Extended> rhs{0, 1, 2};
  const auto expected = DenseSolve(ToDense(2, entries), rhs);
  SparseLUSolve(rhs);
  ASSERT_EQ(ErrorState, 0);
  for (int i = 1; i <= 2; ++i) EXPECT_NEAR(rhs[i], expected[i], 1E-15L * std::fabs(expected[i]));
}

// Row 1 (fewest entries) is pivoted first.  Of its entries 10, 1.5 and 0.5 only
// the first two are within 0.1 of the largest; 1.5 sits in the shorter column.
// Pivoting on column 2 eliminates only row 2, which gets a fill-in in column
// 3; a pivot in column 3 would have put a fill-in at (3, 2) instead.
TEST(SparseLU, ThresholdPivotPrefersTheShorterColumnAmongLargeEntries) {
  const std::vector<MatrixEntry> entries{
      {1, 1, 10}, {1, 2, 1.5L}, {1, 3, 0.5L},                 //
      {2, 1, 2}, {2, 2, 3}, {2, 4, 1}, {2, 5, 4},              //
      {3, 1, 1}, {3, 3, 5}, {3, 5, 2}, {3, 6, 3},              //
      {4, 1, 3}, {4, 4, 7}, {4, 5, 1}, {4, 6, 2},              //
      {5, 1, 4}, {5, 4, 1}, {5, 5, 6}, {5, 6, 1},              //
      {6, 1, 1}, {6, 4, 2}, {6, 5, 1}, {6, 6, 8}};
  LoadMatrix(6, entries);
  std::vector<Extended> rhs{0, 1, 2, 3, 4, 5, 6};
  const std::vector<Extended> b = rhs;
  SparseLUSolve(rhs);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_LT(RelativeResidual(6, entries, rhs, b), 1E-17L);
  bool fillAt23 = false, anyAt32 = false;
  for (auto* e = MainBlock->RowHead[2]; e; e = e->RowNext) {
    if (e->Col == 3) fillAt23 = e->VarNo == 0 && e->EqnHndl == nullptr;
  }
  for (auto* e = MainBlock->RowHead[3]; e; e = e->RowNext) anyAt32 |= e->Col == 2;
  EXPECT_TRUE(fillAt23);
  EXPECT_FALSE(anyAt32);
}

TEST(SparseLU, RandomSystemsMatchDenseEliminationAndKeepTheirStructure) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> value(-1, 1);
  for (int system = 0; system < 200; ++system) {
    ResetAllGlobalState();
    const int n = system < 150 ? 1 + static_cast<int>(rng() % 60) : 1 + static_cast<int>(rng() % 500);
    // A hidden transversal (a random permutation) keeps the system nonsingular;
    // a few more entries per row give fill-in.
    std::vector<int> perm(n + 1);
    for (int i = 0; i <= n; ++i) perm[i] = i;
    std::shuffle(perm.begin() + 1, perm.end(), rng);
    std::map<std::pair<int, int>, Extended> cells;
    for (int r = 1; r <= n; ++r) {
      cells[{r, perm[r]}] = 0.5 + value(rng);
      for (int k = 0; k < 3; ++k) cells[{r, 1 + static_cast<int>(rng() % n)}] = value(rng);
    }
    std::vector<MatrixEntry> entries;
    for (const auto& [rc, v] : cells) entries.push_back({rc.first, rc.second, v});
    LoadMatrix(n, entries);
    const auto before = Positions(n);
    std::vector<Extended> b(n + 1, 0);
    for (int i = 1; i <= n; ++i) b[i] = value(rng);
    std::vector<Extended> x = b;
    SparseLUSolve(x);
    ASSERT_EQ(ErrorState, 0) << "system " << system;
    EXPECT_LT(RelativeResidual(n, entries, x, b), 1E-12L) << "system " << system;
    if (n <= 60) {
      const auto dense = DenseSolve(ToDense(n, entries), b);
      for (int i = 1; i <= n; ++i) {
        ASSERT_NEAR(x[i], dense[i], 1E-10L * (1 + std::fabs(dense[i]))) << "system " << system;
      }
    }
    // Original elements keep their row and column; every addition is fill-in.
    const auto after = Positions(n);
    for (const auto& [element, rc] : before) ASSERT_EQ(after.at(element), rc);
    for (const auto& [element, rc] : after) {
      if (before.count(element)) continue;
      ASSERT_EQ(element->VarNo, 0);
      ASSERT_EQ(element->EqnHndl, nullptr);
    }
    if (system % 20 == 0) {
      // The next Newton iteration refills the values (fill-in with 0) and
      // solves again on the grown structure.
      for (int r = 1; r <= n; ++r) {
        for (auto* e = MainBlock->RowHead[r]; e; e = e->RowNext) {
          e->Value = e->EqnHndl ? cells.at({e->Row, e->Col}) : 0;
        }
      }
      std::vector<Extended> again = b;
      SparseLUSolve(again);
      ASSERT_EQ(ErrorState, 0);
      for (int i = 1; i <= n; ++i) ASSERT_NEAR(again[i], x[i], 1E-12L * (1 + std::fabs(x[i])));
    }
  }
}

TEST(SparseLU, MemoryShortageEndsTheSolveWithItsMessage) {
  LoadMatrix(2, {{1, 1, 1}, {2, 2, 1}});
  std::vector<Extended> rhs{0, 1, 2};
  InjectAllocationFailures(1);
  SparseLUSolve(rhs);
  EXPECT_EQ(ErrorState, 75);
  EXPECT_EQ(rhs[1], 1);
  EXPECT_EQ(rhs[2], 2);
}

}  // namespace
}  // namespace zol
