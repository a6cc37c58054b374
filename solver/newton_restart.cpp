// Restarts of a solver block from random values after a singular Jacobian.
#include <cmath>
#include <random>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "solver/newton_solver.h"
#include "solver/newton_work.h"
#include "solver/solver_state.h"

namespace zol {

namespace {

constexpr int MaxRandomStarts = 10;
constexpr int SuccessesWanted = 2;
// A restart that factorised but only through a pivot this small is reported.
constexpr Extended TinyPivot = 1E-20L;

std::mt19937_64 RandomStarts;

void ResetRandomStarts() { RandomStarts.seed(std::mt19937_64::default_seed); }
ZOL_RESET_HOOK(ResetRandomStarts)

// Uniform in [0, 1).
Extended NextRandom() { return std::generate_canonical<long double, 64>(RandomStarts); }

// Every variable of the block gets a random value: inside its limits when
// both are finite, else a quarter to three quarters of its guess.
void SetRandomValues() {
  BlockRec& block = *CurrentBlock;
  for (std::int32_t k = block.RowStart; k <= block.RowStop && ErrorState <= 0; ++k) {
    const std::int32_t varNo = ColumnVariable(k);
    if (varNo == 0) continue;
    VariableRec& v = *block.Variable[varNo];
    const Extended r = NextRandom();
    const Extended old = v.Value;
    if (std::fabs(v.Lower) < InfinityValue && std::fabs(v.Upper) < InfinityValue) {
      v.Value = v.Lower + r * (v.Upper - v.Lower);
    } else {
      v.Value = v.Guess * ((r - 0.5L) * 0.5L + 0.5L);
    }
    RecordVariableChange(k, varNo, old);
  }
}

}  // namespace

void RestartFromRandomValues() {
  int attempts = 0;
  int successes = 0;
  do {
    ++attempts;
    ErrorState = 0;
    ErrorHelpContext = 0;
    SetRandomValues();
    if (ErrorState <= 0) BlockResiduals(true);
    if (ErrorState <= 0) {
      InJacobian = true;
      ComputeJacobian();
      InJacobian = false;
    }
    if (ErrorState <= 0) SolveNewtonStep();
    successes = ErrorState > 0 ? 0 : successes + 1;
  } while ((ErrorState > 0 || successes < SuccessesWanted) && attempts < MaxRandomStarts);

  if (ErrorState <= 0 && LastPivotMagnitude < TinyPivot) {
    SetError(ErrIllConditionedBlock, std::to_string(LastFactorBlock), "");
  }
}

}  // namespace zol
