#include "solver/dense_lu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zol {
namespace {

DenseLU RandomMatrix(int m, std::mt19937& rng) {
  std::uniform_real_distribution<double> value(-1, 1);
  DenseLU lu;
  lu.m = m;
  lu.a.resize(static_cast<std::size_t>(m) * m);
  for (auto& entry : lu.a) entry = value(rng);
  return lu;
}

int Factorise(DenseLU& lu) {
  Extended last = 0;
  return FactoriseDense(lu, std::vector<int>(lu.m, -1), std::vector<int>(lu.m, 1), last);
}

// Sizes below, at and across the width of the panels.
TEST(DenseLU, FactorsMultiplyBackToTheRowsTheyCameFrom) {
  std::mt19937 rng(3);
  for (const int m : {1, 2, 32, 33, 97}) {
    const DenseLU original = RandomMatrix(m, rng);
    DenseLU lu = original;
    ASSERT_EQ(Factorise(lu), -1) << m;
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < m; ++j) {
        Extended product = 0;
        for (int k = 0; k <= std::min(i, j); ++k)
          product += (k == i ? 1 : lu.At(i, k)) * lu.At(k, j);
        ASSERT_NEAR(product, original.At(lu.rowAt[i], j), 1E-16L) << m << " " << i << " " << j;
      }
    }
  }
}

// Each entry takes its products in the order of one-column-at-a-time
// elimination, so a repeated row cancels exactly wherever it meets its twin.
TEST(DenseLU, RepeatedRowEndsInAZeroPivot) {
  std::mt19937 rng(8);
  for (const int twin : {1, 40, 90}) {
    DenseLU lu = RandomMatrix(100, rng);
    for (int j = 0; j < lu.m; ++j) lu.At(twin + 5, j) = lu.At(twin, j);
    EXPECT_GE(Factorise(lu), 0) << twin;
  }
}

TEST(DenseLU, PreferredRowPivotsWhenWithinATenthOfTheLargest) {
  struct Case {
    Extended preferred;
    int pivotRow;
  };
  // Column 0 holds 1 (row 0), 0.2 (row 1) and the preferred row 2's entry.
  for (const Case c : {Case{0.5L, 2}, Case{0.05L, 0}}) {
    DenseLU lu;
    lu.m = 3;
    lu.a = {1, 0.2L, c.preferred, 0, 1, 0, 0, 0, 1};
    Extended last = 0;
    ASSERT_EQ(FactoriseDense(lu, {2, -1, -1}, {1, 1, 1}, last), -1);
    EXPECT_EQ(lu.rowAt[0], c.pivotRow) << c.preferred;
  }
}

}  // namespace
}  // namespace zol
