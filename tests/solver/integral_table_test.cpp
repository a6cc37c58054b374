// The Integral table rows written while t steps, its growth, the animation
// of each row, and the order in which integration variables are stepped.
#include "solver/integral_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/error_state.h"
#include "core/memory.h"
#include "core/model.h"
#include "core/progress_window.h"
#include "core/windows/diagram_window.h"
#include "solver/integral_system.h"
#include "tests/solver/code_builder.h"
#include "tests/support/fake_integral_table.h"

namespace zol {
namespace {

// t from 0 to 1 in record 1, and x = t^2 beside it in the table.
struct TableStepping {
  test::CodeBuilder code;
  test::FakeIntegralTable table;
  // Refers to the block's own record, not a copy, so settings made here reach StoreIntegralRow.
  IntegralInfoRec& record = MainBlock->IntegralInfo[1];

  TableStepping() {
    code.Var("t");
    code.Var("x");
    MainBlock->NEqnIntegralVars = 1;
    record.IntVarNo = 1;
    record.IntStart = 0;
    record.IntEnd = 1;
    table.Reset({1, 2}, 2);
  }

  // StoreIntegralRow gets only the record number and t, so x must already hold t^2 when it is
  // called.
  void StepTo(Extended t) {
    record.IntCurrent = t;
    code.Set("t", t);
    code.Set("x", t * t);
    StoreIntegralRow(1, t);
  }
};

TEST(IntegralTable, RowsAtIntervalsInterpolateBetweenTheStepsAroundThem) {
  TableStepping s;
  s.table.Reset({1, 2}, 11);
  s.record.OutputInterval = 0.1L;
  // Steps fall at 0, 0.03 and so on to 0.99, so a row such as 0.1 lies between two steps. The
  // loop's next value, 1.02, is past the end, hence the separate step to 1.
  for (Extended t = 0; t < 1; t += 0.03L) s.StepTo(t);
  s.StepTo(1);
  EXPECT_EQ(11, s.record.TableRow);
  const std::vector<Extended> t = s.table.Column(0);
  const std::vector<Extended> x = s.table.Column(1);
  for (int r = 0; r <= 10; ++r) {
    const Extended at = r / 10.0L;
    // The steps a and b = a + 0.03 on either side of the row.
    const Extended a = std::floor(at / 0.03L + 1E-9L) * 0.03L;
    const Extended b = std::min<Extended>(a + 0.03L, 1);
    EXPECT_NEAR(at, t[r], 1E-15) << r;
    // The row lies on the chord of t^2 through a and b, not on the curve. At 0.1, a = 0.09 and b =
    // 0.12 give 0.21 * 0.1 - 0.0108 = 0.0102, not 0.01.
    EXPECT_NEAR((a + b) * at - a * b, x[r], 1E-15) << r;
  }
  EXPECT_EQ(1, t.back());
}

TEST(IntegralTable, EveryStepTakesARowAndGrowsTheTable) {
  TableStepping s;
  s.record.EveryStep = true;
  for (Extended t : {0.0L, 0.5L, 0.25L, 0.75L, 1.0L}) s.StepTo(t);  // 0.25: a step taken again
  // Five steps leave four rows: going back to 0.25 overwrites the row of 0.5. The table starts
  // with two rows, so the third makes it grow, once, by 1000.
  EXPECT_EQ(4, s.record.TableRow);
  EXPECT_EQ(1002, s.table.data.RowCount);
  EXPECT_EQ(1, s.table.rowCountChanges);
  const std::vector<Extended> t = s.table.Column(0);
  EXPECT_EQ((std::vector<Extended>{0, 0.25L, 0.75L, 1, UnsetValue}),
            std::vector<Extended>(t.begin(), t.begin() + 5));
  EXPECT_EQ(1003u, s.table.data.Columns[1].Entered.size());

  // Out of memory: error 75, and the table as it was.
  InjectAllocationFailures(1);
  EXPECT_FALSE(GrowIntegralTable(s.table.data));
  EXPECT_EQ(75, ErrorState);
  EXPECT_EQ(1002, s.table.data.RowCount);
  EXPECT_EQ(1003u, s.table.data.Columns[0].Data.size());
}

TEST(IntegralTable, ATableOfAnotherRecordIsLeftAlone) {
  TableStepping s;
  s.table.data.Record = 2;
  s.StepTo(0);
  EXPECT_EQ(0, s.record.TableRow);
  EXPECT_EQ(UnsetValue, s.table.Column(0)[0]);
}

// Keeps what the animation sends to the window. The speed starts at 0, outside the valid range, so
// the first animated row has to correct it.
struct AnimatedDiagram : DiagramWindow {
  std::int32_t speed = 0;
  std::vector<std::string> runTexts;
  int repaints = 0;
  std::int32_t AnimationSpeed() override { return speed; }
  void SetAnimationSpeed(std::int32_t n) override { speed = n; }
  void SetRunText(const std::string& text) override { runTexts.push_back(text); }
  void AnimateInvalidate() override { ++repaints; }
};

TEST(IntegralTable, TheAnimationShowsRowsAtItsSpeed) {
  EXPECT_EQ(1126, AnimationPause(1));
  EXPECT_EQ(73, AnimationPause(7));
  // At speed 8 the pause is down to 1. Higher speeds skip rows instead, with an interval that
  // doubles: 1 at 8, 2 at 9, 16 at 12.
  EXPECT_EQ(1, AnimationPause(8));
  EXPECT_EQ(1, AnimationRowInterval(8));
  EXPECT_EQ(16, AnimationRowInterval(12));

  TableStepping s;
  s.record.EveryStep = true;
  AnimatedDiagram diagram;
  SetWindow<DiagramWindow>(&diagram);
  s.StepTo(0);  // not animating
  EXPECT_TRUE(diagram.runTexts.empty());
  AnimationRunning = true;
  s.StepTo(0.5L);
  EXPECT_EQ(8, diagram.speed);  // out of range: the middle speed, shown on the bar
  diagram.speed = 9;            // every second row
  s.StepTo(0.75L);
  s.StepTo(1);
  // Row 2 (0.5) is shown at speed 8; at speed 9 row 3 (0.75) is skipped and row 4 (1) shown.
  EXPECT_EQ((std::vector<std::string>{"0.5", "1"}), diagram.runTexts);
  EXPECT_EQ(2, diagram.repaints);
  SetWindow<DiagramWindow>(nullptr);
}

TEST(IntegralSystem, RecordsWithEqualFirstBlocksPutTheWiderSpanFirst) {
  test::CodeBuilder code;
  BlockRec& block = *MainBlock;
  block.NEqnIntegralVars = 4;
  // Entry k - 1 belongs to record k. Records 3 and 2 start in block 1 and precede 4 and 1, which
  // start in block 3; within each pair the later last block goes first.
  const std::int32_t firstLast[][2] = {{3, 3}, {1, 1}, {1, 4}, {3, 5}};
  for (int k = 1; k <= 4; ++k) {
    block.IntegralInfo[k].IntVarNo = code.VarNo("v" + std::to_string(k));
    block.IntegralInfo[k].FirstIntBlock = firstLast[k - 1][0];
    block.IntegralInfo[k].LastIntBlock = firstLast[k - 1][1];
    block.IntegralOrder[k] = k;
  }
  OrderIntegralRecords();
  const std::int32_t order[] = {3, 2, 4, 1};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(order[k - 1], block.IntegralOrder[k]) << k;
    // The records move too: IntegralInfo[1] now holds v3, and IntegralOrder[1] = 3 tells which
    // record it was.
    EXPECT_EQ(code.VarNo("v" + std::to_string(order[k - 1])), block.IntegralInfo[k].IntVarNo);
  }
}

}  // namespace
}  // namespace zol
