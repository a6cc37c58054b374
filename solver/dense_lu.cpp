#include "solver/dense_lu.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "core/user_interface.h"
#include "solver/pivot_choice.h"

namespace zol {

namespace {

// Columns eliminated together before the rest of the matrix is updated.
constexpr int PanelWidth = 32;
// Rows of the rest updated together, so that their part of the panel stays
// in the cache while every column passes.
constexpr int RowChunk = 64;

class DenseFactoriser {
 public:
  DenseFactoriser(DenseLU& lu, const std::vector<int>& preferredRow,
                  const std::vector<int>& rowLength)
      : lu_(lu), m_(lu.m), preferredRow_(preferredRow), rowLength_(rowLength), positionOf_(m_) {
    lu_.rowAt.resize(m_);
    std::iota(lu_.rowAt.begin(), lu_.rowAt.end(), 0);
    std::iota(positionOf_.begin(), positionOf_.end(), 0);
  }

  int Run(Extended& lastMagnitude);

 private:
  int ChoosePivot(int j, Extended largest) const;
  void SwapRows(int i, int p);
  void SolveForPanelRows(int j0, int j1);
  void UpdateRest(int j0, int j1);

  DenseLU& lu_;
  const int m_;
  const std::vector<int>& preferredRow_;
  const std::vector<int>& rowLength_;
  std::vector<int> positionOf_;  // where each starting row is now
  std::vector<Extended> panel_;  // the panel's L below it, row by row
};

int DenseFactoriser::ChoosePivot(int j, Extended largest) const {
  PivotChoice choice(largest);
  const int preferred = preferredRow_[j] < 0 ? -1 : positionOf_[preferredRow_[j]];
  if (preferred >= j && choice.Acceptable(std::fabs(lu_.At(preferred, j)))) return preferred;
  for (int i = j; i < m_; ++i)
    choice.Consider(i, std::fabs(lu_.At(i, j)), rowLength_[lu_.rowAt[i]]);
  return choice.Row();
}

void DenseFactoriser::SwapRows(int i, int p) {
  for (int c = 0; c < m_; ++c) std::swap(lu_.At(i, c), lu_.At(p, c));
  std::swap(lu_.rowAt[i], lu_.rowAt[p]);
  positionOf_[lu_.rowAt[i]] = i;
  positionOf_[lu_.rowAt[p]] = p;
}

// U of the panel's rows right of the panel: solved with its unit lower triangle.
void DenseFactoriser::SolveForPanelRows(int j0, int j1) {
  for (int c = j1; c < m_; ++c) {
    for (int j = j0; j < j1; ++j) {
      const Extended u = lu_.At(j, c);
      if (u == 0) continue;
      for (int i = j + 1; i < j1; ++i) lu_.At(i, c) -= lu_.At(i, j) * u;
    }
  }
}

// Subtracts L (below the panel) times U (right of it) from the rest, two
// rows by two columns at a time with the four entries in registers.  Each
// entry takes its products one by one in panel order, as eliminating one
// column at a time would: an equation that repeats another then still ends
// in an exact zero pivot, which is how a singular block is recognised.
void DenseFactoriser::UpdateRest(int j0, int j1) {
  const int w = j1 - j0;
  const int rows = m_ - j1;
  panel_.resize(static_cast<std::size_t>(rows) * w);
  for (int i = 0; i < rows; ++i) {
    for (int k = 0; k < w; ++k)
      panel_[static_cast<std::size_t>(i) * w + k] = lu_.At(j1 + i, j0 + k);
  }
  // An entry left over at an odd edge, alone.
  auto updateOne = [&](int r, int c) {
    const Extended* l = &panel_[static_cast<std::size_t>(r) * w];
    const Extended* u = &lu_.At(j0, c);
    Extended s = lu_.At(j1 + r, c);
    for (int k = 0; k < w; ++k) s -= l[k] * u[k];
    lu_.At(j1 + r, c) = s;
  };
  for (int r0 = 0; r0 < rows; r0 += RowChunk) {
    const int r1 = std::min(rows, r0 + RowChunk);
    int c = j1;
    for (; c + 1 < m_; c += 2) {
      const Extended* u0 = &lu_.At(j0, c);
      const Extended* u1 = &lu_.At(j0, c + 1);
      int r = r0;
      for (; r + 1 < r1; r += 2) {
        const Extended* l0 = &panel_[static_cast<std::size_t>(r) * w];
        const Extended* l1 = l0 + w;
        Extended s00 = lu_.At(j1 + r, c), s01 = lu_.At(j1 + r, c + 1);
        Extended s10 = lu_.At(j1 + r + 1, c), s11 = lu_.At(j1 + r + 1, c + 1);
        for (int k = 0; k < w; ++k) {
          s00 -= l0[k] * u0[k];
          s01 -= l0[k] * u1[k];
          s10 -= l1[k] * u0[k];
          s11 -= l1[k] * u1[k];
        }
        lu_.At(j1 + r, c) = s00;
        lu_.At(j1 + r, c + 1) = s01;
        lu_.At(j1 + r + 1, c) = s10;
        lu_.At(j1 + r + 1, c + 1) = s11;
      }
      if (r < r1) {
        updateOne(r, c);
        updateOne(r, c + 1);
      }
    }
    if (c < m_) {
      for (int r = r0; r < r1; ++r) updateOne(r, c);
    }
  }
}

int DenseFactoriser::Run(Extended& lastMagnitude) {
  for (int j0 = 0; j0 < m_; j0 += PanelWidth) {
    const int j1 = std::min(m_, j0 + PanelWidth);
    for (int j = j0; j < j1; ++j) {
      UI().ProcessMessages();
      Extended largest = 0;
      for (int i = j; i < m_; ++i) largest = std::max(largest, std::fabs(lu_.At(i, j)));
      lastMagnitude = largest;
      if (largest <= SmallestPivot) return j;
      const int p = ChoosePivot(j, largest);
      if (p != j) SwapRows(j, p);
      const Extended pivot = lu_.At(j, j);
      lastMagnitude = std::fabs(pivot);
      for (int i = j + 1; i < m_; ++i) lu_.At(i, j) /= pivot;
      for (int c = j + 1; c < j1; ++c) {
        const Extended u = lu_.At(j, c);
        if (u == 0) continue;
        for (int i = j + 1; i < m_; ++i) lu_.At(i, c) -= lu_.At(i, j) * u;
      }
    }
    if (j1 == m_) break;
    SolveForPanelRows(j0, j1);
    UpdateRest(j0, j1);
  }
  return -1;
}

}  // namespace

int FactoriseDense(DenseLU& lu, const std::vector<int>& preferredRow,
                   const std::vector<int>& rowLength, Extended& lastMagnitude) {
  DenseFactoriser factoriser(lu, preferredRow, rowLength);
  return factoriser.Run(lastMagnitude);
}

}  // namespace zol
