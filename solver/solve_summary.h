// What each solver block's Newton iterations came to in the last solve: why
// they stopped, how far they got and where the largest residual and change
// lie.  Filled where a block's solve ends; the failure messages, the command
// line's /VERBOSE lines and the windows that report on a solve read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

enum class BlockStop {
  Residual,    // converged: the largest residual is below its tolerance
  Change,      // converged: the largest change is below its tolerance
  Iterations,  // the iteration limit was reached
  Time,        // the time limit was exceeded
  Cancelled,   // the user asked to stop
  Singular,    // the Jacobian stayed singular or ill-conditioned
  Error,       // another error ended the block
};

struct BlockSolveSummary {
  std::int32_t Block = 0;
  std::string Program;  // the Module or Subprogram solved; empty for the main program
  BlockStop Reason = BlockStop::Error;
  std::int32_t Iterations = 0;
  int Restarts = 0;                  // restarts from random values after a singular Jacobian
  Extended MaxResidual = 0;          // relative, with its sign
  std::int32_t MaxResidualLine = 0;  // line of its equation; 0 when unknown
  std::string MaxResidualEquation;   // the equation as compiled
  Extended MaxChange = 0;
  std::string MaxChangeVariable;  // empty when no variable changed
  double Seconds = 0;             // time the block took

  bool Converged() const { return Reason == BlockStop::Residual || Reason == BlockStop::Change; }
};

// The blocks of the last solve, in the order they ended; a block solved
// twice keeps its last record.  A solve of the main program starts afresh.
const std::vector<BlockSolveSummary>& LastSolveSummaries();
// The record of block b of the main program, or of the named program;
// nullptr when that block was not solved.
const BlockSolveSummary* BlockSummary(std::int32_t b, const std::string& program = "");

void ClearSolveSummaries();
void KeepBlockSummary(const BlockSolveSummary& summary);

// "converged on the residual", "stopped at the iteration limit", ...
std::string BlockStopText(BlockStop reason);
// One line for the summary: block, reason, iterations, restarts, largest
// residual and its equation, largest change and its variable.  The time is
// left out, so that the line of a model is the same on every run.
std::string BlockSummaryLine(const BlockSolveSummary& summary);

}  // namespace zol
