#include "solver/block_call.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/message_ids.h"
#include "core/ticks.h"
#include "solver/blocking.h"
#include "solver/newton_solver.h"

namespace zol {

static HandlerSlot<BlockCallDirectives> Directives;
BlockCallDirectives& BlockCallWork() { return Directives.Get(); }
void SetBlockCallDirectives(BlockCallDirectives* handler) { Directives.Set(handler); }

static void ResetBlockCallDirectives() { Directives.Set(nullptr); }
ZOL_RESET_HOOK(ResetBlockCallDirectives)

namespace {

constexpr int HelpBlockCalls = 361;

// A main-program variable that never had a value.
bool NeverSet(const VariableRec& v) { return v.Value == UnsetGuess; }

class BlockCall {
 public:
  BlockCall(EvaluationFrame& frame, BlockRec& block)
      : f_(frame), block_(block), caller_(CurrentBlock) {}

  void Run() {
    CurrentBlock = &block_;
    block_.TickStart = TickCount();
    const auto wanted = static_cast<int>(std::lround(f_.Values[f_.Top]));
    --f_.Top;
    bool changed = block_.NCalls < 1;
    block_.inUse = true;
    if (TakeInputs()) changed = true;
    if (!TakeCommonValues(changed)) return;
    block_.Iteration = 0;

    Extended value = UnsetValue;
    if (f_.Routine == 0 || block_.isSubProgram) {
      if (changed) Solve();
      value = OutputValue(wanted, changed);
    } else {
      ErrorHelpContext = HelpBlockCalls;
      ErrorState = ErrRoutineCallsModule;
    }
    f_.Values[++f_.Top] = value;
    if (f_.Complex && f_.Top <= ImagStackLimit) {
      f_.ImagTop = f_.Top;
      f_.Imag[f_.Top] = 0;
    }

    block_.AccumulatedTime += static_cast<std::int32_t>(
        std::abs(static_cast<long long>(TickCount()) - static_cast<long long>(block_.TickStart)));
    // One line a solve, of a solve that ended without error only.
    if (changed && ErrorState <= 0) BlockCallWork().AfterCall(block_);
    // An error inside a Subprogram is reported in it: it stays current.
    const bool reportInBlock = ErrorState > 0 && block_.isSubProgram && !block_.isExternal;
    if (!reportInBlock) CurrentBlock = caller_;
  }

 private:
  // Pops the inputs, last first, into the block's input variables; true when
  // one differs from the input of the last solve.
  bool TakeInputs() {
    bool changed = false;
    for (int i = block_.NIns; i >= 1; --i) {
      const Extended input = f_.Values[f_.Top--];
      block_.Variable[block_.VarNoIns[i]]->Value = input;
      if (input != block_.CopyBInsOuts[i]) changed = true;
    }
    return changed;
  }

  // The main program's values of the block's $COMMON variables; false (error
  // 333) when one was never set.
  bool TakeCommonValues(bool& changed) {
    for (const std::int32_t n : block_.CommonVarList) {
      VariableRec& own = *block_.Variable[n];
      const VariableRec& main = *MainBlock->Variable[own.CommonVarNo];
      if (NeverSet(main)) {
        SetError(ErrCommonVariableUndefined, main.Name);
        f_.EndAtOnce = true;
        CurrentBlock = caller_;
        return false;
      }
      if (main.Value != own.Value) changed = true;
      // The whole record, but the block's own links and bookkeeping.
      const VariableRec kept = own;
      own = main;
      own.CommonVarNo = kept.CommonVarNo;
      own.InUse = kept.InUse;
      own.GuessVarNo = kept.GuessVarNo;
      own.LowerVarNo = kept.LowerVarNo;
      own.UpperVarNo = kept.UpperVarNo;
      own.KeyVarNo = kept.KeyVarNo;
    }
    return true;
  }

  // A sparse structure is needed before the first solve: a Module used as a
  // function from the main program has none either.
  bool HasSparseStructure() const {
    if (block_.RowHead.empty()) return false;
    const int rows = std::min<int>(block_.NVarRefNo, static_cast<int>(block_.RowHead.size()) - 1);
    for (int r = 1; r <= rows; ++r)
      if (block_.RowHead[r]) return true;
    return block_.NVarRefNo == 0;
  }

  void Solve() {
    block_.NCalls += 1;
    block_.CallNo += 1;
    block_.MaxRes = block_.MaxChange = 0;
    if (!HasSparseStructure()) {
      if (block_.RowHead.empty()) AllocateSparseArrays(&block_);
      BlockEquations(&block_);
    }
    if (ErrorState <= 0) SolveEquations();
    CurrentBlock = &block_;
    if (ErrorState > 0) return;
    for (int k = 1; k <= block_.NOuts; ++k)
      block_.CopyBInsOuts[block_.NIns + k] = block_.Variable[block_.VarNoOuts[k]]->Value;
    for (int i = 1; i <= block_.NIns; ++i)
      block_.CopyBInsOuts[i] = block_.Variable[block_.VarNoIns[i]]->Value;
  }

  Extended OutputValue(int wanted, bool changed) {
    if (wanted < 1 || wanted > block_.NOuts) {
      if (ErrorState <= 0) ErrorState = ErrSyntaxOrUnknownFunction;
      return UnsetValue;
    }
    VariableRec& output = *block_.Variable[block_.VarNoOuts[wanted]];
    if (!changed) output.Value = block_.CopyBInsOuts[block_.NIns + wanted];
    return output.Value;
  }

  EvaluationFrame& f_;
  BlockRec& block_;
  BlockRec* const caller_;
};

}  // namespace

void EvaluateBlockCall(EvaluationFrame& frame) {
  const std::int32_t number = frame.Equation ? frame.Equation->CallBlockNo : 0;
  BlockRec* block = number >= 1 && static_cast<size_t>(number) < BlockList.size()
                        ? BlockList[static_cast<size_t>(number)]
                        : nullptr;
  if (!block || frame.Top < block->NIns + 1) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    frame.EndAtOnce = true;
    return;
  }
  BlockCall(frame, *block).Run();
}

}  // namespace zol
