#include "solver/sparse_lu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <utility>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/messages.h"
#include "solver/solver_state.h"
#include "solver/sparse_analysis.h"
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

// A leading entry far below 0.1 of its column's largest must not be the
// pivot: dividing by it would lose the digits of the other entries.
TEST(SparseLU, TinyLeadingEntryMatchesTheDenseSolution) {
  for (const Extended tiny : {1E-25L, 1E-10L}) {
    const std::vector<MatrixEntry> entries{{1, 1, tiny}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}};
    LoadMatrix(2, entries);
    std::vector<Extended> rhs{0, 1, 2};
    const auto expected = DenseSolve(ToDense(2, entries), rhs);
    SparseLUSolve(rhs);
    ASSERT_EQ(ErrorState, 0);
    for (int i = 1; i <= 2; ++i) EXPECT_NEAR(rhs[i], expected[i], 1E-17L * std::fabs(expected[i]));
  }
}

TEST(SparseLU, RandomSystemsMatchDenseEliminationAndKeepTheirStructure) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> value(-1, 1);
  for (int system = 0; system < 200; ++system) {
    ResetAllGlobalState();
    const int n =
        system < 150 ? 1 + static_cast<int>(rng() % 60) : 1 + static_cast<int>(rng() % 500);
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
    // The factors live apart: the structure keeps its elements where they were.
    ASSERT_EQ(Positions(n), before);
    if (system % 20 == 0) {
      // The next Newton iteration refills the values and solves again.
      for (const auto& [element, rc] : before) {
        const_cast<SparseMatrixRecordType*>(element)->Value = cells.at(rc);
      }
      std::vector<Extended> again = b;
      SparseLUSolve(again);
      ASSERT_EQ(ErrorState, 0);
      for (int i = 1; i <= n; ++i) ASSERT_NEAR(again[i], x[i], 1E-12L * (1 + std::fabs(x[i])));
    }
  }
}

std::vector<MatrixEntry> DenseRandomEntries(int n, std::mt19937& rng, Extended diagonalScale) {
  std::uniform_real_distribution<double> value(-1, 1);
  std::vector<MatrixEntry> entries;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c)
      entries.push_back({r, c, (r == c ? diagonalScale : 1) * value(rng)});
  }
  return entries;
}

// Where fill-in has made the matrix full the factorisation goes on densely:
// sizes about the width of its panels, odd ones too, and a weak diagonal
// that forces rows to be exchanged.
TEST(SparseLU, FullSystemsMatchDenseElimination) {
  std::mt19937 rng(99);
  for (const int n : {40, 65, 97, 150}) {
    ResetAllGlobalState();
    const auto entries = DenseRandomEntries(n, rng, 0.01L);
    LoadMatrix(n, entries);
    std::vector<Extended> b(n + 1, 0);
    for (int i = 1; i <= n; ++i) b[i] = std::sin(Extended(i));
    std::vector<Extended> x = b;
    SparseLUSolve(x);
    ASSERT_EQ(ErrorState, 0) << n;
    const auto dense = DenseSolve(ToDense(n, entries), b);
    for (int i = 1; i <= n; ++i)
      ASSERT_NEAR(x[i], dense[i], 1E-12L * (1 + std::fabs(dense[i]))) << n;
  }
}

// An equation that repeats another must end in the singular-block error,
// also when the repeat is found in the full part of a large block.
TEST(SparseLU, RepeatedEquationInAFullBlockIsSingular) {
  std::mt19937 rng(5);
  for (const int n : {6, 100}) {
    ResetAllGlobalState();
    auto entries = DenseRandomEntries(n, rng, 1);
    for (auto& e : entries) {
      if (e.row == n - 1) e.value = entries[(2 - 1) * n + (e.col - 1)].value;
    }
    SolvingBlockNo = 4;
    LoadMatrix(n, entries);
    std::vector<Extended> rhs(n + 1, 1);
    SparseLUSolve(rhs);
    EXPECT_EQ(ErrorState, 19) << n;
    EXPECT_EQ(ErrorArgs[1], "4");
    for (int i = 1; i <= n; ++i) EXPECT_EQ(rhs[i], 1);
  }
}

// An arrow (a full first row and column on a diagonal) fills in completely
// when its first column goes first; in the fill-reducing order it goes last
// and the factors stay as sparse as the matrix.
TEST(SparseLU, FillReducingOrderKeepsAnArrowSparse) {
  const int n = 2000;
  std::vector<MatrixEntry> entries{{1, 1, n}};
  for (int i = 2; i <= n; ++i) {
    entries.push_back({1, i, 1});
    entries.push_back({i, 1, 1});
    entries.push_back({i, i, 4});
  }
  LoadMatrix(n, entries);
  std::vector<Extended> b(n + 1, 1);
  std::vector<Extended> x = b;
  SparseLUSolve(x);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_LT(RelativeResidual(n, entries, x, b), 1E-16L);
  EXPECT_LT(LastFactorEntries, 4u * n);
}

// The entries of the block's range, as they stand now (numbered from 1).
std::vector<MatrixEntry> EntriesOf(const BlockRec& block) {
  std::vector<MatrixEntry> entries;
  for (int r = block.RowStart; r <= block.RowStop; ++r) {
    for (auto* e = block.RowHead[r]; e; e = e->RowNext) {
      if (e->Col < block.RowStart || e->Col > block.RowStop) continue;
      entries.push_back({r - block.RowStart + 1, e->Col - block.RowStart + 1, e->Value});
    }
  }
  return entries;
}

// The column order found for one Newton iteration serves the next ones while
// the structure stays the same, and is found anew whenever it changes.
TEST(SparseLU, KeptOrderServesWhileTheStructureStaysTheSame) {
  struct Change {
    const char* what;
    std::function<void()> apply;
    bool analysedAgain;
  };
  const std::vector<MatrixEntry> start{{1, 1, 2}, {1, 3, 1}, {2, 2, 3}, {2, 4, 1}, {3, 1, 1},
                                       {3, 3, 4}, {4, 2, 1}, {4, 4, 5}, {4, 1, 2}};
  const std::vector<Change> changes{
      {"new values",
       [] {
         for (auto* e = MainBlock->RowHead[2]; e; e = e->RowNext) e->Value *= -3;
       },
       false},
      {"an element more", [] { AddSparseElement(*MainBlock, 3, 2, 2, nullptr, 7); }, true},
      {"two rows exchanged",
       [] {
         PermuteRows({0, 2, 1, 3, 4});
       },
       true},
      {"two columns exchanged",
       [] {
         PermuteColumns({0, 1, 2, 4, 3});
       },
       true},
      {"the row lists rebuilt in another order",
       [] {
         AddSparseElement(*MainBlock, 1, 4, 4, nullptr, 0.5L);
         RebuildColumnLists();
       },
       true},
      {"the structure built again alike", [&start] { LoadMatrix(4, start); }, true},
      {"a smaller range",
       [] {
         MainBlock->RowStart = 2;
         MainBlock->RowStop = 3;
       },
       true},
  };
  LoadMatrix(4, start);
  std::vector<Extended> x{0, 1, 2, 3, 4};
  SparseLUSolve(x);
  ASSERT_EQ(ErrorState, 0);
  for (const Change& change : changes) {
    const long analyses = SparseAnalysesMade;
    change.apply();
    const auto entries = EntriesOf(*MainBlock);
    const int first = MainBlock->RowStart;
    const int n = MainBlock->RowStop - first + 1;
    std::vector<Extended> b(n + 1, 0), x(MainBlock->RowStop + 1, 0);
    for (int i = 1; i <= n; ++i) x[first + i - 1] = b[i] = i;
    const auto expected = DenseSolve(ToDense(n, entries), b);
    SparseLUSolve(x);
    ASSERT_EQ(ErrorState, 0) << change.what;
    EXPECT_EQ(SparseAnalysesMade - analyses, change.analysedAgain ? 1 : 0) << change.what;
    for (int i = 1; i <= n; ++i) {
      EXPECT_NEAR(x[first + i - 1], expected[i], 1E-17L * (1 + std::fabs(expected[i])))
          << change.what;
    }
  }
}

// A shortage while ordering the columns, and one while factorising with a
// kept order.
TEST(SparseLU, MemoryShortageEndsTheSolveWithItsMessage) {
  for (const bool orderKept : {false, true}) {
    ResetAllGlobalState();
    LoadMatrix(2, {{1, 1, 1}, {2, 2, 1}});
    std::vector<Extended> rhs{0, 1, 2};
    if (orderKept) {
      SparseLUSolve(rhs);
      ASSERT_EQ(ErrorState, 0);
    }
    InjectAllocationFailures(1);
    SparseLUSolve(rhs);
    EXPECT_EQ(ErrorState, 75);
    EXPECT_EQ(rhs[1], 1);
    EXPECT_EQ(rhs[2], 2);
  }
}

}  // namespace
}  // namespace zol
