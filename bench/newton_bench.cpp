// Solving the discretised u'' = exp(u), u(0) = u(1) = 0, on N inner points as
// one solver block through SolveEquations, against a plain Newton loop on
// Eigen's SparseLU with the analytic Jacobian; both in 80-bit reals and both
// stopping on the same relative residual.
#include <benchmark/benchmark.h>

#include <Eigen/SparseLU>
#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/settings.h"
#include "solver/newton_solver.h"
#include "solver/sparse_structure.h"

namespace {

using zol::Extended;

// Twenty-one digits with the L suffix fill an 80-bit real; a plain double literal would shift the
// base of the power and so the solution.
constexpr Extended E = 2.71828182845904523536L;

// Equation i, scaled by K = (N + 1)^2 so its left side is of order 1:
//   K * (u[i-1] - 2 u[i] + u[i+1]) = e ^ u[i]
void BuildSystem(int n) {
  zol::ResetAllGlobalState();
  zol::BlockRec& block = *zol::MainBlock;
  // One over the square of the grid step, so n = 1000 gives 1002001.
  const Extended k = static_cast<Extended>(n + 1) * (n + 1);
  for (int i = 1; i <= n; ++i) {
    auto* v = new zol::VariableRec;
    v->Name = "U" + std::to_string(i);
    v->UCName = v->Name;
    v->Value = 0;
    v->InUse = static_cast<zol::SmallInt>(i);
    // The block owns the variable from here on; the raw pointer serves only to fill it.
    block.Variable.push_back(std::unique_ptr<zol::VariableRec>(v));
    block.VarRefNo[i] = static_cast<zol::SmallInt>(i);
  }
  block.NVars = block.NVarRefNo = block.NEqns = static_cast<zol::SmallInt>(n);

  // Points at the slot the next equation goes into, first the list head and then each NextEqn, so
  // the list keeps row order without a special case for row 1.
  zol::EquationRec** link = &block.FirstEqnHndl.Head();
  for (int i = 1; i <= n; ++i) {
    auto* eq = new zol::EquationRec;
    // Equations are stored in postfix order: -1 stands for the next unused entry of ConArray, so
    // constants must be pushed in the order they are read.
    auto constant = [eq](Extended c) {
      eq->PolArray.push_back(-1);
      eq->ConArray.push_back(c);
    };
    // A variable takes two entries, -2 and then its index.
    auto variable = [eq](int v) {
      eq->PolArray.push_back(-2);
      eq->PolArray.push_back(v);
    };
    // The left boundary value enters as a constant 0 so that the subtraction below still has two
    // operands. Row 1 becomes: 0 2 u1 * - u2 + k * e u1 ^ =.
    if (i > 1)
      variable(i - 1);
    else
      constant(0);
    constant(2);
    variable(i);
    eq->PolArray.insert(eq->PolArray.end(), {8, 6});  // * -
    // At the right boundary the zero term and its plus are dropped together, which keeps the
    // operand count balanced.
    if (i < n) {
      variable(i + 1);
      eq->PolArray.push_back(5);  // +
    }
    constant(k);
    eq->PolArray.push_back(8);  // *
    constant(E);
    variable(i);
    eq->PolArray.insert(eq->PolArray.end(), {11, 7});  // ^ =
    eq->NPols = static_cast<std::int32_t>(eq->PolArray.size());
    eq->NCons = static_cast<std::int32_t>(eq->ConArray.size());
    *link = eq;
    link = &eq->NextEqn;
    block.LastEqnHndl = eq;
    // A row holds its own column and the neighbours that exist, added from high to low: row 1
    // gives 2, 1 and row 2 gives 3, 2, 1.
    for (int c = std::min(n, i + 1); c >= std::max(1, i - 1); --c) {
      zol::AddSparseElement(block, i, c, c, eq);
    }
  }
  // All n rows form a single block, rows 1 to n.
  block.Blocks = 1;
  block.StartElem[1] = static_cast<zol::SmallInt>(n);
  block.RowStart = 1;
  block.RowStop = static_cast<zol::SmallInt>(n);
  zol::RebuildColumnLists();
}

void Ours(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The solve overwrites the values, so each round rebuilds the system, untimed, to start again
    // from u = 0.
    state.PauseTiming();
    BuildSystem(n);
    state.ResumeTiming();
    zol::SolveEquations();
    if (zol::ErrorState != 0)
      state.SkipWithError(("error " + std::to_string(zol::ErrorState)).c_str());
  }
  state.counters["iterations"] = zol::MainBlock->Iteration;
  state.counters["u_mid"] = static_cast<double>(zol::MainBlock->Variable[(n + 1) / 2]->Value);
}

void EigenNewton(benchmark::State& state) {
  using Vector = Eigen::Matrix<Extended, Eigen::Dynamic, 1>;
  const int n = static_cast<int>(state.range(0));
  const Extended k = static_cast<Extended>(n + 1) * (n + 1);
  const Extended tolerance = zol::StoredStopCriteria.ResidTol;
  int iterations = 0;
  Vector u;
  for (auto _ : state) {
    // The same zero start as the other benchmark; here the set-up of the matrix is timed too.
    u = Vector::Zero(n);
    Vector r(n);
    Eigen::SparseMatrix<Extended> jacobian(n, n);
    jacobian.reserve(Eigen::VectorXi::Constant(n, 3));
    // Fills the whole tridiagonal pattern before it is analysed. The off-diagonal derivatives are
    // the constant k and stay as they are; the diagonal entries only hold places until the loop
    // sets them.
    for (int i = 0; i < n; ++i) {
      for (int c = std::max(0, i - 1); c <= std::min(n - 1, i + 1); ++c) jacobian.insert(i, c) = k;
    }
    jacobian.makeCompressed();
    Eigen::SparseLU<Eigen::SparseMatrix<Extended>, Eigen::COLAMDOrdering<int>> lu;
    // The pattern stays the same, so one analysis serves every factorisation below.
    lu.analyzePattern(jacobian);
    iterations = 0;
    for (;;) {
      Extended maxRelative = 0;
      for (int i = 0; i < n; ++i) {
        const Extended left = k * ((i > 0 ? u[i - 1] : 0) - 2 * u[i] + (i < n - 1 ? u[i + 1] : 0));
        // At the zero start left is 0 and right is 1, so the residual -1 is taken as it is instead
        // of being divided by zero.
        const Extended right = std::exp(u[i]);
        r[i] = left - right;
        const Extended relative = std::fabs(left) > 1E-20L ? r[i] / left : r[i];
        maxRelative = std::max(maxRelative, std::fabs(relative));
      }
      // Tested before the step, so iterations counts the steps taken, at most 50.
      if (maxRelative < tolerance || iterations >= 50) break;
      ++iterations;
      // The derivative of left - right by u[i]; coeffRef finds an existing entry, so the
      // compressed pattern is kept.
      for (int i = 0; i < n; ++i) jacobian.coeffRef(i, i) = -2 * k - std::exp(u[i]);
      lu.factorize(jacobian);
      u -= lu.solve(r);
    }
    benchmark::DoNotOptimize(u.data());
  }
  state.counters["iterations"] = iterations;
  // Counted from 0: n = 1000 reads u[499], the 500th inner point, as a check that both solvers
  // reach the same solution.
  state.counters["u_mid"] = static_cast<double>(u[(n - 1) / 2]);
}

}  // namespace

BENCHMARK(Ours)->Arg(1000)->Arg(4000)->Arg(12000)->Unit(benchmark::kMillisecond);
BENCHMARK(EigenNewton)->Arg(1000)->Arg(4000)->Arg(12000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
