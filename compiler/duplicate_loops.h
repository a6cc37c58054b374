// DUPLICATE loops: "DUPLICATE i=1,3", body lines and a matching END repeat
// the body once for every whole number from the lower to the upper limit.
// While a loop is open its lines are only collected; the outermost END
// expands them.  In the main program, Modules and Subprograms each line is
// compiled once per index with the loop variable replaced by the index's
// digits; inside Functions and Procedures the loop becomes statements with
// generated labels (28000 + k) that the evaluator runs.  Loops nest, one
// inner loop per loop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zol {

// A collected body line, with where it stands in the Equations text and the
// unit-check setting in force there.  The line "DUPLICATE" marks the place
// of the inner loop in its outer loop's body.
struct DuplicateLineRec {
  std::string Text;
  std::int32_t SelBeg = 0;
  std::int32_t SelEnd = 0;
  std::int32_t LineNo = 0;
  bool CheckUnits = true;
};
// The Text of that line.
inline constexpr const char* InnerLoopMarker = "DUPLICATE";

inline constexpr std::int32_t LoopIndexNotSet = -999;

// One loop.  Current and Low are LoopIndexNotSet before the loop is
// expanded; Substituted tells whether the last substitution replaced this
// loop's variable somewhere.
struct DuplicateLoopRec {
  DuplicateLoopRec* Outer = nullptr;
  DuplicateLoopRec* Inner = nullptr;
  std::int32_t Current = LoopIndexNotSet;
  std::int32_t Low = LoopIndexNotSet;
  std::string LowText;
  std::string HighText;
  std::string LoopVar;
  std::vector<DuplicateLineRec> Lines;
  std::int32_t SelBeg = 0;
  std::int32_t SelEnd = 0;
  std::int32_t LineNo = 0;
  // Where the loop's END stands.
  std::int32_t EndSelBeg = 0;
  std::int32_t EndSelEnd = 0;
  std::int32_t EndLineNo = 0;
  bool Substituted = false;
};

// The outermost loop (null when none) and the innermost loop still
// collecting lines (null when no loop is open).
extern DuplicateLoopRec* DuplicateLoops;
extern DuplicateLoopRec* OpenDuplicateLoop;
// An inner loop's END has been met since the outermost loop began.
extern bool InnerLoopClosed;

// A DUPLICATE header, the END of an open loop, or a line collected into an
// open loop: true when the statement was taken.  Errors: 219 (a second inner
// loop), 221 (no "=" or no separator), 224 (a loop variable in use), those
// of the variable name, and those of the expansion at the outermost END.
bool CompileDuplicateStatement(const std::string& statement, std::int32_t selBeg,
                               std::int32_t selEnd);

// A loop is collecting lines.
bool DuplicateLoopOpen();

// Unrolls the loop (main program, Modules, Subprograms) or builds it as
// routine statements (CurrentRoutine above 0).
void ExpandDuplicateLoop(DuplicateLoopRec& loop);

// Replaces, in text, the variable of the first loop and of every loop inside
// it by its current index (whole names only, not in units "[...]" after a
// blank).  True when every one of these loops is at its first index.
bool SubstituteLoopIndices(DuplicateLoopRec& first, std::string& text);

// The whole-number value of a limit text of the loop, the indices of the
// loops around it put in first.  Error 227 names "DUPLICATE" (help 102) and
// gives -1.
long EvaluateLoopLimit(const DuplicateLoopRec& loop, const std::string& text);

// The variable of a loop being expanded that the upper-case name stands
// for, or, in an unrolled line, that was replaced by the digits the name
// is; empty when none.
std::string LoopVariableInUse(const std::string& upperName);

// Frees every loop and line.
void DisposeDuplicateLoops();

}  // namespace zol
