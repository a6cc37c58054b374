// The call of a Module or Subprogram from compiled code (code 253).  On the
// stack, from the deepest: the block's inputs in order, then the number of
// the output wanted; the block is the one the equation's CallBlockNo names.
// A Subprogram is solved on its own for those inputs (only when they, or a
// $COMMON value it reads, changed since its last solve), and output k
// replaces them all.
//
// Errors: 249 (a Function or Procedure calls a Module; the value is the
// not-set marker), 333 (a $COMMON variable has no value in the main
// program), and those of the block's solve, reported in the block.
#pragma once

#include "core/builtin_codes.h"
#include "core/model.h"
#include "solver/evaluation_frame.h"

namespace zol {

void EvaluateBlockCall(EvaluationFrame& frame);

// The directives a block runs after each call ($EXPORT, $COPYTOLOOKUP): they
// are the compiler's, which registers the work here.  By default nothing.
class BlockCallDirectives {
 public:
  virtual ~BlockCallDirectives() = default;
  virtual void AfterCall(BlockRec& /*block*/) {}
};

// The registered handler, or the one that does nothing.
BlockCallDirectives& BlockCallWork();
// Registers handler (not owned; nullptr: none).
void SetBlockCallDirectives(BlockCallDirectives* handler);

}  // namespace zol
