/*
 * Keeps one summary for each pair of block number and program name, and words them for display.
 * KeepBlockSummary adds or replaces a record, BlockSummary looks one up, and BlockSummaryLine
 * builds its text through BlockStopText.
 */
#include "solver/solve_summary.h"

#include <set>
#include <utility>

#include "core/global_reset.h"
#include "core/number_text.h"

namespace zol {

namespace {

// KeptBlocks must hold exactly the pairs found here, so the two are changed together.
std::vector<BlockSolveSummary> Summaries;
// The blocks that Summaries holds, so that a new block is kept without a
// walk over every summary (a solve may have thousands of blocks).
std::set<std::pair<std::int32_t, std::string>> KeptBlocks;

ZOL_RESET_HOOK(ClearSolveSummaries)

std::string Number(Extended value) { return ValueToTextPlain(DecForm{FloatDecimal, 3}, value); }

}  // namespace

const std::vector<BlockSolveSummary>& LastSolveSummaries() { return Summaries; }

// The pointer leads into the vector itself, so the next KeepBlockSummary or ClearSolveSummaries
// can leave it dangling.
const BlockSolveSummary* BlockSummary(std::int32_t b, const std::string& program) {
  for (const BlockSolveSummary& s : Summaries) {
    if (s.Block == b && s.Program == program) return &s;
  }
  return nullptr;
}

void ClearSolveSummaries() {
  Summaries.clear();
  KeptBlocks.clear();
}

// The old record is erased only when the set already holds the pair. Keeping blocks 1, 2 and then
// 1 again leaves the order 2, 1.
void KeepBlockSummary(const BlockSolveSummary& summary) {
  auto same = [&](const BlockSolveSummary& s) {
    return s.Block == summary.Block && s.Program == summary.Program;
  };
  // A block solved again (the retry without residual scaling) ends last.
  if (!KeptBlocks.emplace(summary.Block, summary.Program).second) std::erase_if(Summaries, same);
  Summaries.push_back(summary);
}

std::string BlockStopText(BlockStop reason) {
  switch (reason) {
    case BlockStop::Residual: return "converged on the residual";
    case BlockStop::Change: return "converged on the change";
    case BlockStop::Iterations: return "stopped at the iteration limit";
    case BlockStop::Time: return "stopped at the time limit";
    case BlockStop::Cancelled: return "cancelled";
    case BlockStop::Singular: return "stopped on a singular Jacobian";
    case BlockStop::Error: return "stopped by an error";
  }
  // Reached only by a value outside the enumeration, which gives an empty text.
  return {};
}

std::string BlockSummaryLine(const BlockSolveSummary& s) {
  std::string line = "Block " + std::to_string(s.Block);
  if (!s.Program.empty()) line += " in " + s.Program;
  line += ": " + BlockStopText(s.Reason) + "; iterations " + std::to_string(s.Iterations) +
          ", restarts " + std::to_string(s.Restarts) + "; largest residual " +
          Number(s.MaxResidual);
  if (s.MaxResidualLine > 0) line += " (line " + std::to_string(s.MaxResidualLine) + ")";
  line += "; largest change " + Number(s.MaxChange);
  if (!s.MaxChangeVariable.empty()) line += " (" + s.MaxChangeVariable + ")";
  return line;
}

}  // namespace zol
