// The expansion of a closed DUPLICATE loop: unrolled into one equation per
// line and index outside Functions and Procedures, built as a loop of
// statements with generated labels inside them.
#include <memory>
#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "compiler/duplicate_loops.h"
#include "compiler/equation_records.h"
#include "compiler/if_blocks.h"
#include "compiler/setup_pass.h"
#include "compiler/statement_compiler.h"
#include "core/held_value.h"
#include "core/equation_arena.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/user_interrupt.h"
#include "core/compiling_window.h"

namespace zol {

namespace {

constexpr std::int32_t FirstLoopLabel = 28000;

// An error is shown at the line (or loop header) that caused it.
void PointErrorAt(std::int32_t selBeg, std::int32_t selEnd, std::int32_t lineNo) {
  StatementSelBeg = selBeg;
  StatementSelEnd = selEnd;
  SetUpLineNo = lineNo;
}
void PointErrorAt(const DuplicateLineRec& line) {
  PointErrorAt(line.SelBeg, line.SelEnd, line.LineNo);
}

bool Stopped() { return ErrorState != 0 || InterruptRequested; }

// One record per loop of the chain, outermost first, for the equation made
// from a line at the first repetition of every loop.
OwnedChain<LoopIndexRec> LoopIndexList(const DuplicateLoopRec& first) {
  OwnedChain<LoopIndexRec> list;
  LoopIndexRec** link = &list.Head();
  for (const DuplicateLoopRec* loop = &first; loop; loop = loop->Inner) {
    *link = new LoopIndexRec{loop->LoopVar, loop->LowText, loop->HighText, loop->Substituted};
    link = &(*link)->next;
  }
  return list;
}

// The first copy of a line keeps the line as written, compiled on its own,
// for the displays of the loop.
void AttachLoopTemplate(EquationRec& copy, const DuplicateLineRec& line) {
  // The next line links behind the last equation made, which in complex mode
  // is the copy's imaginary twin, not the copy: compiling on its own
  // leaves CurrentEquation there.
  auto info = std::make_unique<LoopEqnRec>();
  info->LoopEqnHndl = CompileDetachedStatement(line.Text, line.SelBeg, line.SelEnd, line.LineNo);
  ErrorState = 0;  // the copy compiled; the line as written is only shown
  info->LoopIndexInfo = LoopIndexList(*DuplicateLoops);
  copy.LoopEqnInfo = std::move(info);
}

// Unrolls a loop in the main program, a Module or a Subprogram.  The
// DUPLICATE and END lines become no equations; each is kept, for the
// displays, on the first shown copy inside its loop (the copy that carries
// the line as written).
class LoopUnroller {
 public:
  void Unroll(DuplicateLoopRec& loop) {
    loop.Low = static_cast<std::int32_t>(EvaluateLoopLimit(loop, loop.LowText));
    const long high = ErrorState == 0 ? EvaluateLoopLimit(loop, loop.HighText) : 0;
    if (ErrorState != 0) {
      PointErrorAt(loop.SelBeg, loop.SelEnd, loop.LineNo);
      return;
    }
    // An inner loop is unrolled again at every index of its outer loops;
    // only its first unrolling is shown.
    const bool shown = OuterLoopsAtFirstIndex(loop);
    EquationRec* header = nullptr;
    if (shown) {
      pendingHeaders_.push_back(LoopLine(1, loop.SelBeg, loop.SelEnd, loop.LineNo));
      header = pendingHeaders_.back().get();
      header->LoopEqnInfo = std::make_unique<LoopEqnRec>();
      header->LoopEqnInfo->LoopIndexInfo =
          new LoopIndexRec{loop.LoopVar, loop.LowText, loop.HighText, false};
    }
    for (long index = loop.Low; index <= high; ++index) {
      PollUserInterrupt();
      loop.Current = static_cast<std::int32_t>(index);
      for (const DuplicateLineRec& line : loop.Lines) {
        if (Stopped()) {
          PointErrorAt(line);
          return;
        }
        if (line.Text.empty()) continue;
        if (line.Text == InnerLoopMarker) {
          Unroll(*loop.Inner);
          if (Stopped()) return;  // shown where the inner loop stopped
          loop.Inner->Current = loop.Inner->Low;
        } else {
          UnrollLine(line);
          if (Stopped()) {
            PointErrorAt(line);
            return;
          }
        }
      }
      if (Stopped()) return;
    }
    if (!shown) return;
    if (!pendingHeaders_.empty() && pendingHeaders_.back().get() == header) {
      pendingHeaders_.pop_back();  // no line of the loop shows, nor its ends
      return;
    }
    OwnedEquation end = LoopLine(2, loop.EndSelBeg, loop.EndSelEnd, loop.EndLineNo);
    end->EHide = lastShown_->EHide;
    lastShown_->LoopEqnInfo->EndLines.push_back(std::move(end));
  }

 private:
  static bool OuterLoopsAtFirstIndex(const DuplicateLoopRec& loop) {
    for (const DuplicateLoopRec* outer = loop.Outer; outer; outer = outer->Outer)
      if (outer->Current != outer->Low) return false;
    return true;
  }

  // A DUPLICATE (1) or END (2) line as a record of its own.
  static OwnedEquation LoopLine(std::int32_t duplicateInd, std::int32_t selBeg, std::int32_t selEnd,
                                std::int32_t lineNo) {
    OwnedEquation line(MakeEquationRecord());
    line->DuplicateInd = duplicateInd;
    line->SelBeg = selBeg;
    line->SelEnd = selEnd;
    line->LineNo = lineNo;
    return line;
  }

  void UnrollLine(const DuplicateLineRec& line) {
    std::string text = line.Text;
    const bool firstRepetition = SubstituteLoopIndices(*DuplicateLoops, text);
    UpdateCompilingWindow(line.LineNo);
    if (ErrorState != 0) return;
    EquationRec* const before = CurrentEquation;
    EquationRec* copy = nullptr;
    {
      const Held<bool> unitCheck(CheckUnitsEnabled, line.CheckUnits);
      CompileStatement(text, line.SelBeg, line.SelEnd, line.LineNo);
      copy = CurrentEquation;
      FinishStatementEquation(copy, text, line.SelEnd);
    }
    if (ErrorState != 0 || !copy || copy == before) return;
    copy->IsLoopEqn = true;
    DisposeLoopInfo(*copy);
    if (!firstRepetition) return;
    AttachLoopTemplate(*copy, line);
    for (OwnedEquation& header : pendingHeaders_) {
      header->EHide = copy->EHide;
      copy->LoopEqnInfo->HeaderLines.push_back(std::move(header));
    }
    pendingHeaders_.clear();
    lastShown_ = copy;
  }

  // Headers of loops whose first shown copy is still to come, outermost first.
  std::vector<OwnedEquation> pendingHeaders_;
  EquationRec* lastShown_ = nullptr;
};

// Builds the loop inside a Function or Procedure.  The statements it adds
// stand at the loop's first body line; the body lines at their own.
class RoutineLoopBuilder {
 public:
  explicit RoutineLoopBuilder(const DuplicateLoopRec& loop)
      : loop_(loop), place_(FirstLinePlace(loop)) {}

  void Build() {
    UserFunctionRec& routine = *UserFunctions[CurrentRoutine];
    const std::string& i = loop_.LoopVar;
    // The counter is assigned whatever AllowEqual holds: ":=" is always an
    // assignment.
    EquationRec* start = Generated(i + ":=" + loop_.LowText + "-1", 1);
    if (!start) return;
    DisposeLoopInfo(*start);
    start->LoopEqnInfo = std::make_unique<LoopEqnRec>();
    start->LoopEqnInfo->LoopIndexInfo =
        new LoopIndexRec{loop_.LoopVar, loop_.LowText, loop_.HighText, false};

    const std::string top = std::to_string(FirstLoopLabel + ++routine.LoopLabelCount);
    const std::string exit = std::to_string(FirstLoopLabel + ++routine.LoopLabelCount);
    EquationRec* label = Generated(top + ":", -1);
    if (!label) return;
    if (!Generated("if (round(" + i + ")>=round(" + loop_.HighText + ")) then goto " + exit, -1))
      return;
    MarkTest(label->NextEqn);
    if (!Generated(i + ":=" + i + "+1", -1)) return;

    for (const DuplicateLineRec& line : loop_.Lines) {
      if (line.Text == InnerLoopMarker) {
        RoutineLoopBuilder(*loop_.Inner).Build();
      } else if (!line.Text.empty()) {
        CompileBodyLine(line);
        if (ErrorState != 0) PointErrorAt(line);
      }
      if (ErrorState != 0) return;
    }

    // The jump back and the exit follow the last body line: a loop without
    // one has no exit, which the routine's END reports (341).
    if (loop_.Lines.empty()) return;
    EquationRec* back = Generated("goto " + top, -1);
    if (!back) return;
    back->SelBeg = back->SelEnd;
    Generated(exit + ":", 2);
  }

 private:
  static DuplicateLineRec FirstLinePlace(const DuplicateLoopRec& loop) {
    for (const DuplicateLineRec& line : loop.Lines)
      if (line.Text != InnerLoopMarker) return line;
    return {"", loop.SelBeg, loop.SelEnd, loop.LineNo, true};
  }

  // Compiles a generated statement; its equation, or null after an error.
  EquationRec* Generated(const std::string& statement, std::int32_t duplicateInd) const {
    CompileStatement(statement, place_.SelBeg, place_.SelEnd, place_.LineNo);
    if (ErrorState != 0) {
      PointErrorAt(place_);
      return nullptr;
    }
    CurrentEquation->DuplicateInd = duplicateInd;
    return CurrentEquation;
  }

  // The loop test and its jump are no lines of the text.
  void MarkTest(EquationRec* test) const {
    if (!test || !test->TestHndl) return;
    for (EquationRec* eqn : {test, test->TestHndl->ThenEqnHndl, test->TestHndl->ElseEqnHndl}) {
      if (!eqn) continue;
      eqn->LineNo = -1;
      eqn->DuplicateInd = -1;
      eqn->SelBeg = place_.SelBeg;
      eqn->SelEnd = place_.SelEnd;
    }
  }

  static void CompileBodyLine(const DuplicateLineRec& line) {
    // IF blocks in the body read the line number from the pass.
    const Held<std::int32_t> lineNo(SetUpLineNo, line.LineNo);
    const Held<bool> unitCheck(CheckUnitsEnabled, line.CheckUnits);
    if (!ExpandIfBlock(line.Text, line.SelBeg, line.SelEnd) && ErrorState == 0)
      CompileStatement(line.Text, line.SelBeg, line.SelEnd, line.LineNo);
  }

  const DuplicateLoopRec& loop_;
  DuplicateLineRec place_;
};

}  // namespace

void ExpandDuplicateLoop(DuplicateLoopRec& loop) {
  // The pass goes on counting lines from the END; an error is shown at its
  // own line.
  const std::int32_t endLine = SetUpLineNo;
  if (CurrentRoutine > 0) {
    RoutineLoopBuilder(loop).Build();
  } else {
    LoopUnroller().Unroll(loop);
  }
  if (ErrorState == 0) SetUpLineNo = endLine;
}

}  // namespace zol
