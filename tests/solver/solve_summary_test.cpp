/*
 * Checks the text line made from a block's solve record, and the store that keeps such records
 * between calls. The line is built from the record passed in, while the store outlives each call,
 * so its test clears it before and after use.
 */
#include "solver/solve_summary.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(SolveSummary, LineSaysWhyTheBlockStoppedAndWhere) {
  BlockSolveSummary s;
  s.Block = 2;
  s.Reason = BlockStop::Iterations;
  s.Iterations = 251;
  s.Restarts = 1;
  s.MaxResidual = -0.5L;
  s.MaxResidualLine = 7;
  s.MaxChange = 2.5E-6L;
  s.MaxChangeVariable = "T_out";
  // The expected lines show no time, so this value must leave the text unchanged.
  s.Seconds = 12.5;
  EXPECT_EQ(
      "Block 2: stopped at the iteration limit; iterations 251, restarts 1; largest "
      "residual -5.000E-01 (line 7); largest change 2.500E-06 (T_out)",
      BlockSummaryLine(s));
  // A block of a Subprogram names it; nothing known, nothing named.
  s.Program = "Pump";
  s.MaxResidualLine = 0;
  s.MaxChangeVariable.clear();
  s.Reason = BlockStop::Singular;
  EXPECT_EQ(
      "Block 2 in Pump: stopped on a singular Jacobian; iterations 251, restarts 1; "
      "largest residual -5.000E-01; largest change 2.500E-06",
      BlockSummaryLine(s));
}

TEST(SolveSummary, BlockSolvedAgainKeepsItsLastRecordPerProgram) {
  ClearSolveSummaries();
  BlockSolveSummary first;
  first.Block = 1;
  first.Reason = BlockStop::Iterations;
  KeepBlockSummary(first);
  BlockSolveSummary inModule = first;
  inModule.Program = "M";
  KeepBlockSummary(inModule);
  BlockSolveSummary again = first;
  again.Reason = BlockStop::Residual;
  KeepBlockSummary(again);

  // Three records kept, two left: block number and program together identify a record, so the
  // third replaced the first.
  ASSERT_EQ(2u, LastSolveSummaries().size());
  EXPECT_EQ(BlockStop::Residual, BlockSummary(1)->Reason);
  EXPECT_EQ(BlockStop::Iterations, BlockSummary(1, "M")->Reason);
  EXPECT_EQ(nullptr, BlockSummary(2));
  ClearSolveSummaries();
  EXPECT_TRUE(LastSolveSummaries().empty());
}

}  // namespace
}  // namespace zol
