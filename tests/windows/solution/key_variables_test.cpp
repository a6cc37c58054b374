// The "Key Variables" tab: the list in key order and its renumbering, the
// 500-variable limit, comments on lines of their own, wrapped and
// underlined, the tab's copy text and the format dialog's caption, dragging
// a key variable to another place, and the corpus document's keys.
#include "windows/solution/key_variables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/equation_fonts.h"
#include "core/settings.h"
#include "core/print_job.h"
#include "core/variable_comments.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "windows/solution/format_variables_dialog.h"
#include "tests/support/recording_print_page.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/solution/solution_pass_fixture.h"
#include "windows/solution/solution_copy.h"
#include "windows/solution/solution_selection.h"

namespace zol {
namespace {

class KeyVariablesTest : public test::SolutionPass {
 protected:
  void SetUp() override {
    SolutionPass::SetUp();
    DoUnderlineKeyVars = false;
    VariableComments.clear();
  }
  void TearDown() override { VariableComments.clear(); }
  VariableRec& Var(const std::string& name) {
    CurrentBlock = MainBlock;
    return *MainBlock->Var(FindVariable(name));
  }
  void Comment(const std::string& name, const std::string& text) {
    CurrentBlock = MainBlock;
    const auto n = static_cast<std::size_t>(FindVariable(name));
    if (VariableComments.size() <= n) VariableComments.resize(n + 1);
    VariableComments[n] = text;
  }
  // Activation, the Key Variables tab chosen, one paint width pixels wide.
  void PaintKeyTab(int width = 600) {
    view.Activate();
    ASSERT_EQ(2u, view.Tabs.size());
    view.TabIndex = 1;
    view.Display(metrics, facts, width, 0, 0, 100000);
  }
  // The comment texts drawn, top to bottom.
  std::vector<std::string> CommentLines() const {
    std::vector<std::string> lines;
    for (const SolutionItem& item : view.Items)
      if (item.Kind == SolutionItemKind::Text && item.Font == SolutionFont::Italic)
        lines.push_back(item.Text);
    return lines;
  }
};

TEST_F(KeyVariablesTest, KeyOrderRenumberedAndTheTabAdded) {
  test::SolveText("a = 1\r\nb = 2\r\nc = 3\r\nd = 4");
  Var("a").KeyVarNo = 5;
  Var("b").KeyVarNo = 2;
  Var("c").KeyVarNo = 9;
  view.Activate();
  ASSERT_EQ(2u, view.Tabs.size());
  EXPECT_EQ("Key Variables", view.Tabs[1].Caption);
  EXPECT_EQ(KeyVariablesTabObject, view.Tabs[1].Object);
  EXPECT_EQ(2, Var("a").KeyVarNo);
  EXPECT_EQ(1, Var("b").KeyVarNo);
  EXPECT_EQ(3, Var("c").KeyVarNo);
  EXPECT_EQ(0, Var("d").KeyVarNo);
  view.TabIndex = 1;
  view.Display(metrics, facts, 600, 0, 0, 100000);
  std::vector<std::string> cells;
  for (const SolutionCell& cell : view.Cells) cells.push_back(cell.Text);
  EXPECT_EQ((std::vector<std::string>{"b = 2", "a = 1", "c = 3"}), cells);

  // Without key variables the tab goes.
  for (const char* name : {"a", "b", "c"}) Var(name).KeyVarNo = 0;
  view.Activate();
  EXPECT_TRUE(view.Tabs.empty());
}

TEST_F(KeyVariablesTest, AtMostFiveHundredInAlphabeticalOrder) {
  std::string model;
  for (int i = 0; i < 501; ++i) model += "k" + std::to_string(1000 + i) + " = 1\r\n";
  test::SolveText(model);
  ASSERT_EQ(0, ErrorState);
  for (std::int32_t n = 1; n <= MainBlock->NVars; ++n) MainBlock->Var(n)->KeyVarNo = 1;
  ASSERT_TRUE(RebuildKeyVariables());
  EXPECT_EQ(500, KeyVarCount);
  const auto listed = [](std::int32_t n) {
    return std::find(KeyVarList.begin() + 1, KeyVarList.end(), n) != KeyVarList.end();
  };
  EXPECT_FALSE(listed(FindVariable("k1500")));
  EXPECT_TRUE(listed(FindVariable("k1499")));
}

TEST_F(KeyVariablesTest, CommentsLinesWrapAndUnderline) {
  test::SolveText("a = 1\r\nb = 2\r\nc = 3");
  Var("a").KeyVarNo = 1;
  Var("b").KeyVarNo = 2;
  Var("c").KeyVarNo = 3;
  Comment("a", "first|second");
  Comment("b", "one two three four five six seven");
  Comment("c", "unbreakablewordthatiswiderthanthewindow");
  FormatInfo.KeyVarStyleNo = 1;
  PaintKeyTab(300);
  // The comments start 4 columns right of the widest cell (5 columns) at
  // column 2 + 9 = 11, x = 88; the right limit is 300 - 32.
  EXPECT_EQ((std::vector<std::string>{"first", "second", "one two three four", "five six seven",
                                      "unbreakablewordthatiswiderthanthewindow"}),
            CommentLines());
  // Each key variable's cell reaches down past its last comment line.
  EXPECT_GT(Var("a").SolnRect.Bottom - Var("a").SolnRect.Top, view.LineHeight);

  const auto underlines = [&] {
    return std::count_if(view.Items.begin(), view.Items.end(), [](const SolutionItem& item) {
      return item.Kind == SolutionItemKind::Underline;
    });
  };
  EXPECT_EQ(0, underlines());
  DoUnderlineKeyVars = true;
  PaintKeyTab(300);
  EXPECT_EQ(3, underlines());
}

TEST_F(KeyVariablesTest, CopyTextAndDialogCaption) {
  test::SolveText("L = 2\r\nW = 3\r\nA = L*W");
  Var("A").KeyVarNo = 1;
  Var("W").KeyVarNo = 2;
  Comment("A", "area");
  PaintKeyTab();
  EXPECT_EQ("Key Variables\r\nA=6 \tarea\r\nW=3 \r\n", SolutionClipboardText("Key Variables", 1));

  SolutionSelection selection;
  const TRect& r = Var("A").SolnRect;
  const SolutionFormatTarget target =
      DoubleClickTarget(view, selection, r.Left + 4, (r.Top + r.Bottom) / 2);
  EXPECT_EQ(FindVariable("A"), target.VarNo);
  EXPECT_EQ("Format A", target.Caption);
  // A miss on the tab aims at nothing, even with a variable selected before.
  selection.LastSelVarNo = FindVariable("W");
  EXPECT_FALSE(DoubleClickTarget(view, selection, 5, 5000).Found());
}

TEST_F(KeyVariablesTest, PrintedUnderItsOwnHeading) {
  test::SolveText("L = 2\r\nW = 3\r\nA = L*W");
  Var("W").KeyVarNo = 1;
  Var("A").KeyVarNo = 2;
  Comment("A", "area");
  PaintKeyTab();
  std::vector<std::string> texts;
  for (const test::PrintedItem& item : PrintedSheet())
    if (item.Y > 3 * PrintLineHeight) texts.push_back(item.Text);
  EXPECT_EQ((std::vector<std::string>{"KEY VARIABLES", "W = 3 ", "A = 6 ", "area"}), texts);

  // Without unit checking the heading comes one line lower.
  const bool checking = FormatInfo.AutoCheckUnits;
  const auto headingY = [&](bool check) {
    FormatInfo.AutoCheckUnits = check;
    for (const test::PrintedItem& item : PrintedSheet())
      if (item.Text == "KEY VARIABLES") return item.Y;
    return -1;
  };
  const int withUnits = headingY(true);
  EXPECT_EQ(withUnits + PrintLineHeight, headingY(false));
  FormatInfo.AutoCheckUnits = checking;
}

TEST_F(KeyVariablesTest, DraggedAboveTheFirstGoesFirst) {
  test::SolveText("a = 1\r\nb = 2\r\nc = 3\r\nd = 4");
  for (const char* name : {"a", "b", "c", "d"}) Var(name).KeyVarNo = 1 + (name[0] - 'a');
  PaintKeyTab();
  const auto middle = [&](const char* name) {
    const TRect& r = Var(name).SolnRect;
    return std::pair{r.Left + 4, (r.Top + r.Bottom) / 2};
  };
  SolutionSelection selection;
  const auto [ax, ay] = middle("a");
  ClickSolution(view, selection, ax, ay);  // a selected first
  ASSERT_LT(Var("a").Show, 0);
  const auto [cx, cy] = middle("c");
  ClickSolution(view, selection, cx, cy);
  // A small move keeps the selection; a longer one deselects the others.
  EXPECT_FALSE(DragKeyVariable(view, selection, cy + 3));
  EXPECT_LT(Var("a").Show, 0);
  EXPECT_TRUE(DragKeyVariable(view, selection, cy + 4));
  EXPECT_GT(Var("a").Show, 0);
  ASSERT_TRUE(selection.DraggingKeyVar);

  EXPECT_TRUE(DropKeyVariable(selection, Var("a").SolnRect.Top + 2));
  EXPECT_GT(Var("c").Show, 0);
  for (const auto& [name, key] : {std::pair{"c", 1}, {"a", 2}, {"b", 3}, {"d", 4}})
    EXPECT_EQ(key, Var(name).KeyVarNo) << name;
  PaintKeyTab();
  std::vector<std::string> cells;
  for (const SolutionCell& cell : view.Cells) cells.push_back(cell.Text);
  EXPECT_EQ((std::vector<std::string>{"c = 3", "a = 1", "b = 2", "d = 4"}), cells);

  // Dropped below the last, the first goes last.
  const auto [x, y] = middle("c");
  ClickSolution(view, selection, x, y);
  DragKeyVariable(view, selection, y + 40);
  EXPECT_TRUE(DropKeyVariable(selection, Var("d").SolnRect.Bottom));
  EXPECT_EQ(4, Var("c").KeyVarNo);
  EXPECT_EQ(1, Var("a").KeyVarNo);
}

// The corpus document key_variables.zol: keys 5, 2 and 9 and comments on a,
// b and c, typed into the format dialog, applied and saved (written anew
// with ZOL_UPDATE_MODELS=1), then read back: the tab and its copy show the
// comments the document kept.
TEST_F(KeyVariablesTest, CorpusDocumentKeepsKeysAndComments) {
  const std::string path = ZOL_SOURCE_DIR "/tests/models/key_variables.files/key_variables.zol";
  struct Key {
    const char* name;
    SmallInt key;
    const char* typed;  // as the memo holds it
    const char* kept;   // as the document keeps it
  };
  const std::vector<Key> keys{{"a", 5, "first value", "first value"},
                              {"b", 2, "three times a\r\nsecond line", "three times a|second line"},
                              {"c", 9, "sum", "sum"}};
  if (std::getenv("ZOL_UPDATE_MODELS") != nullptr) {
    test::SolveText("a = 2\r\nb = 3*a\r\nc = a + b\r\nd = c/2");
    ASSERT_EQ(0, ErrorState);
    for (const Key& k : keys) {
      FormatSolnForm form;
      CurrentBlock = MainBlock;
      form.VarNo = FindVariable(k.name);
      form.Activate();
      form.KeyVariableClick(true);
      form.MemoText = k.typed;
      form.Apply();
    }
    for (const Key& k : keys) Var(k.name).KeyVarNo = k.key;
    ASSERT_TRUE(SaveDocument(path));
  }
  VariableComments.clear();
  ASSERT_TRUE(OpenModelFile(false, path));
  for (const Key& k : keys) {
    EXPECT_EQ(k.key, Var(k.name).KeyVarNo) << k.name;
    EXPECT_EQ(k.kept, KeyVariableComment(FindVariable(k.name))) << k.name;
  }
  EXPECT_EQ(0, Var("d").KeyVarNo);
  // Solved again as opened, the tab shows the kept comments.
  test::SolveText(EquationsText);
  ASSERT_EQ(0, ErrorState);
  PaintKeyTab();
  EXPECT_EQ((std::vector<std::string>{"three times a", "second line", "first value", "sum"}),
            CommentLines());
  EXPECT_EQ(
      "Key Variables\r\nb=6 \tthree times a|second line\r\na=2 \tfirst value\r\n"
      "c=8 \tsum\r\n",
      SolutionClipboardText("Key Variables", 1));
}

// A comment typed into the format dialog is the one the document saves.
TEST_F(KeyVariablesTest, DialogCommentSurvivesSaveAndOpen) {
  const test::TempFolder folder;
  const std::string path = folder.Text() + "/key_comment.zol";
  test::SolveText("L = 2\r\nW = 3\r\nA = L*W");
  FormatSolnForm form;
  CurrentBlock = MainBlock;
  form.VarNo = FindVariable("A");
  form.Activate();
  form.KeyVariableClick(true);
  form.MemoText = "area";
  form.Apply();
  ASSERT_TRUE(SaveDocument(path));
  VariableComments.clear();
  ASSERT_TRUE(OpenModelFile(false, path));
  EXPECT_EQ("area", KeyVariableComment(FindVariable("A")));
  form.VarNo = FindVariable("A");
  form.Activate();
  EXPECT_EQ("area", form.MemoText);
}

}  // namespace
}  // namespace zol
