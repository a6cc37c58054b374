// The animation bar's settings in the model document: the bar's place,
// pace, loop, visibility, action and table travel in the header record of
// the Diagram section and come back as saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "compiler/model_reset.h"
#include "core/global_reset.h"
#include "core/variable_lookup.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tables/table_run_settings.h"
#include "tests/support/corpus_document.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "windows/diagram/diagram_model.h"

namespace zol {
namespace {

// The corpus document diagram_animation.zol: "Y = 2*X" with a Parametric
// table of 5 runs, X = 1 to 5, and the animation bar shown at (120, 200)
// with pace 5, the loop button down and the action Solve Table of table 1.
// Solved by hand: Y = 2, 4, 6, 8, 10.  ZOL_UPDATE_DOCUMENTS=1 writes it.
std::vector<std::uint8_t> AnimationDocument(DiagramModel& model) {
  test::CheckLines({"Y = 2*X"});
  TableForm& table = test::MakeParametricTable(
      5, {static_cast<SmallInt>(FindVariable("X")), static_cast<SmallInt>(FindVariable("Y"))},
      "Table 1");
  for (std::int32_t run = 1; run <= 5; ++run) table.SetmyCell(0, run, ParametricKind, run, 1, 1);
  model.AnimationBarPlace = {120, 200};
  model.AnimationBarVisible = true;
  model.SetAnimationSpeed(5);
  model.Animation().LoopClick(true);
  Diagram.Animation.Action = 1;
  Diagram.Animation.Table = 1;
  return WriteDocument(false);
}

TEST(AnimationDocument, BarSettingsSurviveSaveAndReopen) {
  ResetAllGlobalState();
  DiagramModel model;
  SetWindow<DiagramWindow>(&model);
  ResetModel();
  const std::vector<std::uint8_t> document = AnimationDocument(model);
  test::ExpectStoredCorpusDocument(document, "diagram_animation");

  ResetModel();
  // What a new model has, so that the reopened values are the document's.
  model.SetAnimationSpeed(8);
  model.Animation().LoopClick(false);
  Diagram.Animation.Action = 0;
  Diagram.Animation.Table = 0;
  ASSERT_FALSE(model.AnimationBarVisible);

  ASSERT_TRUE(OpenModelBytes(false, "DIAGRAM_ANIMATION.ZOL", document));
  EXPECT_EQ(120, model.AnimationBarPlace.X);
  EXPECT_EQ(200, model.AnimationBarPlace.Y);
  EXPECT_TRUE(model.AnimationBarVisible);
  EXPECT_EQ(5, model.AnimationSpeed());
  EXPECT_TRUE(model.Animation().LoopDown());
  EXPECT_TRUE(AnimationLoop);
  EXPECT_EQ(1, Diagram.Animation.Action);
  EXPECT_EQ(1, Diagram.Animation.Table);
  EXPECT_EQ(WriteDocument(false), document);

  // A pace outside 1 to 12 reads as 8.
  Diagram.Animation.Interval = 250;
  const std::vector<std::uint8_t> fast = WriteDocument(false);
  ResetModel();
  ASSERT_TRUE(OpenModelBytes(false, "FAST.ZOL", fast));
  EXPECT_EQ(8, model.AnimationSpeed());
  SetWindow<DiagramWindow>(nullptr);
}

}  // namespace
}  // namespace zol
